#pragma once
namespace platform {
class ComponentRegistry;
class RatePopup;
}  // namespace platform

namespace game {

// Registers MobAdsNetwork and AdsCallingDemo with their editor fields and operations.
void registerMonetizationKinds(platform::ComponentRegistry& registry);

// Makes the rate popup report a sent rating as the game's "Popup Rate Btn Clicked" event.
void connectRatePopup(platform::RatePopup& popup);

}  // namespace game
