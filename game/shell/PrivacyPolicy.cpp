#include "game/shell/PrivacyPolicy.h"

#include "game/shell/AdsConsent.h"
#include "game/shell/AudioToggles.h"
#include "game/shell/MainMenu.h"
#include "platform/core/Runtime.h"
#include "platform/settings/SettingsStore.h"

namespace game {

using namespace platform;

void PrivacyPolicy::OnEnablePolicy() {
    object().setActive(true);
    MainMenu::isPanelActive = true;
    playSound("Click");
}

void PrivacyPolicy::OnDisablePolicy() {
    object().setActive(false);
    MainMenu::isPanelActive = false;
    playSound("Click");
    runtime().settings().setInt(kPolicyKey, kPolicyAccepted);
}

}  // namespace game
