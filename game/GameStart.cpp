/*
 * Wires the game to the platform at start: the advert settings are read and given to
 * MobAdsNetwork, then the rate popup is built with a store address taken from the same settings.
 * The later functions read those settings back from MobAdsNetwork, so the audience override and
 * the link list build on what startGame configured.
 */
#include "game/GameStart.h"

#include "game/monetization/AdsConfig.h"
#include "game/monetization/CoinSystem.h"
#include "game/monetization/Links.h"
#include "game/monetization/MobAdsNetwork.h"
#include "game/monetization/MonetizationKinds.h"
#include "platform/core/Runtime.h"
#include "platform/device/Device.h"
#include "platform/rate/RatePopup.h"

namespace game {

void startGame(platform::Runtime& rt) {
    CoinSystem::checkStoredBalance(rt);

    // Nothing leaves the game without a solved parental gate.
    platform::device().requireAdultPass(true);

    const std::string path = rt.assets().root() + "/config/ads.json";
    AdsConfigResult ads = readAdsConfigFile(path);
    // Stays at its defaults when the read gives no config, so the calls below run either way.
    AdsConfig config;
    if (ads.config)
        config = *ads.config;
    else
        rt.log().error(ads.error + " (the built-in test units are used)");
    MobAdsNetwork::configure(config);

    platform::RatePopupConfig rateConfig;
    rateConfig.storeUrl = storeDetailsUrl(config, config.packageName);
    auto popup = std::make_unique<platform::RatePopup>(
        rt, rateConfig, [](const std::string& url) { platform::device().openUrl(url); },
        [] {
            return platform::device().reachability() != platform::NetworkReachability::NotReachable;
        });
    // Ownership moves to the runtime here and leaves `popup` empty, so the steps after it use the
    // returned pointer.
    platform::RatePopup* raw = rt.addSubsystem(std::move(popup));
    connectRatePopup(*raw);
    raw->recordLaunch();
}

}  // namespace game

namespace game {

void setAdAudience(platform::Runtime& rt, const std::string& name) {
    // Works on a copy, so an unknown name changes nothing and a known one replaces the audience
    // alone.
    AdsConfig config = MobAdsNetwork::config();
    if (auto a = parseAudience(name)) {
        config.audience = *a;
        MobAdsNetwork::configure(config);
        rt.log().debug(std::string("Advert audience: ") + audienceName(*a));
    } else {
        rt.log().error("Unknown advert audience '" + name + "'");
    }
}

std::vector<std::string> configuredLinks() {
    const LinksConfig& l = links();
    const AdsConfig& ads = MobAdsNetwork::config();
    return {appStoreUrl(l), developerPageUrl(l), webSiteUrl(l), privacyPolicyUrl(l),
            storeDetailsUrl(ads, ads.packageName)};
}

}  // namespace game

namespace game {

void demoArrived(platform::Runtime&, const std::string& scene) {
    if (scene == "0.LoadingScene" || scene == "1.MainMenu") return;
    if (MobAdsNetwork* ads = MobAdsNetwork::instance.get()) ads->HideBanner();
}

}  // namespace game
