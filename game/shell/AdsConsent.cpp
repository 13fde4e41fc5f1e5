#include "game/shell/AdsConsent.h"

#include "game/monetization/Links.h"
#include "game/monetization/MobAdsNetwork.h"
#include "game/monetization/ParentalGate.h"
#include "game/shell/AudioToggles.h"
#include "game/shell/MainMenu.h"
#include "platform/core/Runtime.h"
#include "platform/device/Device.h"
#include "platform/settings/SettingsStore.h"

namespace game {

using namespace platform;

bool AdsConsent::isFirstTime = true;


void AdsConsent::onCreate() {
    // An answer either way is remembered: the panel does not ask again.
    if (policyAccepted() || policyDeclined()) startRoutine(hideAccepted());
}

Routine AdsConsent::hideAccepted() {
    // The content goes at once so nothing of the panel shows; the panel itself a second later.
    for (const auto& child : object().children()) child->setActive(false);
    co_await WaitSeconds{1.0f};
    object().setActive(false);
}

void AdsConsent::onStart() {
    if (!policyAccepted()) return;  // the panel waits for the accept button
    if (isFirstTime) {
        if (MobAdsNetwork::instance) MobAdsNetwork::instance->InitializeAds();
        isFirstTime = false;
    } else {
        ShowBanner();
    }
}

void acceptAdverts() {
    // The answer and its flag are one change.
    platform::SettingsTransaction answer(platform::settings(runtime()));
    platform::settings(runtime()).setInt(kPolicyKey, kPolicyAccepted);
    AdsConsent::isFirstTime = false;
    platform::settings(runtime()).setInt(kConsentKey, 1);
    answer.commit();
    if (MobAdsNetwork::instance) MobAdsNetwork::instance->InitializeAds();
}

void declineAdverts() {
    platform::settings(runtime()).setInt(kPolicyKey, kPolicyDeclined);
    if (MobAdsNetwork::instance) MobAdsNetwork::instance->ConsentWithdrawn();
}

void AdsConsent::StartPolicyBtnClicked(int32_t /*status*/) {
    acceptAdverts();
    object().setActive(false);
}

void AdsConsent::DeclineBtnClicked() {
    declineAdverts();
    playSound("Click");
    object().setActive(false);
}

void AdsConsent::VisitPolicy() {
    ParentalGate::ask([url = privacyPolicyUrl(links())] { device().openUrl(url); });
}

void AdsConsent::ShowBanner() {
    if (MobAdsNetwork::instance) MobAdsNetwork::instance->ShowBanner();
}

}  // namespace game
