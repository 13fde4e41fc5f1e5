#pragma once
// Draws what the device's own services put over the game (the local advert network's house
// adverts and banner, the rate popup) in the overlay pass, above everything the game draws.
#include <string>

#include "platform/core/Component.h"

namespace platform {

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
