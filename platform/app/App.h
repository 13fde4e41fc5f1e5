#pragma once
// The game executable's frame: options, the runtime with its backends (chosen once, here, with
// a fallback to the silent or local backend and one log line), the first scene, and the loop in
// a window, headless, scripted or as a demo.
#include <functional>
#include <string>
#include <vector>

#include "platform/app/Options.h"

namespace platform {

class ComponentRegistry;
class Runtime;

struct GameSetup {
    std::string title = "Little Hospital";
    std::string firstScene;                                 // the build's first scene
    std::function<void(ComponentRegistry&)> registerKinds;  // the game's component kinds
    std::vector<std::string> demoScenes;                    // visited by --demo
    // Called once the runtime exists, before the first scene loads (game-wide wiring).
    std::function<void(Runtime&)> onStart;
    // Random play's invariants: the addresses the game may open, and the settings that never go
    // below zero.
    std::function<std::vector<std::string>()> allowedLinks;
    std::vector<std::string> nonNegativeSettings;
};

int runApp(int argc, char** argv, const GameSetup& setup);

}  // namespace platform
