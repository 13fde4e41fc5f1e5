#pragma once
// The game's analytics reporter: an event name and one parameter, sent to the runtime's
// analytics service and flushed at once. Texts go out exactly as given, spaces included.
#include <cstdint>
#include <span>
#include <string>
#include <utility>

#include "platform/core/Fields.h"

namespace game {

enum class analyticsScenes : int32_t {
    GamePlay = 0,
    MiniGame = 1,
    LoadingScence = 2,
    Coins = 3,
    Ads = 4
};

enum class analyticsGameEvents : int32_t {
    SceneStart = 0,
    PlayButtonClicked = 1,
    RateGame = 2,
    MiniGameSelection = 3,
    GameFailed = 4,
    GameCompleted = 5,
    PlayingAgain = 6,
    QuitedGame = 7,
    MovedToMainMenuFromLevelComplete = 8,
    CoinsDetails = 9,
    UnlockItems = 10,
};

enum class analyticsAdsEvents : int32_t {
    Banner = 0,
    Interstitial = 1,
    RewardedAdStart = 2,
    RewardCompleted = 3,
    RewardedAdFail = 4,
    RewardedButtonClicked = 5,
};

const char* constantName(analyticsScenes v);
const char* constantName(analyticsGameEvents v);
const char* constantName(analyticsAdsEvents v);

class AnalyticsVantor {
  public:
    AnalyticsVantor() = delete;

    static void EventReport(analyticsScenes scene, analyticsGameEvents eventType,
                            const std::string& parametersRequired);
    static void EventReportAds(analyticsScenes scene, analyticsAdsEvents eventType,
                               const std::string& parametersRequired);
    // Sends the value "None".
    static void EventReport(analyticsScenes scene, analyticsGameEvents eventType);
};

}  // namespace game

namespace platform {
template <>
std::span<const std::pair<const char*, game::analyticsScenes>> enumNames<game::analyticsScenes>();
template <>
std::span<const std::pair<const char*, game::analyticsGameEvents>>
enumNames<game::analyticsGameEvents>();
template <>
std::span<const std::pair<const char*, game::analyticsAdsEvents>>
enumNames<game::analyticsAdsEvents>();
}  // namespace platform
