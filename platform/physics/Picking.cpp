/*
 * Both functions find the front collider through the world's overlapPoint, but pickAt converts a
 * window pixel with each camera in turn, while the debug view takes a world point directly.
 */
#include "platform/physics/Picking.h"

#include <algorithm>

#include "platform/core/Runtime.h"
#include "platform/core/SceneObject.h"
#include "platform/physics/Collider.h"
#include "platform/render/Camera.h"

namespace platform {

PointerPick pickAt(Runtime& rt, glm::vec2 px, const UiBlocker& uiBlocker) {
    PointerPick pick;
    PhysicsWorld* world = rt.subsystem<PhysicsWorld>();
    if (!world) return pick;
    std::vector<Camera*> cams;
    for (Camera* c : rt.findAll<Camera>())
        if (c->isActiveAndEnabled()) cams.push_back(c);
    // Stable, so equal depths keep findAll's order: depths 0, 5, 0 become 5, then both 0s as
    // found.
    std::stable_sort(cams.begin(), cams.end(),
                     [](const Camera* a, const Camera* b) { return a->depth > b->depth; });
    for (Camera* cam : cams) {
        // Asked only after higher cameras missed; the null test matters because calling an empty
        // std::function throws.
        if (uiBlocker && uiBlocker(px, cam)) {
            pick.uiTook = true;
            return pick;
        }
        const auto hits = world->overlapPoint(glm::vec2(cam->screenToWorld(px)));
        if (hits.empty()) continue;
        pick.object = &hits.front()->object();
        return pick;
    }
    return pick;
}

PhysicsDebugView physicsDebugView(Runtime& rt, bool visible, glm::vec2 pointerWorld) {
    PhysicsDebugView view;
    PhysicsWorld* world = rt.subsystem<PhysicsWorld>();
    view.visible = visible;
    // Without a world, visible stays as requested and the outlines stay empty.
    if (!view.visible || !world) return view;
    view.outlines = world->debugOutlines();
    const auto hits = world->overlapPoint(pointerWorld);
    if (!hits.empty()) view.objectUnderPointer = hits.front()->hitObject().name();
    return view;
}

}  // namespace platform
