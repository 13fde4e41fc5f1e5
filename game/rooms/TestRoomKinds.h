/*
 * Declares the call that makes the test room's controller known to a registry.
 */
#pragma once
namespace platform {
class ComponentRegistry;
}

namespace game {

// TestSceneController.
void registerTestRoomKinds(platform::ComponentRegistry& registry);

}  // namespace game
