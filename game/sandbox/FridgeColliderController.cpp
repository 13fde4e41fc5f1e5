/*
 * Keeps isBusy and the trigger setting in step with whether the object holds a child: both are set
 * at start and cleared when an overlap ends with no child left.
 */
#include "game/sandbox/FridgeColliderController.h"

#include "game/sandbox/SandboxCommon.h"
#include "platform/core/Log.h"
#include "platform/core/SceneObject.h"

namespace game {

using namespace game::sandbox;

void FridgeColliderController::onStart() {
    if (object().childCount() > 0) {
        isBusy = true;
        setTrigger(object(), true);
    }
}

void FridgeColliderController::onOverlapEnd(platform::Collider&) {
    const std::string& name = object().name();
    platform::log().debug("Exit-MyName : " + name);
    // An overlap can also end while a child is still here; the place then stays busy.
    if (object().childCount() == 0) {
        platform::log().debug("Exit2-MyName : " + name);
        isBusy = false;
        setTrigger(object(), false);
    }
}

}  // namespace game
