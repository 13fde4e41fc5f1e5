#pragma once
namespace platform {
class ComponentRegistry;
}

namespace game {

// The line-matching game: its questions, their end markers, the answer targets and the
// controller.
void registerMatchWithDragKinds(platform::ComponentRegistry& registry);

}  // namespace game
