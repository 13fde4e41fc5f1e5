#pragma once
// Lookups the bomb game's components share. Names are searched in the game's own scene only:
// the host underneath has its own "Canvas", and a room may hold a toy called "ball".
#include <string_view>

#include "platform/core/Component.h"
#include "platform/core/SceneObject.h"

namespace game::avoid_bomb {

// The first active object of that name in the scene `c` belongs to; nullptr when none.
platform::SceneObject* findInGame(const platform::Component& c, std::string_view name);

// End of play: children 0 and 1 of the game's "Canvas" (the jump buttons) are hidden.
void hideJumpButtons(const platform::Component& c);

}  // namespace game::avoid_bomb
