#pragma once
namespace platform {
class ComponentRegistry;
class RatePopup;
}  // namespace platform

namespace game {

// Registers MobAdsNetwork and AdsCallingDemo with their editor fields and operations, then the
// coin economy's kinds (registerCoinsKinds).
void registerMonetizationKinds(platform::ComponentRegistry& registry);

// CoinSystem, UnlockingItems, RewardedVideoScript and MoveLeft.
void registerCoinsKinds(platform::ComponentRegistry& registry);

// Makes the rate popup report a sent rating as the game's "Popup Rate Btn Clicked" event.
void connectRatePopup(platform::RatePopup& popup);

}  // namespace game
