#pragma once
// Keep the camera at 3:2 whatever the screen's shape. The platform already letterboxes every
// camera to 3:2 (Screen::kAspect), so these only check that there is a camera to hold to it.
#include "platform/core/Component.h"
#include "platform/render/Camera.h"

namespace game {

class AspectRatio : public platform::Component {
  public:
    void onStart() override;
};

}  // namespace game
