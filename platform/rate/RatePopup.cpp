/*
 * Decides when to ask the player for a rating and carries out the answer. The counters and the
 * final answer live in the settings store, while visibility and the picked stars are plain
 * members. A show has to pass conditionsMet(), tap() routes a touch to the same methods that code
 * can call directly, and each of the three answers hides the panel before it goes on.
 */
#include "platform/rate/RatePopup.h"

#include <algorithm>
#include <limits>

#include "platform/core/Runtime.h"
#include "platform/settings/SettingsStore.h"

namespace platform {

RatePopup::RatePopup(Runtime& rt, RatePopupConfig config, OpenUrl openUrl, Reachable reachable)
    : rt_(rt),
      config_(std::move(config)),
      openUrl_(std::move(openUrl)),
      reachable_(std::move(reachable)) {}

int RatePopup::get(const char* key) const {
    return platform::settings(rt_).getInt(key);
}

void RatePopup::set(const char* key, int value) {
    platform::settings(rt_).setInt(key, value);
}

namespace {
int bumped(int v) {
    // Stops at the largest int instead of overflowing, and a negative stored value counts as 0, so
    // -4 becomes 1.
    return v < std::numeric_limits<int>::max() ? std::max(v, 0) + 1 : v;
}
}  // namespace

void RatePopup::recordLaunch() {
    if (get(kDoneKey) == NotYet) set(kLaunchesKey, bumped(get(kLaunchesKey)));
}

void RatePopup::countEvent() {
    if (get(kDoneKey) == NotYet) set(kEventsKey, bumped(get(kEventsKey)));
}

bool RatePopup::conditionsMet() const {
    // Without a reachability check the store counts as reachable; the check runs last, only once
    // the stored values suffice.
    return get(kDoneKey) == NotYet && get(kLaunchesKey) >= config_.minLaunches &&
           get(kEventsKey) >= config_.minEvents && (!reachable_ || reachable_());
}

bool RatePopup::showIfConditionsMet() {
    if (!visible_ && conditionsMet()) {
        visible_ = true;
        // Each new show starts without stars, while a call during a show keeps those picked.
        stars_ = 0;
    }
    return visible_;
}

void RatePopup::pickStars(int stars) {
    if (visible_) stars_ = std::clamp(stars, 1, 5);
}

bool RatePopup::send() {
    if (!visible_ || stars_ == 0) return false;
    // Hidden before the gate is asked, so a second "send" returns false while the gate is still
    // undecided.
    visible_ = false;
    // Captures `this`, so the popup must outlive a gate that answers later.
    auto rated = [this] {
        set(kDoneKey, Rated);
        // rfind limited to position 0 can match only at the start, which makes this a prefix test.
        if (config_.storeUrl.rfind("https://", 0) == 0) {
            if (openUrl_) openUrl_(config_.storeUrl);
        } else {
            rt_.log().error("Rate popup: the store link is not an https address: '" +
                            config_.storeUrl + "'");
        }
        if (reporter_) reporter_();
    };
    if (gate_)
        gate_(rated, [this] { set(kEventsKey, 0); });
    else
        rated();
    return true;
}

void RatePopup::later() {
    if (!visible_) return;
    visible_ = false;
    set(kEventsKey, 0);
}

void RatePopup::decline() {
    if (!visible_) return;
    visible_ = false;
    set(kDoneKey, Declined);
}

bool RatePopup::tap(glm::vec2 p) {
    if (!visible_) return false;
    const RatePopupView v = view();
    for (int i = 0; i < 5; ++i)
        if (v.starRects[i].contains(p)) {
            pickStars(i + 1);
            return true;
        }
    if (v.send.contains(p))
        send();
    else if (v.later.contains(p))
        later();
    else if (v.never.contains(p))
        decline();
    return true;
}

RatePopupView RatePopup::view() const {
    RatePopupView v;
    v.visible = visible_;
    v.stars = stars_;
    v.sendEnabled = visible_ && stars_ > 0;
    return v;
}

}  // namespace platform
