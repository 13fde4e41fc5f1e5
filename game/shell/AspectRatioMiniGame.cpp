/*
 * Logs an error with the object's path when no camera is set at start; the camera stays untouched.
 */
#include "game/shell/AspectRatioMiniGame.h"

#include "platform/core/Log.h"
#include "platform/core/SceneObject.h"
#include "platform/render/Screen.h"

namespace game {

using namespace platform;

void AspectRatioMiniGame::onStart() {
    if (!cam) log().error("AspectRatioMiniGame on " + object().path() + ": no camera set");
}

}  // namespace game
