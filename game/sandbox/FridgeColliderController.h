#pragma once
// On a fridge slot's collider: a trigger while it holds something, solid once emptied.
#include "platform/core/Component.h"

namespace platform {
class Collider;
}

namespace game {

class FridgeColliderController : public platform::Component {
  public:
    bool isBusy = false;

    void onStart() override;
    void onOverlapEnd(platform::Collider& other) override;
};

}  // namespace game
