#pragma once
// Draws what the device's own services put over the game (the local advert network's house
// adverts and banner, the rate popup) in the overlay pass, above everything the game draws.
#include <string>

#include <glm/glm.hpp>

#include "platform/core/Component.h"
#include "platform/overlay/ReferenceRect.h"

namespace platform {

// The banner keeps to the top of the screen (below a notch) across the whole view, whatever
// the screen's shape; its contents keep their reference size. Its rectangle in window pixels,
// and a window point on it in the banner's reference rectangle.
glm::vec4 bannerToWindow(const ReferenceRect& banner);
glm::vec2 bannerReference(const ReferenceRect& banner, glm::vec2 px);

class LocalAdsSdk;
class RatePopup;

class ServicesOverlay : public Component {
  public:
    LocalAdsSdk* ads = nullptr;
    RatePopup* rate = nullptr;
    void onOverlay() override;

private:
    void drawPhysicsDebug();
    std::string lastUnderPointer_;
};

}  // namespace platform
