#pragma once
// Removes its own object once the burger game is over (won or failed).
#include "platform/core/Component.h"

namespace game {

class DestroyObjects : public platform::Component {
  public:
    void onFrame() override;
};

}  // namespace game
