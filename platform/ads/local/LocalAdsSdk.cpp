/*
 * Plays the SDK's part inside the process, with timers for loads and initialisation and a seeded
 * generator that decides which loads fill. advance() runs on real time: it turns due timers into
 * outcomes, counts down to the reward and freezes game time under a full-screen card. The view and
 * tap methods let a front end draw the adverts and pass input back.
 */
#include "platform/ads/local/LocalAdsSdk.h"

#include <algorithm>

#include "platform/core/Runtime.h"

namespace platform {

// rng_ reads its seed from config_, so config_ must be declared before it in the class.
LocalAdsSdk::LocalAdsSdk(LocalAdsConfig config) : config_(std::move(config)), rng_(config_.seed) {
    config_.fillRate = std::clamp(config_.fillRate, 0.0f, 1.0f);
    config_.fillDelay = std::max(config_.fillDelay, 0.0f);
    config_.initDelay = std::max(config_.initDelay, 0.0f);
    config_.rewardSeconds = std::max(config_.rewardSeconds, 0.0f);
}

void LocalAdsSdk::onInitialize(InitCallback onComplete) {
    // Slot id 0 marks an initialisation timer, as real slots start at 1.
    timers_.push_back({now_ + config_.initDelay, 0, true, std::move(onComplete)});
}

void LocalAdsSdk::onLoad(AdSlot& slot) {
    if (config_.online && !config_.online()) {
        // The state fails at once, yet the event is still queued. No random number is drawn, so an
        // offline request does not shift later outcomes.
        finishLoad(slot, false, "Network error");
        return;
    }
    // Drawn at request time so the outcome depends only on the order of requests.
    const double u = double(rng_() >> 11) * (1.0 / 9007199254740992.0);
    // With a 64-bit generator u lies in [0, 1), so a fillRate of 1 fills every such load and 0
    // fills none; at 0.8, a u of 0.25 fills.
    timers_.push_back({now_ + config_.fillDelay, slot.id, u < config_.fillRate, {}});
}

void LocalAdsSdk::onShown(AdSlot& slot) {
    countdown_ = slot.kind == AdKind::Rewarded ? config_.rewardSeconds : 0.0f;
}

AdSlot* LocalAdsSdk::slotById(int id) {
    for (const auto& s : slots())
        if (s->id == id) return s.get();
    // A slot pruned during its load ends here, and its timer is then dropped.
    return nullptr;
}

void LocalAdsSdk::advance(Runtime& rt, float, float realDt) {
    now_ += double(realDt);
    std::vector<Timer> due;
    for (auto it = timers_.begin(); it != timers_.end();) {
        // The small margin absorbs rounding from summing frame times, which could otherwise delay
        // a timer by a frame.
        if (it->due <= now_ + 1e-9) {
            due.push_back(std::move(*it));
            it = timers_.erase(it);
        } else {
            ++it;
        }
    }
    for (auto& t : due) {
        if (t.slotId == 0) {
            completeInitialization(std::move(t.init));
        } else if (AdSlot* s = slotById(t.slotId)) {
            finishLoad(*s, t.fill);
        }
    }

    AdSlot* cover = coveringSlot();
    if (cover && cover->kind == AdKind::Rewarded && !cover->rewardEarned) {
        // Uses real time because game time may be frozen under the card. With rewardSeconds at 2
        // and steps of 0.5, the fourth step grants the reward; the card stays until it is closed.
        countdown_ -= realDt;
        if (countdown_ <= 0.0f) {
            countdown_ = 0.0f;
            earnReward(*cover, AdReward{"coins", 1.0});
        }
    }

    // Freezes game time while a card covers the screen; gives back the scale it found unless
    // the game changed it meanwhile.
    const bool shouldPause = cover && pauseWhileCovered();
    if (shouldPause && !pausedGame_) {
        pausedScale_ = rt.time().timeScale();
        rt.time().setTimeScale(0.0f);
        pausedGame_ = true;
    } else if (!shouldPause && pausedGame_) {
        if (rt.time().timeScale() == 0.0f) rt.time().setTimeScale(pausedScale_);
        pausedGame_ = false;
    }
}

HouseAdView LocalAdsSdk::houseAdView() const {
    HouseAdView v;
    if (const AdSlot* b = visibleBanner()) {
        v.banner = true;
        v.bannerUnit = b->unitId;
    }
    if (const AdSlot* c = covering()) {
        v.fullScreen = true;
        v.fullScreenKind = c->kind;
        v.fullScreenUnit = c->unitId;
        v.rewardGranted = c->rewardEarned;
        v.countdown = c->kind == AdKind::Rewarded && !c->rewardEarned ? countdown_ : 0.0f;
    }
    return v;
}

bool LocalAdsSdk::tap(glm::vec2 p) {
    const HouseAdView v = houseAdView();
    if (v.fullScreen) {
        // A full-screen card swallows taps everywhere. Closing before the countdown ends gives up
        // the reward.
        if (v.closeButton.contains(p)) close();
        return true;
    }
    return v.banner && v.bannerRect.contains(p);
}

bool LocalAdsSdk::close() {
    AdSlot* c = coveringSlot();
    if (!c) return false;
    closeShowing(*c);
    return true;
}

}  // namespace platform
