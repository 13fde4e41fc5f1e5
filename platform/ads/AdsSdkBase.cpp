/*
 * Keeps the state of each advert in a slot shared between the SDK and the object handed to the
 * game. Calls on an advert go through a weak handle to the request methods, which check the state
 * and pass loads and showings to the backend. The backend reports outcomes through the protected
 * methods, which change the state at once but queue the event. deliverEvents runs the queue later,
 * so handlers see the state as it is at delivery, which may have moved on since the event was
 * posted.
 */
#include "platform/ads/AdsSdkBase.h"

#include <algorithm>
#include <exception>

#include "platform/core/Log.h"

namespace platform {

const char* adKindName(AdKind kind) {
    switch (kind) {
        case AdKind::Banner:
            return "banner";
        case AdKind::Interstitial:
            return "interstitial";
        case AdKind::Rewarded:
            return "rewarded";
    }
    return "?";
}

const char* adStateName(AdState state) {
    switch (state) {
        case AdState::Created:
            return "created";
        case AdState::Loading:
            return "loading";
        case AdState::Loaded:
            return "loaded";
        case AdState::Failed:
            return "failed";
        case AdState::Showing:
            return "showing";
        case AdState::Used:
            return "used";
        case AdState::Destroyed:
            return "destroyed";
    }
    return "?";
}

namespace {

// The advert objects handed to the game. They forward to the SDK while it exists and go inert
// when it is gone (an advert kept in a static may outlive the runtime).
template <typename Base>
class SlotAd : public Base {
  public:
    SlotAd(std::shared_ptr<AdSlot> slot, std::weak_ptr<AdsSdkBase*> sdk)
        : slot_(std::move(slot)), sdk_(std::move(sdk)) {}
    ~SlotAd() override {
        // Clearing all three makes alive() false whatever the kind, so queued events find no
        // object and the slot can be pruned.
        slot_->banner = nullptr;
        slot_->interstitial = nullptr;
        slot_->rewarded = nullptr;
        // A dropped advert that is on screen stays until closed; anything else is gone.
        if (slot_->state != AdState::Showing) slot_->state = AdState::Destroyed;
    }
    void loadAd(const AdRequest& request) override {
        if (auto* s = sdk()) s->requestLoad(*slot_, request);
    }
    void show() override {
        if (auto* s = sdk()) s->requestShow(*slot_);
    }

  protected:
    // Gives null once the SDK is gone, which turns every forwarded call into a no-op.
    AdsSdkBase* sdk() const {
        auto c = sdk_.lock();
        return c ? *c : nullptr;
    }
    std::shared_ptr<AdSlot> slot_;

