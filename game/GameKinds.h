#pragma once
namespace platform {
class ComponentRegistry;
}

namespace game {

// Registers every game component kind with its editor fields and named operations.
void registerGameKinds(platform::ComponentRegistry& registry);

}  // namespace game
