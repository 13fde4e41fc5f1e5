#pragma once
namespace platform {
class ComponentRegistry;
}

namespace game {

// The burger game: Generate, BurgerDrag, ObjDestroyer and DestroyObjects.
void registerBurgerKinds(platform::ComponentRegistry& registry);

}  // namespace game
