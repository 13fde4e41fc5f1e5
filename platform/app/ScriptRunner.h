#pragma once
// Plays a parsed script against a running game, through the same input path a player uses.
#include <functional>
#include <string>
#include <vector>

#include <glm/glm.hpp>

#include "platform/app/Script.h"
#include "platform/core/Fields.h"

namespace platform {

class Runtime;
class SceneObject;

// What the runner needs of the app: input, frames, pictures and the extra dump sections.
struct ScriptHost {
    std::function<void(glm::vec2 windowPx)> press;
    std::function<void(glm::vec2 windowPx)> move;
    std::function<void()> release;
    // Another finger (1 and up) down, moved or lifted; finger 0 is the pointer above.
    std::function<void(int finger, glm::vec2 windowPx)> fingerDown;
    std::function<void(int finger, glm::vec2 windowPx)> fingerMove;
    std::function<void(int finger)> fingerUp;
    std::function<void()> back;
    std::function<void()> frame;  // one frame of 1/60 s
    std::function<bool(const std::string& path)> screenshot;
    std::function<void(bool offline)> setOffline;
    // A new window size in pixels (as a resize or a turn to fullscreen gives); false if refused.
    std::function<bool(int width, int height)> resize;
    // Sounds playing now: name -> true.
    std::function<bool(const std::string& name)> soundPlaying;
    // Analytics events sent: each a name and parameters.
    std::function<bool(const std::string& name, const std::string& key, const std::string& value)>
        eventSent;
    // Extra sections for `dump` (analytics, sounds, adverts).
    std::function<void(nlohmann::json& out)> dumpExtras;
    // `dump` shows the test hooks (--test-hooks); the runner's own commands read them anyway.
    bool testHooks = false;
};

// Each command, and each kind of `expect`, is one handler in a table (ScriptRunner.cpp): to add
// a command, give it a shape in Script.cpp (checked before anything runs) and a handler here.
class ScriptRunner {
  public:
    // What a handler is given: the command's words and where to say it went wrong. A handler
    // that neither fails nor aborts has passed.
    struct Step {
        ScriptRunner& runner;
        const ScriptCommand& command;
        const std::vector<std::string>& args;  // for "expect" args[0] is the kind
        std::string failure;
        bool fatal = false;

        // The expectation did not hold (the script stops with 1).
        void fail(std::string why) { failure = std::move(why); }
        // The command could not run (the script stops with 2).
        void abort(std::string why) {
            failure = std::move(why);
            fatal = true;
        }
        // The object at args[i]; when there is none, aborts and returns nullptr.
        SceneObject* object(std::size_t i);
    };
    using Handler = void (*)(Step&);

    ScriptRunner(Runtime& rt, ScriptHost host, std::string outDir);
    // Runs every command; returns 0 when all expectations held, 1 otherwise (the failure is
    // printed to stderr naming the line), 2 on a command that could not run (a bad path).
    int run(const std::vector<ScriptCommand>& commands, const std::string& label);
    // Quiet: no tally line on stdout (failures still go to stderr).
    void setQuiet(bool quiet) { quiet_ = quiet; }

    // The object at a path ("SCENE:A/B" or "A/B" in any loaded scene), inactive ones included.
    SceneObject* resolve(const std::string& text) const;
    // The window pixel at the centre of an object as drawn (UI through its canvas, world
    // objects through the camera that shows them).
    glm::vec2 screenPoint(const SceneObject& obj) const;
    // The window rectangle (x, y, w, h) an object is drawn in: a UI element's rectangle, a
    // world sprite's drawn size, else just its point.
    glm::vec4 drawnRect(const SceneObject& obj) const;

    Runtime& runtime() const { return rt_; }
    const ScriptHost& host() const { return host_; }
    const std::string& outDir() const { return outDir_; }
    // n frames of 1/60 s through the host.
    void runFrames(int n);

  private:
    Runtime& rt_;
    ScriptHost host_;
    std::string outDir_;
    bool quiet_ = false;
};

}  // namespace platform
