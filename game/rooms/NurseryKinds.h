#pragma once
namespace platform {
class ComponentRegistry;
}

namespace game {

// Nursery: the room's props and its pound scale.
void registerNurseryKinds(platform::ComponentRegistry& registry);

}  // namespace game
