#pragma once
// The game executable's frame: options, the runtime with its backends (chosen once, here, with
// a fallback to the silent or local backend and one log line), the first scene, and the loop in
// a window, headless, scripted or as a demo.
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/app/Options.h"

namespace platform {

class ComponentRegistry;
class Runtime;

struct GameSetup {
    std::string title = "Little Hospital";
    std::string firstScene;                                 // the build's first scene
    std::string fallbackScene;  // opened instead when the first scene does not load
    std::function<void(ComponentRegistry&)> registerKinds;  // the game's component kinds
    std::vector<std::string> demoScenes;                    // visited by --demo
    // The English string table the program carries (JSON text): shown when the one in the
    // assets is missing or damaged.
    std::string_view englishTexts;
    // Called by --demo right after it loads a scene directly, so the scene shows what a player
    // arriving through the game's own flow would see (that flow is skipped).
    std::function<void(Runtime&, const std::string&)> demoArrived;
    // Called once the runtime exists, before the first scene loads (game-wide wiring).
    std::function<void(Runtime&)> onStart;
    // Called after onStart with --audience's value ("families" or "general").
    std::function<void(Runtime&, const std::string&)> setAdAudience;
    // Random play's invariants: the addresses the game may open, and the settings that never go
    // below zero.
    std::function<std::vector<std::string>()> allowedLinks;
    std::vector<std::string> nonNegativeSettings;
};

int runApp(int argc, char** argv, const GameSetup& setup);

// A player's run: a window or the browser page, with no script, random play or demo.
bool isPlayersRun(const AppOptions& options);
// The seed of the device's unguessable source: the device's entropy and time in a player's run
// (every start asks other questions), --seed in every run that must repeat.
uint64_t unguessableSeed(const AppOptions& options);

class Renderer;

// The runtime with every backend, wired as the executable wires it; the benchmarks drive one
// frame at a time through it so that they measure what a player runs.
class AppInstance {
  public:
    AppInstance(AppOptions options, const GameSetup& setup);
    ~AppInstance();
    AppInstance(const AppInstance&) = delete;
    AppInstance& operator=(const AppInstance&) = delete;

    // Backends, kinds and the first scene; false (with a line on stderr) when it did not load.
    bool start();
    void frame(float dt);
    Runtime& runtime();
    Renderer* renderer();

  private:
    friend int runApp(int argc, char** argv, const GameSetup& setup);
    struct Impl;
    std::unique_ptr<Impl> impl_;
};

}  // namespace platform
