#pragma once
namespace platform {
class ComponentRegistry;
}

namespace game {

// The find-the-difference game: SpotDifferemce with its page and item records.
void registerFindDifferenceKinds(platform::ComponentRegistry& registry);

}  // namespace game
