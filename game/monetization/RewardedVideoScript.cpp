/*
 * Drifts an advert button between random points in a rectangle and runs the offer behind it:
 * press, confirm, watch, then coins or a failure popup. The drift keeps its own position in
 * currentPosition, apart from the button's, and picks a new target on each arrival. The offer
 * handlers hold no step variable; the current step is simply which objects are active, so each
 * handler must hide what the previous one showed. Dragging in the scene is switched off when a
 * popup opens and on again by the handlers that end the offer.
 */
#include "game/monetization/RewardedVideoScript.h"

#include <glm/geometric.hpp>

#include "game/monetization/AnalyticsVantor.h"
#include "game/monetization/CoinSystem.h"
#include "game/monetization/MobAdsNetwork.h"
#include "platform/core/Runtime.h"
#include "platform/device/Device.h"
#include "platform/settings/SettingsStore.h"

namespace game {

namespace {

// Positions this close count as equal.
constexpr float kArrivalTolerance = 1e-5f;

// Unset or vanished references are skipped, so the handlers can name popups that a scene doesn't
// have.
void show(const platform::ObjectRef& o, bool on) {
    if (platform::SceneObject* obj = o.get()) obj->setActive(on);
}

void reportAds(analyticsAdsEvents event, const char* text) {
    AnalyticsVantor::EventReportAds(analyticsScenes::Ads, event, text);
}

}  // namespace

// --- drift -----------------------------------------------------------------------------------

platform::Component* RewardedVideoScript::selectionPanel() const {
    // Finds the panel by its kind name, so this code needs no header for it. The result is null
    // both when gameSelection is unset and when it lacks the component; onStart() logs only the
    // second case.
    return gameSelection ? gameSelection->getComponentByKind("MiniGameSelection") : nullptr;
}

void RewardedVideoScript::onStart() {
    if (gameSelection && !selectionPanel())
        runtime().log().error("RewardedVideoScript on " + object().path() + ": '" +
                              gameSelection->path() + "' has no MiniGameSelection");
    stop = false;
    if (videoAdButton) {
        currentPosition = videoAdButton->position();
        giveWay_.collect(runtime(), *videoAdButton);
    }
    // Must follow the read of currentPosition, whose z the target takes over.
    GetNewPosition();
}

void RewardedVideoScript::GetNewPosition() {
    auto& random = runtime().random();
    const float x = random.range(minX, maxX);
    const float y = random.range(minY, maxY);
    newPosition = {x, y, currentPosition.z};
}

void RewardedVideoScript::onFrame() {
    platform::SceneObject* button = videoAdButton.get();
    if (stop || !button) return;
    // Near a pressed finger the button holds still; its path goes on unseen (the same targets
    // drawn at the same moments) and it takes it up again once the finger lifts.
    const bool mayMove = giveWay_.update(runtime(), *button);
    const glm::vec3 to = newPosition - currentPosition;
    const float dist = glm::length(to);
    const float maxStep = speed * runtime().time().deltaTime();
    // Moves at most one step and lands exactly on the target when it is nearer than that. With
    // speed 100 and 0.02 s the step is 2: from 50 away it moves 2, from 1.5 away it snaps. The
    // zero test keeps the division from 0/0 even if the step is negative.
    const glm::vec3 next =
        dist <= maxStep || dist == 0.0f ? newPosition : currentPosition + to / dist * maxStep;
    if (mayMove) button->setPosition(next);
    currentPosition = next;
    if (glm::length(newPosition - currentPosition) < kArrivalTolerance) GetNewPosition();
}

// --- offer flow ------------------------------------------------------------------------------

void RewardedVideoScript::VideoAdButtonPressed() {
    show(videoAdButton, false);
    show(videoAdPopUp, true);
    DragStatus(false);
    reportAds(analyticsAdsEvents::RewardedButtonClicked, "Flying Btn Clicked");
}

void RewardedVideoScript::YesPressed() {
    ShowRewardedAd();
}

void RewardedVideoScript::ShowRewardedAd() {
    // Checked before the start event, so an offline try isn't reported as a started advert.
    // Dragging stays off until OKButtonPressedForNoInternet().
    if (!isReachable(platform::device().reachability())) {
        show(videoAdPopUp, false);
        show(NoInternetPopUp, true);
        return;
    }
    reportAds(analyticsAdsEvents::RewardedAdStart, "Reward Ad Start");
    MobAdsNetwork* ads = MobAdsNetwork::instance.get();
    if (!ads) {
        // No manager means no advert: the same as one that is not ready.
        RewardFailed();
        return;
    }
    // The outcome may come after this room is gone: hold the component by handle.
    platform::CompRef<RewardedVideoScript> self(this);
    // If the component is gone by then, the handle yields null and the outcome does nothing here:
    // no coins, popup or event.
    ads->ShowRewardedAd(
        [self] {
            if (RewardedVideoScript* s = self.get()) s->RewardSuccessfull();
        },
        [self] {
            if (RewardedVideoScript* s = self.get()) s->RewardFailed();
        });
}

void RewardedVideoScript::RewardSuccessfull() {
    show(videoAdPopUp, false);
    // Without a CoinSystem no coins are added, yet the popups still close and the completion is
    // still reported.
    if (CoinSystem* coins = CoinSystem::instance.get()) coins->AddCoins(kReward);
    show(videoAdButton, true);
    show(notEnoughCoinsPopup, false);
    DragStatus(true);
    reportAds(analyticsAdsEvents::RewardCompleted, "Rewarded Ad Completed");
}

// Also reached directly when there is no advert manager. The drifting button stays hidden here; it
// returns when the player dismisses the popup through
// OkButtonPressedForRewardedVideoNotAvailable().
void RewardedVideoScript::RewardFailed() {
    runtime().log().debug("Rewarded Video Failed");
    show(videoAdPopUp, false);
    show(RewardedVideoNotAvailablePopUp, true);
    show(notEnoughCoinsPopup, false);
    DragStatus(true);
    reportAds(analyticsAdsEvents::RewardedAdFail, "Reward Ad Fail");
}

// Closes the video, not-enough-coins and purchase popups alike, so it can serve as the refusal for
// any of them.
void RewardedVideoScript::NoPressed() {
    show(videoAdPopUp, false);
    show(videoAdButton, true);
    show(notEnoughCoinsPopup, false);
    show(purchaseConfirmationPopup, false);
    DragStatus(true);
}

void RewardedVideoScript::OkButtonPressedForRewardedVideoNotAvailable() {
    show(RewardedVideoNotAvailablePopUp, false);
    show(videoAdButton, true);
    DragStatus(true);
}

void RewardedVideoScript::OKButtonPressedForNoInternet() {
    show(NoInternetPopUp, false);
    show(videoAdButton, true);
    DragStatus(true);
}

void RewardedVideoScript::ActivatePurchasePopup() {
    show(videoAdButton, false);
    show(purchaseConfirmationPopup, true);
    DragStatus(false);
}

void RewardedVideoScript::ActivateNotEnoughPopup() {
    show(videoAdButton, false);
    show(purchaseConfirmationPopup, false);
    show(notEnoughCoinsPopup, true);
    DragStatus(false);
}

// The popups close even if no panel is found. The drag state is left as the previous step set it.
void RewardedVideoScript::OpenMiniGameSelection() {
    if (platform::Component* panel = selectionPanel()) panel->callOperation("ActivatePanel");
    show(videoAdPopUp, false);
    show(videoAdButton, false);
    show(NoInternetPopUp, false);
    show(RewardedVideoNotAvailablePopUp, false);
    show(notEnoughCoinsPopup, false);
}

// Looks the component up by kind name on each call and switches only the first one found; a scene
// without one is left alone.
void RewardedVideoScript::DragStatus(bool state) {
    if (auto* drag = runtime().findFirstOfKind("DragAndDropZubrik")) drag->setEnabled(state);
}

}  // namespace game
