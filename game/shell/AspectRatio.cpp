/*
 * Stops the build unless the screen's aspect is 1.5, and logs an error at start when there is no
 * main camera.
 */
#include "game/shell/AspectRatio.h"

#include "platform/core/Log.h"
#include "platform/core/SceneObject.h"
#include "platform/render/Screen.h"

namespace game {

using namespace platform;

static_assert(Screen::kAspect == 1.5f, "the game view is drawn at 3:2");

void AspectRatio::onStart() {
    if (!Camera::main()) log().error("AspectRatio on " + object().path() + ": no main camera");
}

}  // namespace game
