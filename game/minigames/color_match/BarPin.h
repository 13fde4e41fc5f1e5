#pragma once
// Keeps the foot of a vertical sliced bar still while its drawn height grows: a sprite draws
// about its centre, so the object rides up by half the height.
#include "platform/core/Component.h"

namespace game {

class BarPin : public platform::Component {
  public:
    float bottomEdge = 0.0f;  // local y of the bar's foot, world units

    void onStart() override { follow(); }
    void onFrame() override { follow(); }

  private:
    void follow();
};

}  // namespace game
