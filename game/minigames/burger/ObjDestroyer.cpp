/*
 * Destroys, without any filter, the object of each collider that begins to overlap it.
 */
#include "game/minigames/burger/ObjDestroyer.h"

#include "platform/core/Runtime.h"
#include "platform/physics/Collider.h"

namespace game {

void ObjDestroyer::onOverlapBegin(platform::Collider& other) {
    runtime().destroy(other.object());
}

}  // namespace game
