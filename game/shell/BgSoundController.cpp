/*
 * Keeps the first instance's object across scene loads; a later copy destroys its own object and
 * must return at once, being destroyed with it.
 */
#include "game/shell/BgSoundController.h"

#include "platform/core/Runtime.h"

namespace game {

using namespace platform;

CompRef<BgSoundController> BgSoundController::instance;

void BgSoundController::onCreate() {
    if (instance && instance.get() != this) {
        runtime().destroyImmediate(object());
        return;
    }
    instance = CompRef<BgSoundController>(this);
    object().markPersistent();
}

}  // namespace game
