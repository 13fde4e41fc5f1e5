/*
 * Destroys its own object on the first frame it finds BurgerDrag::done set.
 */
#include "game/minigames/burger/DestroyObjects.h"

#include "game/minigames/burger/BurgerDrag.h"
#include "platform/core/Runtime.h"

namespace game {

void DestroyObjects::onFrame() {
    if (BurgerDrag::done) runtime().destroy(object());
}

}  // namespace game
