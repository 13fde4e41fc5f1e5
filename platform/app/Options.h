#pragma once
// Command-line options of the game executable.
#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "platform/core/Time.h"

namespace platform {

struct AppOptions {
    std::string scene;      // start scene ("" = the build's first scene)
    bool headless = false;  // offscreen video, fixed frame step, silent audio
    uint64_t seed = 1;
    // The local clock's start; unset: kFixedClock, except in a window or the browser page,
    // which show the device's time.
    std::optional<ClockTime> clock;
    bool offline = false;     // network reachability forced to none
    std::string adAudience;   // "families" or "general" ("" = the advert settings decide)
    std::string lang;         // language tag of the texts ("" = the device's; headless: "en")
    std::string dataDir;      // settings and queues ("" = the user's data folder)
    bool freshData = false;   // start from an empty data folder (tests)
    std::string script;       // scripted play
    std::string demoDir;      // headless demo: screenshots go here
    int frames = -1;          // headless: stop after this many frames (-1: script/demo decide)
    int monkeyEvents = -1;    // random play of this many events (-1: none)
    std::string monkeyAllow;  // allow-list of error lines for random play
    std::string monkeyTrace;  // random play: where the commands of a broken run go
    std::string monkeyFocus;  // random play: the scene it keeps returning to
    bool printAnalytics = false;
    bool draw = false;              // headless: draw every frame as a window would (timing)
    bool reportFirstFrame = false;  // print the clock reading once the first frame is drawn
    bool help = false;
    // Dumps and the browser page's state show the test hooks (the parental gate's answer).
    bool testHooks = false;
    // Window sizes in pixels; several only with --demo (every scene at each). Empty: 1500x1000.
    std::vector<std::pair<int, int>> sizes;
    std::array<float, 4> safeArea{0, 0, 0, 0};  // insets in window pixels: left, top, right, bottom
};

struct ParsedOptions {
    AppOptions options;
    std::string error;  // non-empty: print it with the usage and exit with code 2
};

ParsedOptions parseOptions(const std::vector<std::string>& args);
// The folders and files the options name, checked before anything runs: "" when each is usable,
// else one line naming the option and what is wrong. Makes the data and demo folders; leaves no
// trace file behind.
std::string checkOptionPaths(const AppOptions& options);
std::string usage(const std::string& program);

}  // namespace platform
