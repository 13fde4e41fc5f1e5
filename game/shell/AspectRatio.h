#pragma once
// Keep the camera's designed 3:2 view whatever the screen's shape. The platform already shows
// every camera's whole 3:2 area (Screen::kAspect) at every shape, with more world around it on
// wider or taller screens instead of bars, so these only check that there is a camera.
#include "platform/core/Component.h"
#include "platform/render/Camera.h"

namespace game {

class AspectRatio : public platform::Component {
  public:
    void onStart() override;
};

}  // namespace game
