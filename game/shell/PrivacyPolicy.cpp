/*
 * Runs the privacy panel: opening waits for the parental gate, and either answer goes through the
 * functions shared with the consent panel. Every way out here passes through close(), because
 * MainMenu::isPanelActive is static and must be cleared whenever the panel is hidden.
 */
#include "game/shell/PrivacyPolicy.h"

#include "game/monetization/MobAdsNetwork.h"
#include "game/monetization/ParentalGate.h"
#include "game/shell/AdsConsent.h"
#include "game/shell/AudioToggles.h"
#include "game/shell/MainMenu.h"
#include "platform/core/Runtime.h"
#include "platform/text/Strings.h"
#include "platform/settings/SettingsStore.h"

namespace game {

using namespace platform;

void PrivacyPolicy::OnEnablePolicy() {
    playSound("Click");
    // The privacy choices are for the grown-ups.
    CompRef<PrivacyPolicy> self(this);
    // Captures a handle rather than `this`, so a callback that arrives after the component is gone
    // does nothing.
    ParentalGate::ask([self] {
        if (!self) return;
        if (self->choiceText)
            self->choiceText->text =
                policyAccepted()   ? localized(self->runtime(), "privacy.nowOn", "Adverts are on now.")
                : policyDeclined() ? localized(self->runtime(), "privacy.nowOff", "Adverts are off now.")
                                   : localized(self->runtime(), "privacy.notYet", "No answer yet.");
        self->object().setActive(true);
        MainMenu::isPanelActive = true;
    });
}

void PrivacyPolicy::OnDisablePolicy() {
    close();
    // Writes the policy key alone; unlike acceptAdverts(), it neither sets the consent key nor
    // initialises adverts.
    if (MobAdsNetwork::config().audience == AdAudience::General)
        platform::settings(runtime()).setInt(kPolicyKey, kPolicyAccepted);
}

void PrivacyPolicy::close() {
    object().setActive(false);
    MainMenu::isPanelActive = false;
    playSound("Click");
}

void PrivacyPolicy::AllowAdverts() {
    acceptAdverts();
    if (MobAdsNetwork::instance) MobAdsNetwork::instance->ShowBanner();
    // With the general audience this stores the same acceptance again, which changes nothing.
    OnDisablePolicy();
}

void PrivacyPolicy::RefuseAdverts() {
    declineAdverts();
    close();  // not OnDisablePolicy: with the general audience that would store an acceptance
}

}  // namespace game
