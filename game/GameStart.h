#pragma once
#include <string>
#include <vector>

namespace platform {
class Runtime;
}

namespace game {

// Game-wide wiring once the runtime exists: the advert settings and the rate popup.
void startGame(platform::Runtime& rt);

// The advert audience of the command line over that of the advert settings.
void setAdAudience(platform::Runtime& rt, const std::string& name);

// Every address the game opens: the store and web pages of the links settings and the store page
// of the advert settings' package.
std::vector<std::string> configuredLinks();

// The demo loads rooms by name, past the loading screen that would hide the banner on the way.
void demoArrived(platform::Runtime& rt, const std::string& scene);

}  // namespace game
