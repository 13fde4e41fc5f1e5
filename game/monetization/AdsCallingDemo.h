#pragma once
#include "platform/core/Component.h"

namespace game {

// Forwards its four operations to the advert manager, for the buttons of a test scene.
class AdsCallingDemo : public platform::Component {
  public:
    void Initialization();
    void ShowIntersititial();
    void ShowBanner();
    void HideBanner();
};

}  // namespace game
