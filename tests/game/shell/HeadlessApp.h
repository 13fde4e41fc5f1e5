#pragma once
// The game wired as the executable wires it, headless and drawing every frame at 750x500 from a
// fresh data folder: for tests that compare the frames of whole runs.
#include <string>

#include "game/GameKinds.h"
#include "game/GameStart.h"
#include "platform/app/App.h"

namespace headlessapp {

inline platform::AppOptions options(const std::string& scene, const std::string& dataDir) {
    platform::AppOptions ao;
    ao.headless = true;
    ao.draw = true;
    ao.freshData = true;
    ao.dataDir = dataDir;
    ao.scene = scene;
    ao.sizes = {{750, 500}};
    return ao;
}

inline platform::GameSetup gameSetup() {
    platform::GameSetup setup;
    setup.firstScene = "0.LoadingScene";
    setup.registerKinds = game::registerGameKinds;
    setup.onStart = game::startGame;
    return setup;
}

}  // namespace headlessapp
