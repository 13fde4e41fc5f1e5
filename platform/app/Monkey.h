#pragma once
// Seeded random play: taps, holds, drags between random points and from objects with colliders
// to others, presses on buttons, the back key, idle stretches and the network going and coming
// back (also just after a button, while what it opened loads), all through the input path a
// player uses (the script host). After every frame it checks the invariants below; the first
// break prints the seed, the frame and the event that led to it, and the run stops.
//
// Each event is written as script commands, so a run (or the way to a break) replays with
// `--script` as well as with the same seed.
#include <cstdint>
#include <functional>
#include <optional>
#include <random>
#include <set>
#include <string>
#include <vector>

#include "platform/app/Script.h"
#include "platform/app/ScriptRunner.h"

namespace platform {

class Runtime;
class Device;

struct MonkeyConfig {
    int events = 1000;
    uint64_t seed = 1;
    // How the run gets to the scene it plays: a scene loaded by name, or the commands of a
    // prelude script (e.g. opening a mini-game over a host). When the focus scene has been gone
    // for `returnAfter` events, the way in is taken again.
    std::string startScene;
    std::vector<ScriptCommand> prelude;
    std::string focusScene;  // "" = the newest scene once the way in was taken
    int returnAfter = 40;
    // Error lines that the game itself writes in normal play: exact texts, '*' matches any run
    // of characters.
    std::vector<std::string> allowedErrors;
    std::vector<std::string> allowedLinks;  // exact addresses the game may open
    std::vector<std::string> nonNegativeSettings;
    double maxFrameSeconds = 1.0;
    std::string tracePath;  // where the commands played go ("" = not written)
};

// Reads an allow-list: one pattern a line; blank lines and lines starting with '#' are skipped.
// nullopt with `error` set when the file cannot be read.
std::optional<std::vector<std::string>> readPatternFile(const std::string& path,
                                                        std::string* error);
bool matchesPattern(std::string_view text, std::string_view pattern);

class Monkey {
  public:
    Monkey(Runtime& rt, ScriptHost host, Device* device, MonkeyConfig config);
    // 0 when every event ran with no break, 3 on a break, 2 when the way in could not be taken.
    int run();
    // A digest of the run (events and the state after each), equal for equal runs.
    uint64_t digest() const { return digest_; }

  private:
    struct Break {
        std::string reason;
    };
    ScriptHost checkedHost();
    bool enter(std::string& failure);
    void randomEvent();
    // Primitives: each is one script command and runs the frames the command runs.
    void press(glm::vec2 ref);
    void move(glm::vec2 ref);
    void release();
    // Another finger (1 and up): "press 1 X Y", "move 1 X Y", "release 1".
    void fingerPress(int finger, glm::vec2 ref);
    void fingerMove(int finger, glm::vec2 ref);
    void fingerRelease(int finger);
    // Fingers beside the pointer: a second finger or a resting palm during a drag, or two
    // buttons pressed at once.
    void otherFingers();
    // The pointer is still where finger 0 put it and still presses what it pressed.
    // (Only when finger 0's press reached the game.)
    void expectPointerKept(glm::vec2 ref, const ObjectRef& pressed, const char* what);
    void back();
    void setOffline(bool off);
    void frames(int n);
    void frame();
    void check();
    glm::vec2 randomPoint();
    std::optional<glm::vec2> refPointOf(const SceneObject& o) const;
    void emit(std::string line);
    void mix(uint64_t v);
    void writeTrace() const;

    Runtime& rt_;
    ScriptHost host_;
    Device* device_;
    MonkeyConfig cfg_;
    ScriptRunner runner_;
    std::mt19937_64 rng_;
    std::vector<std::string> trace_;
    std::string event_;  // the event being played
    int eventIndex_ = 0;
    long frameIndex_ = 0;
    std::size_t logSeen_ = 0;
    std::size_t linksSeen_ = 0;
    uint64_t digest_ = 1469598103934665603ull;
    std::string focus_;
    int awayFor_ = 0;
    int inFocus_ = 0;
    int returns_ = 0;
    int failedReturns_ = 0;
    double slowest_ = 0.0;
    bool offline_ = false;
    std::set<std::string> seen_;
};

}  // namespace platform
