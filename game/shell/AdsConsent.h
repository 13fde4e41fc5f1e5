#pragma once
// Consent before adverts. The panel stays until the player accepts once ("PolicyOff" = 100);
// on later runs it hides itself and only starts the advert manager (first time in the process)
// or shows the banner. Closing the menu's privacy panel counts as acceptance too.
#include <cstdint>

#include "game/monetization/AdConsent.h"
#include "platform/core/Component.h"

namespace game {


class AdsConsent : public platform::Component {
  public:
    // True until the advert manager was started from here once in this process.
    static bool isFirstTime;

    void StartPolicyBtnClicked(int32_t status);  // status is not used
    void DeclineBtnClicked();                    // "no adverts": remembered, nothing starts
    void VisitPolicy();
    void ShowBanner();

    void onCreate() override;
    void onStart() override;

  private:
    platform::Routine hideAccepted();
};


// The two answers, wherever they are given (the consent panel, the privacy panel): accepting
// stores it and starts the adverts; declining stores it and stops every advert at once.
void acceptAdverts();
void declineAdverts();

}  // namespace game
