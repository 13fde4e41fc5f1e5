/*
 * Finds objects by name within one component's scene and uses that to hide the jump buttons; a
 * missing scene, canvas or child is passed over, so callers need no checks.
 */
#include "game/minigames/avoid_bomb/AvoidBombCommon.h"

#include "platform/core/SceneLookups.h"

namespace game::avoid_bomb {

platform::SceneObject* findInGame(const platform::Component& c, std::string_view name) {
    const platform::Scene* scene = c.object().scene();
    return scene ? platform::findByName(*scene, name) : nullptr;
}

void hideJumpButtons(const platform::Component& c) {
    platform::SceneObject* canvas = findInGame(c, "Canvas");
    if (!canvas) return;
    for (std::size_t i = 0; i < 2; ++i)
        if (platform::SceneObject* child = canvas->child(i)) child->setActive(false);
}

}  // namespace game::avoid_bomb
