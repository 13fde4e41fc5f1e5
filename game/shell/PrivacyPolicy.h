#pragma once
// The menu's privacy panel: closing it counts as accepting (see AdsConsent).
#include <cstdint>

#include "platform/core/Component.h"

namespace game {

class PrivacyPolicy : public platform::Component {
  public:
    void OnEnablePolicy();
    void OnDisablePolicy();
};

}  // namespace game
