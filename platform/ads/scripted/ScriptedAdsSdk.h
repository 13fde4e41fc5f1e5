#pragma once
// Advertising SDK for tests: every request is recorded and its outcome is decided by the test,
// either scripted ahead per unit id or resolved by hand while the load is pending. Events are
// still queued and delivered at the start of the next frame (or by deliverEvents()).
#include <deque>
#include <map>
#include <string>
#include <vector>

#include "platform/ads/AdsSdkBase.h"

namespace platform {

enum class LoadOutcome { Pending, Fill, Fail };

class ScriptedAdsSdk final : public AdsSdkBase {
  public:
    // --- initialisation ---
    // When true every initialisation completes at once (delivered with the next events).
    bool autoCompleteInitialization = false;
    // Completes every initialisation still outstanding; returns how many.
    int completeInitializations();
    int outstandingInitializations() const { return int(pendingInits_.size()); }

    // --- loads ---
    // Outcome of loads nothing was scripted for (Pending by default).
    void setDefaultOutcome(LoadOutcome o) { default_ = o; }
    // Outcomes of the next loads of `unitId`, consumed in order.
    void script(const std::string& unitId, std::vector<LoadOutcome> outcomes);
    // Resolves the oldest pending load of a live advert of `unitId` (any unit when empty);
    // false when none.
    bool fill(const std::string& unitId = "");
    bool fail(const std::string& unitId = "", const std::string& message = "No fill");
    // Unit ids of the load requests of one kind, in order.
    std::vector<std::string> requestedUnits(AdKind kind) const;
    int requestCount(AdKind kind) const;
    int pendingLoads(AdKind kind) const;

    // --- the advert on screen ---
    // The next show of a rewarded advert fails with this message instead of showing.
    void failNextShow(const std::string& message) { nextShowFailure_ = message; }
    bool earnReward(double amount = 1.0);
    bool closeShowing();
    bool bannerOnScreen() const { return visibleBanner() != nullptr; }
    int shownCount(AdKind kind) const;

  protected:
    void onInitialize(InitCallback onComplete) override;
    void onLoad(AdSlot& slot) override;
    void onShown(AdSlot& slot) override;

  private:
    AdSlot* oldestPending(const std::string& unitId);
    std::vector<InitCallback> pendingInits_;
    std::map<std::string, std::deque<LoadOutcome>> scripted_;
    LoadOutcome default_ = LoadOutcome::Pending;
    std::string nextShowFailure_;
};

}  // namespace platform
