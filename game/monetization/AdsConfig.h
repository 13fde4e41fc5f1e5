#pragma once
// The advert manager's settings: ad unit ids, the interstitial pools, the app's package id and
// the store page link. Read from assets/config/ads.json at start-up; the built-in values are the
// advertising SDK's test units and stand until a file replaces them.
#include <optional>
#include <string>
#include <vector>

#include "platform/ads/AdsSdk.h"

namespace game {

// Who the adverts are for. Families (the default): the SDK starts only after consent, every
// request is child-directed and non-personalised, and the first loading screen after a cold
// start shows no interstitial. General: adverts start with the game, requests carry no flags,
// and every passage of the loading screen asks for an interstitial.
enum class AdAudience { Families, General };
const char* audienceName(AdAudience a);
std::optional<AdAudience> parseAudience(const std::string& name);

struct AdsConfig {
    AdAudience audience = AdAudience::Families;
    std::string bannerId = platform::kTestBannerUnitId;
    std::string rewardedVideoId = platform::kTestRewardedUnitId;
    std::vector<std::string> interstitialIdsP1{platform::kTestInterstitialUnitId};
    std::vector<std::string> interstitialIdsP2{platform::kTestInterstitialUnitId};
    std::vector<std::string> interstitialIdsP3{platform::kTestInterstitialUnitId};
    std::string packageName;
    // The store's details page; "?id=<package name>" is appended.
    std::string storeDetailsLink = "https://play.google.com/store/apps/details";
};

struct AdsConfigResult {
    std::optional<AdsConfig> config;
    std::string error;  // set when config is empty: file, key and what is wrong
};

// Parses the text of a configuration file. Keys left out keep their built-in values; unknown
// keys, wrong types, empty ids and a store link that is not https are errors.
AdsConfigResult parseAdsConfig(const std::string& text, const std::string& fileLabel);
AdsConfigResult readAdsConfigFile(const std::string& path);

// The store page link of a package, the id percent-encoded.
std::string storeDetailsUrl(const AdsConfig& config, const std::string& packageName);

}  // namespace game
