#pragma once
// Machinery shared by the SDK backends: advert objects, their states, the main-thread event
// queue and the ledger of requests. A backend decides only what happens to a load, a show and
// an initialisation (fill or fail, when, and how a showing ends).
#include <cstddef>
#include <deque>
#include <memory>
#include <string>
#include <vector>

#include "platform/ads/AdsSdk.h"

namespace platform {

class Runtime;

enum class AdState { Created, Loading, Loaded, Failed, Showing, Used, Destroyed };
const char* adStateName(AdState state);

// The SDK's side of one advert object. It outlives the object (queued events check `owner*`).
struct AdSlot {
    int id = 0;
    AdKind kind = AdKind::Banner;
    std::string unitId;
    AdState state = AdState::Created;
    bool hidden = false;  // banner: hide() was called since it last loaded or showed
    bool rewardEarned = false;
    AdRequest request;  // of the latest load
    BannerView* banner = nullptr;  // the live object; null once it was dropped
    InterstitialAd* interstitial = nullptr;
    RewardedAd* rewarded = nullptr;

    bool alive() const { return banner || interstitial || rewarded; }
    bool bannerOnScreen() const {
        return kind == AdKind::Banner && state == AdState::Loaded && !hidden;
    }
};

struct AdLedgerEntry {
    AdKind kind;
    std::string unitId;
    AdRequest request;  // the flags the load was asked with (shows: those of its load)
};

class AdsSdkBase : public AdsSdk {
  public:
    AdsSdkBase();
    ~AdsSdkBase() override;

    void setPauseWhileCovered(bool pause) override { pauseWhileCovered_ = pause; }
    bool pauseWhileCovered() const { return pauseWhileCovered_; }

    std::unique_ptr<BannerView> createBanner(const std::string& unitId, AdSize size,
                                             AdPosition position) override;
    std::unique_ptr<InterstitialAd> createInterstitial(const std::string& unitId) override;
    std::unique_ptr<RewardedAd> createRewarded(const std::string& unitId) override;

    // Delivers the queued events; events raised meanwhile wait for the next delivery.
    void readInput(Runtime& rt) override;
    void deliverEvents(Runtime* rt = nullptr);
    std::size_t pendingEvents() const { return queue_.size(); }

    nlohmann::json record() const override;
    int initializeCalls() const { return initializeCalls_; }
    // Every load request in order (bounded to the most recent kLedgerLimit).
    const std::deque<AdLedgerEntry>& requests() const { return requests_; }
    const std::deque<AdLedgerEntry>& shown() const { return shown_; }
    static constexpr std::size_t kLedgerLimit = 2000;

    // The full-screen advert on screen, if any; the visible banner, if any.
    const AdSlot* covering() const;
    const AdSlot* visibleBanner() const;
    // Live or recently dropped slots (for tests).
    const std::vector<std::shared_ptr<AdSlot>>& slots() const { return slots_; }

    // Called by the advert objects.
    void requestLoad(AdSlot& slot, const AdRequest& request);
    void requestShow(AdSlot& slot);
    void requestHide(AdSlot& slot);
    void requestDestroy(AdSlot& slot);

  protected:
    // Backend policy.
    virtual void onInitialize(InitCallback onComplete) = 0;
    virtual void onLoad(AdSlot& slot) = 0;
    virtual void onShown(AdSlot& /*slot*/) {}

    // Outcomes a backend reports; each queues the matching event.
    void completeInitialization(InitCallback cb);
    void finishLoad(AdSlot& slot, bool filled, const std::string& error = "No fill");
    void earnReward(AdSlot& slot, AdReward reward);
    void closeShowing(AdSlot& slot);
    void failShow(AdSlot& slot, const std::string& message);
    AdSlot* coveringSlot();
    void post(std::function<void()> event);

  private:
    void initialize(InitCallback onComplete) final;
    std::shared_ptr<AdSlot> newSlot(AdKind kind, const std::string& unitId);
    void pruneSlots();
    void remember(std::deque<AdLedgerEntry>& list, AdSlot& slot);

    std::shared_ptr<AdsSdkBase*> self_;  // advert objects reach the SDK through a weak handle
    std::vector<std::shared_ptr<AdSlot>> slots_;
    std::vector<std::function<void()>> queue_;
    std::deque<AdLedgerEntry> requests_, shown_;
    std::size_t requestCount_ = 0, shownCount_ = 0;
    int nextId_ = 0;
    int initializeCalls_ = 0;
    bool pauseWhileCovered_ = false;
};

}  // namespace platform
