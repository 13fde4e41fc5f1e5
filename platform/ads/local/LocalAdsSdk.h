#pragma once
// The local advert network, the default on this machine: requests fill after a short delay of
// real time at a fixed fill rate (decided by a seeded generator, one draw per request, so a run
// repeats exactly), and fail otherwise or at once when the device is offline. Filled adverts are
// house adverts: a strip at the top of the screen for the banner, a full-screen card with a
// close button for interstitials, and a countdown card for rewarded adverts that grants the
// reward when the countdown ends (its close button shows all along: closing earlier grants
// nothing). The back key closes a card as its close button does; a tap on a card's body does
// nothing (no advert opens a link).
//
// The SDK draws nothing itself: houseAdView() describes what is on screen in the 1500x1000
// reference view (origin at the top left, y down) for the app's overlay pass, and tap() routes
// a tap there.
#include <cstdint>
#include <functional>
#include <random>
#include <string>
#include <vector>

#include <glm/vec2.hpp>

#include "platform/ads/AdsSdkBase.h"
#include "platform/overlay/ReferenceRect.h"

namespace platform {

struct LocalAdsConfig {
    float initDelay = 0.3f;      // real seconds until an initialisation completes
    float fillDelay = 1.0f;      // real seconds until a load fills or fails
    float fillRate = 0.9f;       // share of loads that fill, 0..1
    float rewardSeconds = 5.0f;  // countdown of a rewarded advert
    uint64_t seed = 1;
    std::function<bool()> online;  // empty: always online
};

struct HouseAdView {
    bool banner = false;  // the strip at the top is on screen
    ReferenceRect bannerRect{0.0f, 0.0f, kReferenceWidth, 90.0f};
    std::string bannerUnit;

    AdKind fullScreenKind = AdKind::Interstitial;
    bool fullScreen = false;  // a card covers the screen
    std::string fullScreenUnit;
    float countdown = 0.0f;  // rewarded: seconds left until the reward; 0 once granted
    bool rewardGranted = false;
    // Big enough for a child's finger (130 reference units, about 8.5 mm on a 6-inch phone).
    ReferenceRect closeButton{1340.0f, 30.0f, 130.0f, 130.0f};
};

class LocalAdsSdk final : public AdsSdkBase {
  public:
    explicit LocalAdsSdk(LocalAdsConfig config = {});

    void advance(Runtime& rt, float dt, float realDt) override;

    HouseAdView houseAdView() const;
    // A tap at `p` (reference view). Returns true when an advert took it: a full-screen card
    // takes every tap (the close button closes it); the banner strip takes taps on it.
    bool tap(glm::vec2 p);
    // Closes the full-screen card as its close button would (also the back key's way out);
    // false when no card is on screen.
    bool close();
    const LocalAdsConfig& config() const { return config_; }

  protected:
    void onInitialize(InitCallback onComplete) override;
    void onLoad(AdSlot& slot) override;
    void onShown(AdSlot& slot) override;

  private:
    struct Timer {
        double due;
        int slotId;  // 0: an initialisation
        bool fill;
        InitCallback init;
    };
    AdSlot* slotById(int id);

    LocalAdsConfig config_;
    std::mt19937_64 rng_;
    double now_ = 0.0;  // real seconds seen by this SDK
    std::vector<Timer> timers_;
    float countdown_ = 0.0f;
    bool pausedGame_ = false;
    float pausedScale_ = 1.0f;
};

}  // namespace platform
