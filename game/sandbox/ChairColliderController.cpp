/*
 * Logs the local position of the seat's first child on each frame while printPos is set; without a
 * child nothing is logged.
 */
#include "game/sandbox/ChairColliderController.h"

#include "game/sandbox/SandboxCommon.h"
#include "platform/core/Log.h"
#include "platform/core/SceneObject.h"

namespace game {

using namespace game::sandbox;

void ChairColliderController::onFrame() {
    if (printPos && object().childCount() > 0)
        platform::log().debug("Position  : " + vecText(object().child(0)->localPosition()));
}

}  // namespace game
