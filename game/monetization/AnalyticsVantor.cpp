/*
 * Turns analytics enum values into text and sends them as custom events with a single parameter.
 * The scene's name becomes the event name, the event type's name the parameter key, and the
 * caller's text the value. The enumNames tables hold the spellings, nameOf searches them, and send
 * hands the result to the service. The service is looked up afresh for each report, so a report
 * made while no runtime is current is simply dropped.
 */
#include "game/monetization/AnalyticsVantor.h"

#include "platform/analytics/AnalyticsService.h"
#include "platform/core/Runtime.h"

namespace platform {

using game::analyticsAdsEvents;
using game::analyticsGameEvents;
using game::analyticsScenes;

// A new enumerator needs a row here too: nameOf finds names only through this table, and a value
// without a row comes out as an empty string.
template <>
std::span<const std::pair<const char*, analyticsScenes>> enumNames<analyticsScenes>() {
    // Static, because the returned span only points at the array; a plain local would be gone
    // before the caller could read it.
    static const std::pair<const char*, analyticsScenes> names[] = {
        {"GamePlay", analyticsScenes::GamePlay},
        {"MiniGame", analyticsScenes::MiniGame},
        {"LoadingScence", analyticsScenes::LoadingScence},
        {"Coins", analyticsScenes::Coins},
        {"Ads", analyticsScenes::Ads}};
    return names;
}

template <>
std::span<const std::pair<const char*, analyticsGameEvents>> enumNames<analyticsGameEvents>() {
    static const std::pair<const char*, analyticsGameEvents> names[] = {
        {"SceneStart", analyticsGameEvents::SceneStart},
        {"PlayButtonClicked", analyticsGameEvents::PlayButtonClicked},
        {"RateGame", analyticsGameEvents::RateGame},
        {"MiniGameSelection", analyticsGameEvents::MiniGameSelection},
        {"GameFailed", analyticsGameEvents::GameFailed},
        {"GameCompleted", analyticsGameEvents::GameCompleted},
        {"PlayingAgain", analyticsGameEvents::PlayingAgain},
        {"QuitedGame", analyticsGameEvents::QuitedGame},
        {"MovedToMainMenuFromLevelComplete", analyticsGameEvents::MovedToMainMenuFromLevelComplete},
        {"CoinsDetails", analyticsGameEvents::CoinsDetails},
        {"UnlockItems", analyticsGameEvents::UnlockItems}};
    return names;
}

template <>
std::span<const std::pair<const char*, analyticsAdsEvents>> enumNames<analyticsAdsEvents>() {
    static const std::pair<const char*, analyticsAdsEvents> names[] = {
        {"Banner", analyticsAdsEvents::Banner},
        {"Interstitial", analyticsAdsEvents::Interstitial},
        {"RewardedAdStart", analyticsAdsEvents::RewardedAdStart},
        {"RewardCompleted", analyticsAdsEvents::RewardCompleted},
        {"RewardedAdFail", analyticsAdsEvents::RewardedAdFail},
        {"RewardedButtonClicked", analyticsAdsEvents::RewardedButtonClicked}};
    return names;
}

}  // namespace platform

namespace game {

namespace {

template <typename E>
const char* nameOf(E v) {
    for (const auto& [n, e] : platform::enumNames<E>())
        if (e == v) return n;
    return "";
}

// Null both when no runtime is current and when the runtime has no analytics service, so callers
// have one case to test.
platform::AnalyticsService* service() {
    auto* rt = platform::Runtime::current();
    return rt ? rt->subsystem<platform::AnalyticsService>() : nullptr;
}

void send(const char* name, const char* key, const std::string& value) {
    auto* s = service();
    if (!s) return;
    // Scene Coins with event UnlockItems and the text "hat" goes out as event "Coins" with the
    // parameter UnlockItems = "hat".
    s->customEvent(name, {{key, value}});
    s->flush();
}

void reportWithText(const char* name, const char* key, const std::string& value) {
    if (auto* s = service())
        platform::log().debug(s->initializesOnStartup() ? "Initialize on Startup"
                                                        : "Not Initialize on Startup");
    send(name, key, value);
}

}  // namespace

const char* constantName(analyticsScenes v) {
    return nameOf(v);
}
const char* constantName(analyticsGameEvents v) {
    return nameOf(v);
}
const char* constantName(analyticsAdsEvents v) {
    return nameOf(v);
}

void AnalyticsVantor::EventReport(analyticsScenes scene, analyticsGameEvents eventType,
                                  const std::string& parametersRequired) {
    reportWithText(constantName(scene), constantName(eventType), parametersRequired);
}

void AnalyticsVantor::EventReportAds(analyticsScenes scene, analyticsAdsEvents eventType,
                                     const std::string& parametersRequired) {
    reportWithText(constantName(scene), constantName(eventType), parametersRequired);
}

// Goes straight to send, so unlike the overload with a text it writes no startup line to the debug
// log.
void AnalyticsVantor::EventReport(analyticsScenes scene, analyticsGameEvents eventType) {
    send(constantName(scene), constantName(eventType), "None");
}

}  // namespace game