  private:
    std::weak_ptr<AdsSdkBase*> sdk_;
};

class SlotBanner final : public SlotAd<BannerView> {
  public:
    using SlotAd::SlotAd;
    void hide() override {
        if (auto* s = sdk()) s->requestHide(*slot_);
    }
    void destroy() override {
        if (auto* s = sdk()) s->requestDestroy(*slot_);
        // Set here as well, so the slot ends up destroyed even when no SDK is left to do it.
        slot_->state = AdState::Destroyed;
    }
};

class SlotInterstitial final : public SlotAd<InterstitialAd> {
  public:
    using SlotAd::SlotAd;
    // A loaded slot counts only while the SDK exists, because show() would do nothing without it.
    bool isLoaded() const override { return slot_->state == AdState::Loaded && sdk(); }
    void destroy() override {
        if (auto* s = sdk()) s->requestDestroy(*slot_);
        slot_->state = AdState::Destroyed;
    }
};

class SlotRewarded final : public SlotAd<RewardedAd> {
  public:
    using SlotAd::SlotAd;
    bool isLoaded() const override { return slot_->state == AdState::Loaded && sdk(); }
};

// Keeps one throwing handler from stopping the rest of the batch: the failure is logged and
// delivery goes on.
template <typename Fn>
void callSafely(Fn&& fn) {
    try {
        fn();
    } catch (const std::exception& e) {
        log().error(std::string("Advert event handler failed: ") + e.what());
    } catch (...) {
        log().error("Advert event handler failed");
    }
}

}  // namespace

namespace {
// Turns a reference into the shared pointer a queued event must hold. Without it, the slot could
// be pruned between posting and delivery and leave the event with a dangling reference.
std::shared_ptr<AdSlot> findSlot(const std::vector<std::shared_ptr<AdSlot>>& slots,
                                 const AdSlot& s) {
    for (const auto& p : slots)
        if (p.get() == &s) return p;
    return nullptr;
}

// The events of the slot's live advert object; null once it was dropped.
AdEvents* eventsOf(const AdSlot& s) {
    if (s.banner) return &s.banner->events;
    if (s.interstitial) return &s.interstitial->events;
    // Yields only the AdEvents part; the two extra rewarded events have to be reached through the
    // object itself.
    if (s.rewarded) return &s.rewarded->events;
    return nullptr;
}

// Calls a copy of the handler: the handler may replace the events or drop the advert.
template <typename Handler, typename... Args>
void raise(const AdSlot* s, Handler AdEvents::*event, const Args&... args) {
    auto* events = s ? eventsOf(*s) : nullptr;
    if (!events) return;
    auto fn = events->*event;
    if (fn) fn(args...);
}
}  // namespace

// The shared cell holds a plain pointer, so adverts can watch for the SDK's end without owning it.
AdsSdkBase::AdsSdkBase() : self_(std::make_shared<AdsSdkBase*>(this)) {}

// self_ is declared first and therefore destroyed last. Writing null here keeps adverts inert
// while the queue and the slots are torn down.
AdsSdkBase::~AdsSdkBase() {
    *self_ = nullptr;
}

std::shared_ptr<AdSlot> AdsSdkBase::newSlot(AdKind kind, const std::string& unitId) {
    pruneSlots();
    auto slot = std::make_shared<AdSlot>();
    // Ids start at 1, which leaves 0 free for a backend to mean no slot.
    slot->id = ++nextId_;
    slot->kind = kind;
    slot->unitId = unitId;
    slots_.push_back(slot);
    return slot;
}

void AdsSdkBase::pruneSlots() {
    std::erase_if(slots_, [](const std::shared_ptr<AdSlot>& s) {
        // A dropped advert that is still showing keeps its slot, or coveringSlot() would lose
        // track of it before it is closed.
        return !s->alive() && s->state != AdState::Showing;
    });
}

std::unique_ptr<BannerView> AdsSdkBase::createBanner(const std::string& unitId, AdSize,
                                                     AdPosition) {
    auto slot = newSlot(AdKind::Banner, unitId);
    auto ad = std::make_unique<SlotBanner>(slot, std::weak_ptr<AdsSdkBase*>(self_));
    // Must be set before another slot is made: a slot without a live object is pruned by the next
    // newSlot().
    slot->banner = ad.get();
    return ad;
}

std::unique_ptr<InterstitialAd> AdsSdkBase::createInterstitial(const std::string& unitId) {
    auto slot = newSlot(AdKind::Interstitial, unitId);
    auto ad = std::make_unique<SlotInterstitial>(slot, std::weak_ptr<AdsSdkBase*>(self_));
    slot->interstitial = ad.get();
    return ad;
}

std::unique_ptr<RewardedAd> AdsSdkBase::createRewarded(const std::string& unitId) {
    auto slot = newSlot(AdKind::Rewarded, unitId);
    auto ad = std::make_unique<SlotRewarded>(slot, std::weak_ptr<AdsSdkBase*>(self_));
    slot->rewarded = ad.get();
    return ad;
}

void AdsSdkBase::initialize(InitCallback onComplete) {
    // This override is final, so a backend cannot bypass the count.
    ++initializeCalls_;
    onInitialize(std::move(onComplete));
}

void AdsSdkBase::remember(std::deque<AdLedgerEntry>& list, AdSlot& slot) {
    list.push_back({slot.kind, slot.unitId, slot.request});
    // The 2001st entry pushes out the first, while requestCount_ and shownCount_ go on counting
    // the full totals.
    if (list.size() > kLedgerLimit) list.pop_front();
}

void AdsSdkBase::requestLoad(AdSlot& slot, const AdRequest& request) {
    // One load at a time, and none for a destroyed or showing advert. Created, failed and used
    // adverts may load; reloading a loaded one makes it unready until the new outcome arrives.
    if (slot.state == AdState::Destroyed || slot.state == AdState::Showing ||
        slot.state == AdState::Loading)
        return;
    slot.state = AdState::Loading;
    slot.request = request;
    // Lets the next showing earn its own reward.
    slot.rewardEarned = false;
    remember(requests_, slot);
    ++requestCount_;
    // Comes last because a backend may call finishLoad() from inside onLoad(), and that accepts
    // only a slot already in Loading.
    onLoad(slot);
}

void AdsSdkBase::requestShow(AdSlot& slot) {
    if (slot.kind == AdKind::Banner) {
        // Banners never enter Showing. They stay Loaded, and visibility follows from the hidden
        // flag, so show() before a load puts nothing on screen.
        slot.hidden = false;
        return;
    }
    // Only one full-screen advert may show at a time. A refused interstitial stays silent, while a
    // rewarded advert reports why. A loaded advert refused because another covers the screen
    // remains Loaded.
    if (slot.state != AdState::Loaded || coveringSlot()) {
        if (slot.kind == AdKind::Rewarded)
            failShow(slot, slot.state != AdState::Loaded ? "The ad is not ready"
                                                         : "Another ad is showing");
        return;
    }
    slot.state = AdState::Showing;
    remember(shown_, slot);
    ++shownCount_;
    // Queued before onShown(), so opening comes ahead of closed even if the backend ends the
    // showing at once.
    post([s = findSlot(slots_, slot)] { raise(s.get(), &AdEvents::opening); });
    onShown(slot);
}

void AdsSdkBase::requestHide(AdSlot& slot) {
    // The state is left alone, so a loaded banner can return through show() without a new load.
    slot.hidden = true;
}

void AdsSdkBase::requestDestroy(AdSlot& slot) {
    // Destroying a showing advert uncovers the screen at once; closeShowing() then ignores it, so
    // no closed event follows.
    slot.state = AdState::Destroyed;
}

void AdsSdkBase::post(std::function<void()> event) {
    queue_.push_back(std::move(event));
}

void AdsSdkBase::readInput(Runtime&) {
    deliverEvents();
}

void AdsSdkBase::deliverEvents(Runtime*) {
    std::vector<std::function<void()>> now;
    // Handlers may post while the batch runs; swapping first keeps them from growing the vector
    // being iterated.
    now.swap(queue_);
    for (auto& e : now) callSafely(e);
}

void AdsSdkBase::completeInitialization(InitCallback cb) {
    post([cb = std::move(cb)] {
        if (cb) cb(InitializationStatus{});
    });
}

void AdsSdkBase::finishLoad(AdSlot& slot, bool filled, const std::string& error) {
    // Drops an outcome that arrives late, for example after the advert was destroyed during its
    // load.
    if (slot.state != AdState::Loading) return;
    slot.state = filled ? AdState::Loaded : AdState::Failed;
    if (filled && slot.kind == AdKind::Banner) slot.hidden = false;  // a loaded banner shows itself
    // The outcome is captured by value because the state can change before delivery. Every failed
    // load carries code 3, so only the message tells the causes apart.
    post([s = findSlot(slots_, slot), filled, err = AdError{filled ? 0 : 3, error}] {
        if (filled)
            raise(s.get(), &AdEvents::loaded);
        else
            raise(s.get(), &AdEvents::failedToLoad, err);
    });
}

void AdsSdkBase::earnReward(AdSlot& slot, AdReward reward) {
    // At most one reward per showing, and none once the advert has been closed.
    if (slot.kind != AdKind::Rewarded || slot.state != AdState::Showing || slot.rewardEarned)
        return;
    slot.rewardEarned = true;
    post([s = findSlot(slots_, slot), reward = std::move(reward)] {
        if (!s || !s->rewarded) return;
        // raise() takes only AdEvents members, so the handler is copied by hand here for the same
        // reason.
        auto fn = s->rewarded->events.earnedReward;
        if (fn) fn(reward);
    });
}

void AdsSdkBase::closeShowing(AdSlot& slot) {
    if (slot.state != AdState::Showing) return;
    // A used advert needs another load before it can show again, and a second close raises
    // nothing.
    slot.state = AdState::Used;
    post([s = findSlot(slots_, slot)] { raise(s.get(), &AdEvents::closed); });
}

void AdsSdkBase::failShow(AdSlot& slot, const std::string& message) {
    if (slot.state == AdState::Showing) slot.state = AdState::Used;
    post([s = findSlot(slots_, slot), err = AdError{1, message}] {
        if (!s || !s->rewarded) return;
        auto fn = s->rewarded->events.failedToShow;
        if (fn) fn(err);
    });
}

AdSlot* AdsSdkBase::coveringSlot() {
    for (auto& s : slots_)
        if (s->state == AdState::Showing) return s.get();
    return nullptr;
}

const AdSlot* AdsSdkBase::covering() const {
    return const_cast<AdsSdkBase*>(this)->coveringSlot();
}

const AdSlot* AdsSdkBase::visibleBanner() const {
    // Searches newest first: with two loaded, unhidden banners, the one created later is reported.
    for (auto it = slots_.rbegin(); it != slots_.rend(); ++it)
        if ((*it)->alive() && (*it)->bannerOnScreen()) return it->get();
    return nullptr;
}

nlohmann::json AdsSdkBase::record() const {
    auto list = [](const std::deque<AdLedgerEntry>& l) {
        nlohmann::json a = nlohmann::json::array();
        for (const auto& e : l)
            a.push_back({{"kind", adKindName(e.kind)},
                         {"unit", e.unitId},
                         {"childDirected", e.request.childDirected},
                         {"nonPersonalized", e.request.nonPersonalized}});
        return a;
    };
    const AdSlot* banner = visibleBanner();
    const AdSlot* cover = covering();
    return {{"initializeCalls", initializeCalls_},
            {"pauseWhileCovered", pauseWhileCovered_},
            {"requestCount", requestCount_},
            {"requests", list(requests_)},
            {"shownCount", shownCount_},
            {"shown", list(shown_)},
            {"banner", banner ? nlohmann::json(banner->unitId) : nlohmann::json(nullptr)},
            {"covering",
             cover ? nlohmann::json({{"kind", adKindName(cover->kind)}, {"unit", cover->unitId}})
                   : nlohmann::json(nullptr)}};
}

}  // namespace platform
