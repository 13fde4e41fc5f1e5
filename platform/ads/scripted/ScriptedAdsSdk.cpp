/*
 * Answers the base class's hooks from what a test has set beforehand, or parks the work until the
 * test calls back in. A load takes its scripted outcome or else the default; one left Pending
 * stays in the Loading state, where fill() and fail() look for it later. The counting methods read
 * the base's own slots and records, so they need no tallies here.
 */
#include "platform/ads/scripted/ScriptedAdsSdk.h"

namespace platform {

int ScriptedAdsSdk::completeInitializations() {
    auto pending = std::move(pendingInits_);
    pendingInits_.clear();
    // The list was taken out first, so an initialisation requested during this loop would join the
    // next round, not the vector being walked. Moving from the elements leaves the count intact.
    for (auto& cb : pending) completeInitialization(std::move(cb));
    return int(pending.size());
}

void ScriptedAdsSdk::onInitialize(InitCallback onComplete) {
    if (autoCompleteInitialization)
        completeInitialization(std::move(onComplete));
    else
        pendingInits_.push_back(std::move(onComplete));
}

void ScriptedAdsSdk::script(const std::string& unitId, std::vector<LoadOutcome> outcomes) {
    auto& q = scripted_[unitId];
    q.insert(q.end(), outcomes.begin(), outcomes.end());
}

// With {Fail, Fill} scripted and Pending as default, the first load of the unit fails, the second
// fills and the third waits.
void ScriptedAdsSdk::onLoad(AdSlot& slot) {
    LoadOutcome o = default_;
    auto it = scripted_.find(slot.unitId);
    if (it != scripted_.end() && !it->second.empty()) {
        o = it->second.front();
        it->second.pop_front();
    }
    if (o != LoadOutcome::Pending) finishLoad(slot, o == LoadOutcome::Fill);
}

void ScriptedAdsSdk::onShown(AdSlot& slot) {
    // Other kinds leave the failure armed for the next rewarded show. An empty message means none
    // is armed.
    if (slot.kind == AdKind::Rewarded && !nextShowFailure_.empty()) {
        failShow(slot, nextShowFailure_);
        nextShowFailure_.clear();
    }
}

AdSlot* ScriptedAdsSdk::oldestPending(const std::string& unitId) {
    for (const auto& s : slots())
        if (s->alive() && s->state == AdState::Loading && (unitId.empty() || s->unitId == unitId))
            return s.get();
    return nullptr;
}

bool ScriptedAdsSdk::fill(const std::string& unitId) {
    AdSlot* s = oldestPending(unitId);
    if (!s) return false;
    finishLoad(*s, true);
    return true;
}

bool ScriptedAdsSdk::fail(const std::string& unitId, const std::string& message) {
    AdSlot* s = oldestPending(unitId);
    if (!s) return false;
    finishLoad(*s, false, message);
    return true;
}

std::vector<std::string> ScriptedAdsSdk::requestedUnits(AdKind kind) const {
    std::vector<std::string> out;
    for (const auto& r : requests())
        if (r.kind == kind) out.push_back(r.unitId);
    return out;
}

int ScriptedAdsSdk::requestCount(AdKind kind) const {
    return int(requestedUnits(kind).size());
}

int ScriptedAdsSdk::pendingLoads(AdKind kind) const {
    int n = 0;
    for (const auto& s : slots())
        if (s->alive() && s->kind == kind && s->state == AdState::Loading) ++n;
    return n;
}

int ScriptedAdsSdk::shownCount(AdKind kind) const {
    int n = 0;
    for (const auto& r : shown())
        if (r.kind == kind) ++n;
    return n;
}

bool ScriptedAdsSdk::earnReward(double amount) {
    AdSlot* s = coveringSlot();
    if (!s || s->kind != AdKind::Rewarded || s->rewardEarned) return false;
    // Qualified because this class's method of the same name hides the base's.
    AdsSdkBase::earnReward(*s, AdReward{"coins", amount});
    return true;
}

bool ScriptedAdsSdk::closeShowing() {
    AdSlot* s = coveringSlot();
    if (!s) return false;
    AdsSdkBase::closeShowing(*s);
    return true;
}

}  // namespace platform
