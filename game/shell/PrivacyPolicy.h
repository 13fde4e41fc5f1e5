#pragma once
// The menu's privacy panel, behind the parental gate: the policy link and the advert choice,
// which can be changed here at any time. With the general audience closing the panel counts
// as accepting (see AdsConsent); with the families audience only the choice does.
#include <cstdint>

#include "platform/core/Component.h"
#include "platform/render/Text.h"

namespace game {

class PrivacyPolicy : public platform::Component {
  public:
    // Shows the answer in force when the panel opens (set in the scene editor).
    platform::CompRef<platform::Text> choiceText;

    void OnEnablePolicy();
    void OnDisablePolicy();
    void AllowAdverts();   // as the consent panel's accept, then closes the panel
    void RefuseAdverts();  // as its decline: no advert from now on, then closes the panel

  private:
    void close();  // without an answer
};

}  // namespace game
