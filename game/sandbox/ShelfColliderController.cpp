/*
 * Sorts a shelf's children by falling y, swapping sibling indices in place; each comparison
 * fetches its children afresh, since a swap changes who sits at i.
 */
#include "game/sandbox/ShelfColliderController.h"

#include "platform/core/SceneObject.h"

namespace game {

using platform::SceneObject;

void ShelfColliderController::LayringObjects() {
    SceneObject& shelf = object();
    for (std::size_t i = 0; i < shelf.childCount(); ++i)
        for (std::size_t j = i + 1; j < shelf.childCount(); ++j)
            if (shelf.child(i)->position().y < shelf.child(j)->position().y) Swap(int(i), int(j));
}

// Both children are fetched before either moves, because the first setSiblingIndex shifts the ones
// between them.
void ShelfColliderController::Swap(int i, int j) {
    SceneObject& shelf = object();
    if (i < 0 || j < 0) return;
    SceneObject* a = shelf.child(std::size_t(i));
    SceneObject* b = shelf.child(std::size_t(j));
    if (!a || !b) return;
    a->setSiblingIndex(j);
    b->setSiblingIndex(i);
}

}  // namespace game
