/*
 * Holds the shared hook slots and calls a chosen hook through a member pointer.
 */
#include "game/sandbox/RoomHooks.h"

namespace game {

RoomHook RoomHooks::hall;
RoomHook RoomHooks::nursery;
RoomHook RoomHooks::testRoom;

std::function<void(platform::Component&, platform::SceneObject&)> SandboxHooks::removeDot;

bool RoomHooks::call(const RoomHook& slot, const std::function<void()> RoomHook::*hook) {
    if (!slot.present()) return false;
    const auto& fn = slot.*hook;
    // An owner may leave some hooks unset, and calling an empty std::function would throw.
    if (!fn) return false;
    fn();
    return true;
}

void RoomHooks::clear() {
    hall = {};
    nursery = {};
    testRoom = {};
}

}  // namespace game
