/*
 * Drops random ingredients one after another, each a copy of a template placed at the top of the
 * screen. StartGamePlay or next1 starts the chain, and next keeps it going by scheduling itself.
 * BurgerDrag::done, which is shared state outside this class, ends it.
 */
#include "game/minigames/burger/Generate.h"

#include "game/minigames/burger/BurgerDrag.h"
#include "platform/core/Runtime.h"
#include "platform/render/SpriteRenderer.h"

namespace game {

void Generate::onStart() {
    if (popUp) popUp->setActive(true);
}

void Generate::StartGamePlay() {
    // Cleared before next(), which returns at once while the flag is set and would schedule
    // nothing.
    BurgerDrag::done = false;
    if (popUp) popUp->setActive(false);
    next();
}

void Generate::next1() {
    if (popUp) popUp->setActive(false);
    next();
}

platform::SceneObject* Generate::templateOf(int kind) const {
    switch (kind) {
        case 1:
            return cheese.get();
        case 2:
            return cucumber.get();
        case 3:
            return leaf.get();
        case 4:
            return patty.get();
        case 5:
            return top.get();
        default:
            return nullptr;
    }
}

void Generate::next() {
    if (BurgerDrag::done) return;
    platform::Runtime& rt = runtime();
    // The upper bound is exclusive, so kind runs from 1 to 5, the cases templateOf knows.
    const int kind = rt.random().range(1, 6);
    const float x = rt.random().range(kMinX, kMaxX);
    ++sortingOrder;
    if (platform::SceneObject* original = templateOf(kind)) {
        // Copies live under the dropper so they end with the game's scene, not the host's.
        platform::SceneObject& copy =
            rt.instantiate(*original, &object(), glm::vec3(x, kDropY, 0.0f), glm::quat(1, 0, 0, 0));
        if (auto* sprite = copy.getComponent<platform::SpriteRenderer>())
            sprite->sortingOrder = sortingOrder;
        copy.setActive(true);
    } else {
        rt.log().error("Generate: no ingredient template for kind " + std::to_string(kind));
    }
    // Reached after a missing template too, so an empty reference costs one drop and not the
    // chain.
    invoke("next", kInterval);
}

}  // namespace game
