#pragma once
namespace platform {
class ComponentRegistry;
}

namespace game {

// MainScene, the reception hall's controller.
void registerHallKinds(platform::ComponentRegistry& registry);

}  // namespace game
