#pragma once
// A mini-game's camera held at 3:2 (see AspectRatio).
#include "platform/core/Component.h"
#include "platform/render/Camera.h"

namespace game {

class AspectRatioMiniGame : public platform::Component {
  public:
    platform::CompRef<platform::Camera> cam;
    void onStart() override;
};

}  // namespace game
