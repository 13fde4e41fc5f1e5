/*
 * Passes each operation on to the shared MobAdsNetwork instance, looked up anew at every call;
 * while there is none, the call does nothing.
 */
#include "game/monetization/AdsCallingDemo.h"

#include "game/monetization/MobAdsNetwork.h"

namespace game {

void AdsCallingDemo::Initialization() {
    if (auto* ads = MobAdsNetwork::instance.get()) ads->InitializeAds();
}
void AdsCallingDemo::ShowIntersititial() {
    if (auto* ads = MobAdsNetwork::instance.get()) ads->ShowInterstitialInGame();
}
void AdsCallingDemo::ShowBanner() {
    if (auto* ads = MobAdsNetwork::instance.get()) ads->ShowBanner();
}
void AdsCallingDemo::HideBanner() {
    if (auto* ads = MobAdsNetwork::instance.get()) ads->HideBanner();
}

}  // namespace game
