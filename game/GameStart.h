#pragma once
#include <string>
#include <vector>

namespace platform {
class Runtime;
}

namespace game {

// Game-wide wiring once the runtime exists: the advert settings and the rate popup.
void startGame(platform::Runtime& rt);

// Every address the game opens: the store and web pages of the links settings and the store page
// of the advert settings' package.
std::vector<std::string> configuredLinks();

}  // namespace game
