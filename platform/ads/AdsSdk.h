#pragma once
// The advertising SDK the game's advert manager talks to: initialisation, a banner view, and
// interstitial and rewarded adverts with their events.
//
// Events are never raised from inside a call: the SDK queues them and delivers them on the main
// thread at the start of a later frame (the SDK is a Subsystem; delivery is its readInput phase).
// A handler may destroy or replace the advert object that raised the event.
//
// Events: assign the std::function members of `events` to subscribe, `events = {}` to
// unsubscribe. Events of a destroyed or dropped advert object are discarded.
#include <functional>
#include <memory>
#include <string>

#include <nlohmann/json.hpp>

#include "platform/core/Subsystem.h"

namespace platform {

// Unit ids of the SDK's test adverts: always answered, never billed.
inline constexpr const char* kTestBannerUnitId = "test-unit/banner";
inline constexpr const char* kTestInterstitialUnitId = "test-unit/interstitial";
inline constexpr const char* kTestRewardedUnitId = "test-unit/rewarded";

// A load request: no keywords, no extras, only the audience's two flags. A child-directed
// request asks for adverts fit for children; a non-personalised one for adverts chosen
// without any profile of the player (no identifier is read or sent).
struct AdRequest {
    bool childDirected = false;
    bool nonPersonalized = false;
};

struct AdError {
    int code = 0;
    std::string message;
};

struct AdReward {
    std::string type;
    double amount = 0.0;
};

struct InitializationStatus {
    bool complete = true;
};

// Smart banner: the full screen width, a height the SDK picks for the device.
enum class AdSize { SmartBanner };
enum class AdPosition { Top, Bottom };
enum class AdKind { Banner, Interstitial, Rewarded };
const char* adKindName(AdKind kind);

// The events every kind of advert raises.
struct AdEvents {
    std::function<void()> loaded;
    std::function<void(const AdError&)> failedToLoad;
    std::function<void()> opening;
    std::function<void()> closed;
};

class BannerView {
  public:
    using Events = AdEvents;
    Events events;

    virtual ~BannerView() = default;
    // A banner that loads is displayed without a show call (even after an earlier hide()).
    virtual void loadAd(const AdRequest& request) = 0;
    virtual void show() = 0;
    virtual void hide() = 0;
    // Takes the banner off screen for good; the object stays valid but inert.
    virtual void destroy() = 0;
};

class InterstitialAd {
  public:
    using Events = AdEvents;
    Events events;

    virtual ~InterstitialAd() = default;
    virtual void loadAd(const AdRequest& request) = 0;
    virtual bool isLoaded() const = 0;
    // Does nothing unless loaded; one showing per load.
    virtual void show() = 0;
    virtual void destroy() = 0;
};

class RewardedAd {
  public:
    struct Events : AdEvents {
        std::function<void(const AdError&)> failedToShow;
        std::function<void(const AdReward&)> earnedReward;
    };
    Events events;

    virtual ~RewardedAd() = default;
    virtual void loadAd(const AdRequest& request) = 0;
    virtual bool isLoaded() const = 0;
    // Raises failedToShow when not loaded (or another advert covers the screen).
    virtual void show() = 0;
};

class AdsSdk : public Subsystem {
  public:
    using InitCallback = std::function<void(const InitializationStatus&)>;

    // Every call starts an initialisation; each one completes with its own callback.
    virtual void initialize(InitCallback onComplete) = 0;
    // Freeze the game while a full-screen advert covers it.
    virtual void setPauseWhileCovered(bool pause) = 0;

    virtual std::unique_ptr<BannerView> createBanner(const std::string& unitId, AdSize size,
                                                     AdPosition position) = 0;
    virtual std::unique_ptr<InterstitialAd> createInterstitial(const std::string& unitId) = 0;
    virtual std::unique_ptr<RewardedAd> createRewarded(const std::string& unitId) = 0;

    // Adverts requested and shown so far, for the dump of a scripted play.
    virtual nlohmann::json record() const = 0;
};

}  // namespace platform
