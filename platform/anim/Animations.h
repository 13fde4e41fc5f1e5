#pragma once
// Advances every enabled Animation in the advance phase. Add it after the tween subsystem so
// clips see this frame's tweened values (and win over them).
#include <vector>

#include "platform/anim/Animation.h"
#include "platform/core/Subsystem.h"

namespace platform {

class ComponentRegistry;

class Animations : public Subsystem {
  public:
    // The runtime's animation subsystem, added on first use when the app did not add one.
    static Animations& of(Runtime& rt);
    void add(Animation& a);
    void advance(Runtime& rt, float dt, float realDt) override;

  private:
    std::vector<Ref<Animation>> animations_;  // in order of first enable
};

// Registers Animation with its fields ("clips", "defaultClip", "playAutomatically", "speed")
// and its operations ("Play", "Stop", "PlayClip" with the clip's name).
void registerAnimKinds(ComponentRegistry& registry);

}  // namespace platform
