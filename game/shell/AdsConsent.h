#pragma once
// Consent before adverts. The panel stays until the player accepts once ("PolicyOff" = 100);
// on later runs it hides itself and only starts the advert manager (first time in the process)
// or shows the banner. Closing the menu's privacy panel counts as acceptance too.
#include <cstdint>

#include "platform/core/Component.h"

namespace game {

inline constexpr const char* kPolicyKey = "PolicyOff";
inline constexpr int32_t kPolicyAccepted = 100;  // any other value: not accepted
inline constexpr const char* kConsentKey = "ConsentSet";

class AdsConsent : public platform::Component {
  public:
    // True until the advert manager was started from here once in this process.
    static bool isFirstTime;

    void StartPolicyBtnClicked(int32_t status);  // status is not used
    void VisitPolicy();
    void ShowBanner();

    void onCreate() override;
    void onStart() override;

  private:
    platform::Routine hideAccepted();
};

bool policyAccepted();

}  // namespace game
