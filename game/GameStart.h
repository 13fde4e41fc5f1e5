#pragma once
namespace platform {
class Runtime;
}

namespace game {

// Game-wide wiring once the runtime exists: the advert settings and the rate popup.
void startGame(platform::Runtime& rt);

}  // namespace game
