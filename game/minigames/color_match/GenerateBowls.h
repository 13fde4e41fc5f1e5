#pragma once
// On the belt assembly: at each belt cycle (an event of the assembly's own animation) every
// belt shows one bowl of a random colour. The belts are out of sight at that moment.
#include "platform/core/Component.h"
#include "platform/core/SceneObject.h"

namespace game {

class GenerateBowls : public platform::Component {
  public:
    static constexpr int kBowls = 4;  // children of each belt, one per colour

    platform::ObjectRef belt1, belt3, belt4, belt5;

    void startCycle();
};

}  // namespace game
