#pragma once
// The player's answer to the consent panel, as kept in the settings store, and whether adverts
// may run. With the families audience (the default) the advertising SDK starts, and any advert
// is requested or shown, only once consent was given; the general audience keeps the older
// rule, where adverts start with the game whatever the answer.
#include <cstdint>

namespace game {

inline constexpr const char* kPolicyKey = "PolicyOff";
inline constexpr int32_t kPolicyAccepted = 100;  // any other value: not accepted
inline constexpr int32_t kPolicyDeclined = 200;  // "no adverts": remembered like an acceptance
inline constexpr const char* kConsentKey = "ConsentSet";

bool policyAccepted();
bool policyDeclined();
// True when adverts may be requested and shown now.
bool advertsAllowed();

}  // namespace game
