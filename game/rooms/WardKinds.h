/*
 * Declares the call that makes the ward's controller known to a registry.
 */
#pragma once
namespace platform {
class ComponentRegistry;
}

namespace game {

// WardScene.
void registerWardKinds(platform::ComponentRegistry& registry);

}  // namespace game
