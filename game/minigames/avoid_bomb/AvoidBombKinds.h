#pragma once
namespace platform {
class ComponentRegistry;
}

namespace game {

// The bomb game: BallJump, Platforms and BombTrigger.
void registerAvoidBombKinds(platform::ComponentRegistry& registry);

}  // namespace game
