#pragma once
// What a pointer press at a window pixel lands on, and the collider debug view. Input asks for
// the pick at a press; the app's overlay draws the debug view.
#include <functional>
#include <string>
#include <vector>

#include <glm/glm.hpp>

#include "platform/physics/PhysicsWorld.h"

namespace platform {

class Camera;
class Runtime;
class SceneObject;

// Asked per camera: does UI drawn over this camera's world take the window point?
using UiBlocker = std::function<bool(glm::vec2, const Camera*)>;

struct PointerPick {
    SceneObject* object = nullptr;  // the topmost collider's object under the point
    bool uiTook = false;            // UI over a camera took the point first
};

// Cameras are tried from the top (greatest depth, hierarchy order among equals): a mini-game's
// camera draws over the room's, so it gets the first try, and only UI drawn over a camera's
// world keeps the point from that camera's colliders. Nothing when there is no physics world.
PointerPick pickAt(Runtime& rt, glm::vec2 px, const UiBlocker& uiBlocker);

// What the collider debug view draws: every collider's outline and the name of the object under
// the pointer ("" when none).
struct PhysicsDebugView {
    bool visible = false;
    std::vector<DebugSegment> outlines;
    std::string objectUnderPointer;
};
// The view with the pointer at `pointerWorld`; empty when not visible or without physics.
PhysicsDebugView physicsDebugView(Runtime& rt, bool visible, glm::vec2 pointerWorld);

}  // namespace platform
