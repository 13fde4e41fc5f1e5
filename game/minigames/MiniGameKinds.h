#pragma once
namespace platform {
class ComponentRegistry;
}

namespace game {

// MiniGameSelection and the stand-in game controller StandInGame.
void registerMiniGameKinds(platform::ComponentRegistry& registry);

}  // namespace game
