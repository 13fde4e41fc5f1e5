#pragma once
namespace platform {
class ComponentRegistry;
}

namespace game {

// The card game: Check on every card, and the time bar's pin.
void registerMatchCardKinds(platform::ComponentRegistry& registry);

}  // namespace game
