#include "game/monetization/MonetizationKinds.h"

#include "game/monetization/AdsCallingDemo.h"
#include "game/monetization/AnalyticsVantor.h"
#include "game/monetization/MobAdsNetwork.h"
#include "platform/core/Registry.h"
#include "platform/rate/RatePopup.h"

namespace platform {
template <>
std::span<const std::pair<const char*, game::BannerStatus>> enumNames<game::BannerStatus>() {
    static const std::pair<const char*, game::BannerStatus> names[] = {
        {"Show", game::BannerStatus::Show}, {"Hide", game::BannerStatus::Hide}};
    return names;
}
}  // namespace platform

namespace game {

void registerMonetizationKinds(platform::ComponentRegistry& registry) {
    registry.add<MobAdsNetwork>("MobAdsNetwork", [](platform::KindBuilder<MobAdsNetwork>& k) {
        k.field("statusOfBanner", &MobAdsNetwork::statusOfBanner);
        k.field("BannerID", &MobAdsNetwork::BannerID);
        k.field("RewardedVideoId", &MobAdsNetwork::RewardedVideoId);
        k.field("PackageName", &MobAdsNetwork::PackageName);
        k.field("InterstitialIdsP1", &MobAdsNetwork::InterstitialIdsP1);
        k.field("InterstitialIdsP2", &MobAdsNetwork::InterstitialIdsP2);
        k.field("InterstitialIdsP3", &MobAdsNetwork::InterstitialIdsP3);
        k.field("bannerUsed", &MobAdsNetwork::bannerUsed);
        k.field("intersitial1Used", &MobAdsNetwork::intersitial1Used);
        k.field("intersitial2Used", &MobAdsNetwork::intersitial2Used);
        k.field("intersitial3Used", &MobAdsNetwork::intersitial3Used);
        k.field("rewardedAdUsed", &MobAdsNetwork::rewardedAdUsed);
        k.field("adCounter", &MobAdsNetwork::adCounter);
        k.op("InitializeAds", &MobAdsNetwork::InitializeAds);
        k.op("ShowBanner", &MobAdsNetwork::ShowBanner);
        k.op("HideBanner", &MobAdsNetwork::HideBanner);
        k.op("ShowInterstitialInGame", &MobAdsNetwork::ShowInterstitialInGame);
        k.op("ShowRewardedAd",
             static_cast<void (MobAdsNetwork::*)()>(&MobAdsNetwork::ShowRewardedAd));
        k.op("RateUs", &MobAdsNetwork::RateUs);
    });
    registry.add<AdsCallingDemo>("AdsCallingDemo", [](platform::KindBuilder<AdsCallingDemo>& k) {
        k.op("Initialization", &AdsCallingDemo::Initialization);
        k.op("ShowIntersititial", &AdsCallingDemo::ShowIntersititial);
        k.op("ShowBanner", &AdsCallingDemo::ShowBanner);
        k.op("HideBanner", &AdsCallingDemo::HideBanner);
    });
}

void connectRatePopup(platform::RatePopup& popup) {
    popup.setRatedReporter([] {
        AnalyticsVantor::EventReport(analyticsScenes::GamePlay, analyticsGameEvents::RateGame,
                                     "Popup Rate Btn Clicked");
    });
}

}  // namespace game
