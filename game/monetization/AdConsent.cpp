/*
 * Answers the consent questions from the settings store, read afresh at each call.
 */
#include "game/monetization/AdConsent.h"

#include "game/monetization/MobAdsNetwork.h"
#include "platform/core/Runtime.h"
#include "platform/settings/SettingsStore.h"

namespace game {

namespace {
int32_t stored() {
    platform::Runtime* rt = platform::Runtime::current();
    // Without a runtime the answer is 0, neither accepted (100) nor declined (200).
    return rt ? platform::settings(*rt).getInt(kPolicyKey) : 0;
}
}  // namespace

bool policyAccepted() {
    return stored() == kPolicyAccepted;
}

bool policyDeclined() {
    return stored() == kPolicyDeclined;
}

bool advertsAllowed() {
    // The general audience passes without a look at the stored answer.
    return MobAdsNetwork::config().audience == AdAudience::General || policyAccepted();
}

}  // namespace game
