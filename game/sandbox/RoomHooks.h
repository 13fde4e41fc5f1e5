#pragma once
// How the sandbox reaches the room controllers without depending on them. A room controller
// (hall "MainScene", nursery "Nursery", test room "TestSceneController") fills its slot in its
// onCreate hook, so that every character finds it when it starts:
//
//   void Nursery::onCreate() {
//       game::RoomHooks::nursery = {platform::CompRef<platform::Component>(this),
//                                   [this] { CalculateWeight(); }, {}, {}};
//   }
//
// A slot counts only while its owner lives: a destroyed or unloaded controller tests empty, and
// the captured `this` is then never called. Calls are skipped when a slot is empty.
#include <functional>

#include "platform/core/Component.h"

namespace platform {
class SceneObject;
}

namespace game {

struct RoomHook {
    platform::CompRef<platform::Component> owner;  // the room controller
    std::function<void()> calculateWeight;  // CalculateWeight(): a character sat on the scale
    std::function<void()> stopWeight;       // hall: clear `calculateWeight`, hide the display
    std::function<void()> eximeActivate;    // test room: EximeActivate()

    bool present() const { return bool(owner); }
};

struct RoomHooks {
    static RoomHook hall;      // MainScene
    static RoomHook nursery;   // Nursery
    static RoomHook testRoom;  // TestSceneController

    // Calls a hook of a slot whose owner still lives; false when skipped.
    static bool call(const RoomHook& slot, const std::function<void()> RoomHook::*hook);
    static void clear();
};

// Hooks from the props: the blackboard's dot list, which a duster erases from.
struct SandboxHooks {
    // Removes `dot` from `board`'s list (the board's kind is "BlackBoardHandler"); set by the
    // props module when it registers its kinds. GroundDetect destroys the dot itself.
    static std::function<void(platform::Component& board, platform::SceneObject& dot)> removeDot;
};

}  // namespace game
