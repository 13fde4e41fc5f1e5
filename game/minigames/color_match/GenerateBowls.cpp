/*
 * Switches each belt to one randomly drawn bowl per cycle. Belts draw independently, so several
 * can show the same colour, and a belt can repeat its last one.
 */
#include "game/minigames/color_match/GenerateBowls.h"

#include "platform/core/Runtime.h"

namespace game {

void GenerateBowls::startCycle() {
    for (const platform::ObjectRef* ref : {&belt1, &belt3, &belt4, &belt5}) {
        platform::SceneObject* belt = ref->get();
        if (!belt) continue;
        const int pick = runtime().random().range(0, kBowls);
        // Clears whichever bowl was showing before, since the previous pick is not remembered.
        for (int i = 0; i < kBowls; ++i)
            if (platform::SceneObject* bowl = belt->child(std::size_t(i))) bowl->setActive(false);
        if (platform::SceneObject* bowl = belt->child(std::size_t(pick))) bowl->setActive(true);
    }
}

}  // namespace game
