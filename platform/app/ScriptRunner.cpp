/*
 * Plays parsed script commands against a running game and stops at the first one that goes wrong.
 * ScriptRunner::run gives each command a Step with its words and a place for a failure, then calls
 * the handler found by name; "expect" goes through a second table keyed by the kind of
 * expectation. Handlers find objects by path, turn them into window pixels and act through the
 * ScriptHost's functions, most of them running a frame afterwards so that the game reacts before
 * the next command. Handlers convert words without checking ranges again, because the parser has
 * done so. A handler reports trouble by recording it in the Step and returning, and run turns that
 * into a message and an exit code.
 */
#include "platform/app/ScriptRunner.h"

#include <cmath>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <map>
#include <regex>

#include "platform/app/Dump.h"
#include "platform/core/Runtime.h"
#include "platform/device/Device.h"
#include "platform/render/Button.h"
#include "platform/render/Camera.h"
#include "platform/render/Canvas.h"
#include "platform/render/Geometry.h"
#include "platform/render/Image.h"
#include "platform/render/Screen.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/render/Text.h"
#include "platform/settings/SettingsStore.h"

namespace platform {

ScriptRunner::ScriptRunner(Runtime& rt, ScriptHost host, std::string outDir)
    : rt_(rt), host_(std::move(host)), outDir_(std::move(outDir)) {}

// Without a scene prefix, the first scene in the runtime's order that has the path wins, so a path
// present in two loaded scenes needs the prefix to be exact. Returns null when nothing matches;
// Step::object turns that into a failure, while runDrag and runClickField deal with it themselves.
SceneObject* ScriptRunner::resolve(const std::string& text) const {
    const ObjectPath p = splitObjectPath(text);
    for (Scene* s : rt_.scenes()) {
        if (!p.scene.empty() && s->name() != p.scene) continue;
        if (SceneObject* o = s->findPath(p.path)) return o;
    }
    return nullptr;
}

// The window pixel at which to press for an object. Under a canvas it is the object's own origin
// taken through the canvas's view; otherwise it is the world position seen by a camera that shows
// it.
glm::vec2 ScriptRunner::screenPoint(const SceneObject& obj) const {
    if (Canvas* canvas = Canvas::rootOf(obj)) return objectToPx(obj, canvas->view()).apply({0, 0});
    const glm::vec3 p = obj.position();
    Camera* best = nullptr;
    for (Camera* c : rt_.findAll<Camera>()) {
        if (!c->isActiveAndEnabled()) continue;
        const glm::vec4 b = c->worldBounds();
        if (p.x < b.x || p.x > b.z || p.y < b.y || p.y > b.w) continue;
        // Among the active cameras whose bounds hold the point, the greatest depth wins; on equal
        // depths the strict comparison keeps the one found first.
        if (!best || c->depth > best->depth) best = c;
    }
    // No camera shows the point, so the main one converts it, which can give a pixel outside the
    // window. With no camera at all the result is the corner (0, 0).
    if (!best) best = Camera::main();
    return best ? best->worldToScreen(p) : glm::vec2(0.0f);
}

// Returns left, top, width and height in pixels, the form expectOnScreen reads. Something with
// neither a canvas rectangle nor a SpriteRenderer gets a box of zero size at its screen point, so
// only that point is tested.
glm::vec4 ScriptRunner::drawnRect(const SceneObject& obj) const {
    if (Canvas* canvas = Canvas::rootOf(obj); canvas && obj.hasRect())
        return quadBounds(mapRect(objectToPx(obj, canvas->view()), glm::vec2(0), obj.rectSize()));
    const glm::vec2 c = screenPoint(obj);
    glm::vec2 half(0.0f);
    if (const auto* sr = obj.getComponent<SpriteRenderer>(); sr && !Canvas::rootOf(obj)) {
        // World units to pixels at the scale the designed area is drawn.
        const float k = screen().design.w / 10.0f;
        // The design width spans 10 world units: if it is drawn 1000 pixels wide, k is 100, and a
        // sprite 2 units wide gets a half width of 100 pixels. The absolute value keeps the size
        // positive for a sprite mirrored by a negative scale.
        half = glm::abs(sr->drawnSize() * glm::vec2(obj.lossyScale())) * k * 0.5f;
    }
    return glm::vec4(c - half, half * 2.0f);
}

void ScriptRunner::runFrames(int n) {
    for (int i = 0; i < n; ++i) host_.frame();
}

namespace {

// The parser checked every number a float can hold; strtof never throws on what slips by.
float num(const std::string& s) {
    return std::strtof(s.c_str(), nullptr);
}

std::string spriteNameOf(const SceneObject& o) {
    // An Image settles the answer even when it has no sprite; the SpriteRenderer is asked only
    // when there is no Image.
    if (auto* img = o.getComponent<Image>()) return img->sprite ? img->sprite->name : "";
    if (auto* sr = o.getComponent<SpriteRenderer>()) return sr->sprite ? sr->sprite->name : "";
    return "";
}

}  // namespace

// The failure is already recorded when this returns null, so a handler only has to return. The
// index counts in args: a command's path is usually at 0, an expectation's at 1, after the kind.
SceneObject* ScriptRunner::Step::object(std::size_t i) {
    SceneObject* o = runner.resolve(args[i]);
    if (!o) abort("no object at '" + args[i] + "'");
    return o;
}

namespace {

using Step = ScriptRunner::Step;
using Handler = ScriptRunner::Handler;

// ---- commands ------------------------------------------------------------------------------

void runWait(Step& s) {
    // Waits in game time while it runs and in frames, 60 to a second, while it stands still.
    Runtime& rt = s.runner.runtime();
    const double seconds = num(s.args[0]);
    if (rt.time().timeScale() <= 0.0f) {
        // Taking off 1e-6 absorbs float rounding: "0.1" as a float is slightly more than 0.1, so
        // 60 times it is just above 6 and ceil alone would give 7 frames instead of 6.
        s.runner.runFrames(int(std::ceil(seconds * 60.0 - 1e-6)));
        return;
    }
    // Game time stops when the time scale drops to 0 during the wait (the rest then counts in
    // frames) or under a full-screen advert (a minute of frames past the wait ends it), so a
    // script never spins.
    const double until = rt.time().time() + seconds - 1e-6;
    const int frames = int(std::ceil(seconds * 60.0 - 1e-6));
    // For "wait 2", frames is 120. At normal speed the time test ends the loop; if the scale drops
    // to 0 at frame 30, the loop goes on to frame 120 and breaks; if time stands still with the
    // scale above 0, it ends at frame 3720. A slowed game may use those extra frames to reach the
    // full wait.
    for (int n = 0; rt.time().time() < until && n < frames + 3600; ++n) {
        if (rt.time().timeScale() <= 0.0f && n >= frames) break;
        s.runner.host().frame();
    }
}

void runFramesCommand(Step& s) {
    s.runner.runFrames(std::stoi(s.args[0]));
}

// Finger indices run from 0 to 9, and 0 means the pointer.
constexpr int kFingers = 10;

// The finger of "press 1 X Y" / "release 1" (0, the pointer, without one); -1 when it is no
// finger index.
int fingerOf(Step& s, std::size_t fingerArgs) {
    // `fingerArgs` is how many words the command has without a finger: 2 for press and move, 0 for
    // release. "press 10 20" therefore means the pointer, and "press 1 10 20" takes finger 1 from
    // args[0].
    if (s.args.size() <= fingerArgs) return 0;
    const float f = num(s.args[0]);
    // The parser checks the finger of press and move only as a coordinate, so 1.5 or -3 can get
    // this far.
    if (f != std::floor(f) || f < 0 || f >= kFingers) {
        s.abort("finger index must be a whole number from 0 to " + std::to_string(kFingers - 1));
        return -1;
    }
    return int(f);
}

void runPressOrMove(Step& s) {
    const int finger = fingerOf(s, 2);
    if (finger < 0) return;
    // The coordinates start at index 1 whenever a finger was written, even finger 0: in "press 0
    // 10 20" they are args[1] and args[2].
    const std::size_t at = finger > 0 || s.args.size() > 2 ? 1 : 0;
    const glm::vec2 px = screen().fromReference({num(s.args[at]), num(s.args[at + 1])});
    const bool press = s.command.name == "press";
    auto& host = s.runner.host();
    if (finger == 0) {
        (press ? host.press : host.move)(px);
    } else if (host.fingerDown) {
        (press ? host.fingerDown : host.fingerMove)(finger, px);
    }
    host.frame();
}

void runRelease(Step& s) {
    const int finger = fingerOf(s, 0);
    if (finger < 0) return;
    auto& host = s.runner.host();
    if (finger == 0)
        host.release();
    else if (host.fingerUp)
        host.fingerUp(finger);
    host.frame();
}

// The position is taken on the plane z = 0 and converted by the main camera, whichever camera
// draws the objects there. This form always moves the pointer, never another finger.
void runWorldPressOrMove(Step& s) {
    Camera* cam = Camera::main();
    if (!cam) return s.abort("no camera to convert world positions");
    const glm::vec2 px = cam->worldToScreen({num(s.args[0]), num(s.args[1]), 0.0f});
    (s.command.name == "press-world" ? s.runner.host().press : s.runner.host().move)(px);
    s.runner.host().frame();
}

void runTap(Step& s) {
    SceneObject* o = s.object(0);
    if (!o) return;
    const ScriptHost& host = s.runner.host();
    // The frame between press and release lets the game see the button held; without it both would
    // fall into the same frame. The point is worked out once, before the press, and the release
    // names no position of its own.
    host.press(s.runner.screenPoint(*o));
    host.frame();
    host.release();
    host.frame();
}

void runDrag(Step& s) {
    SceneObject* from = s.object(0);
    // `to` is looked up only to stop before the press when the target does not exist; the loop
    // finds the target again by its path.
    SceneObject* to = from ? s.object(1) : nullptr;
    if (!to) return;
    const ScriptHost& host = s.runner.host();
    const int steps = s.args.size() > 2 ? std::max(1, std::stoi(s.args[2])) : 20;
    // Taken before any frame runs, and `from` is not used afterwards, so the drag still works if
    // the game destroys or moves the object once it is pressed.
    const glm::vec2 p0 = s.runner.screenPoint(*from);
    host.press(p0);
    host.frame();
    for (int i = 1; i <= steps; ++i) {
        // The target may move while we drag (it is re-read every step).
        SceneObject* target = s.runner.resolve(s.args[1]);
        // A target that has disappeared sends the pointer back to the start point instead of
        // stopping the drag with the button still held.
        const glm::vec2 p1 = target ? s.runner.screenPoint(*target) : p0;
        // Moves along the straight line from the start to where the target is now: from x = 100 to
        // a target at x = 300 in 20 steps, step 5 gives 100 + 200 * 0.25 = 150. The last step has
        // factor 1 and lands on the target.
        host.move(p0 + (p1 - p0) * (float(i) / float(steps)));
        host.frame();
    }
    host.release();
    host.frame();
}

void runBack(Step& s) {
    s.runner.host().back();
    s.runner.host().frame();
}

// The frame after loading gives the new scene one turn before the next command looks for its
// objects.
void runLoad(Step& s) {
    if (!s.runner.runtime().loadScene(s.args[0]))
        return s.abort("scene '" + s.args[0] + "' could not be loaded");
    s.runner.host().frame();
}

// Runs no frame, so an expectation straight after it sees the setting but nothing that the game
// would do about it in a later frame.
void runSetSetting(Step& s) {
    platform::settings(s.runner.runtime()).setInt(s.args[0], std::stoi(s.args[1]));
}

void runClock(Step& s) {
    ClockTime t;
    std::sscanf(s.args[0].c_str(), "%d:%d:%d", &t.hour, &t.minute, &t.second);
    s.runner.runtime().time().setLocalClock(t);
}

// A host that cannot switch the network ignores this command, unlike screenshot and resize, which
// fail without their function.
void runOffline(Step& s) {
    if (s.runner.host().setOffline) s.runner.host().setOffline(s.args[0] == "on");
}

// The file a screenshot or dump writes, its folder made.
std::filesystem::path outputFile(Step& s) {
    const std::filesystem::path out = std::filesystem::path(s.runner.outDir()) / s.args[0];
    std::error_code ec;
    // An error in making the folder is not reported here: the write that follows fails and names
    // the file. The parser has refused absolute names and "..", so joining the name to outDir does
    // not climb out by name.
    if (out.has_parent_path()) std::filesystem::create_directories(out.parent_path(), ec);
    return out;
}

void runScreenshot(Step& s) {
    const std::filesystem::path out = outputFile(s);
    // A host without a screenshot function gives the same failure as a screenshot that did not
    // work.
    if (!s.runner.host().screenshot || !s.runner.host().screenshot(out.string()))
        s.abort("screenshot " + out.string() + " failed");
}

void runResize(Step& s) {
    const int w = std::stoi(s.args[0]), h = std::stoi(s.args[1]);
    if (!s.runner.host().resize || !s.runner.host().resize(w, h))
        return s.abort("cannot resize the window to " + s.args[0] + "x" + s.args[1]);
    s.runner.host().frame();
}

void runDump(Step& s) {
    const std::filesystem::path out = outputFile(s);
    // `testHooks` decides whether the dump shows the test hooks, and dumpExtras, when the host has
    // it, may add to the object before it is written.
    Json d = dumpRuntime(s.runner.runtime(), s.runner.host().testHooks);
    if (s.runner.host().dumpExtras) s.runner.host().dumpExtras(d);
    std::ofstream f(out);
    f << d.dump(1) << "\n";
    // A file that could not be opened leaves the stream in a failed state and the output above
    // does nothing, so this one test covers opening as well as writing.
    if (!f) s.abort("cannot write " + out.string());
}

// Declared ahead because commands and expectations share these two, which are defined further
// down.
Component* componentOf(Step& s, SceneObject& o, const std::string& kind);
Json wordAsJson(const std::string& word);

// call PATH COMPONENT OPERATION [ARG]: a registered operation, as a button of the scene data
// would call it (ARG is read as scene data writes it; an object argument is a path).
void runCall(Step& s) {
    SceneObject* o = s.object(0);
    Component* c = o ? componentOf(s, *o, s.args[1]) : nullptr;
    if (!c) return;
    const OpDesc* op = c->kind() ? c->kind()->findOp(s.args[2]) : nullptr;
    if (!op) {
        // The failure lists the operations the component does have, so a misspelt name can be put
        // right from the message alone.
        std::string ops;
        if (c->kind())
            for (const auto& [name, d] : c->kind()->ops) ops += (ops.empty() ? "" : ", ") + name;
        return s.abort(s.args[1] + " has no operation '" + s.args[2] +
                       "' (it has: " + (ops.empty() ? "none" : ops) + ")");
    }
    const bool given = s.args.size() > 3;
    // The parser treats the argument as optional since it does not know the operation; whether one
    // is needed is settled here from the operation's description, in both directions.
    if (op->argType.empty() && given)
        return s.abort(s.args[1] + "." + s.args[2] + " takes no argument");
    if (!op->argType.empty() && !given)
        return s.abort(s.args[1] + "." + s.args[2] + " needs an argument (" + op->argType + ")");
    OpArg arg;
    if (op->argType == "object") {
        SceneObject* target = s.object(3);
        if (!target) return;
        arg.object = ObjectRef(*target);
    } else if (given) {
        // A "text" operation gets the word exactly as written, so 5 stays the string "5". For
        // other types the word is read as JSON, and 5 becomes a number.
        arg.value = op->argType == "text" ? Json(s.args[3]) : wordAsJson(s.args[3]);
    }
    // Caught here rather than in run so that the message names the component and the operation.
    try {
        op->call(*c, arg);
    } catch (const std::exception& e) {
        return s.abort(s.args[1] + "." + s.args[2] + " failed: " + e.what());
    }
    s.runner.host().frame();
}

// click-field PATH COMPONENT FIELD: clicks, in order and through the input path, the objects
// a component's field refers to (one object or a list), as read at the command.
void runClickField(Step& s) {
    SceneObject* o = s.object(0);
    Component* c = o ? componentOf(s, *o, s.args[1]) : nullptr;
    if (!c) return;
    const FieldDesc* f = c->kind() ? c->kind()->fields.find(s.args[2]) : nullptr;
    if (!f) return s.abort(s.args[1] + " has no field '" + s.args[2] + "'");
    Json refs = f->write(c);
    // A field holding one reference is treated as a list of one, so the code below has a single
    // form to handle.
    if (!refs.is_array()) refs = Json::array({refs});
    if (refs.empty()) return s.fail(s.args[1] + "." + s.args[2] + " refers to nothing");
    // Paths are collected before the first click, because a click may change the very field they
    // came from. An entry that is not a string, such as null, stops the command before anything is
    // pressed.
    std::vector<std::string> paths;
    for (const Json& r : refs) {
        if (!r.is_string()) return s.abort(s.args[1] + "." + s.args[2] + " holds no objects");
        paths.push_back(r.get<std::string>());
    }
    const ScriptHost& host = s.runner.host();
    for (const std::string& path : paths) {
        // Each object is looked up just before its own click, since earlier clicks have run frames
        // that may have removed it.
        SceneObject* target = s.runner.resolve(path);
        if (!target) return s.fail("no object " + path + " (from " + s.args[2] + ")");
        host.press(s.runner.screenPoint(*target));
        host.frame();
        host.release();
        host.frame();
    }
}

// Declared ahead for the command table; its definition has to follow the table of expectations.
void runExpect(Step& s);

// Two names may share a handler: the press and move handlers tell them apart by the command's
// name, and "click" is the same as "tap". Apart from "expect", the names must match those of
// commandShapes in the parser.
const std::map<std::string, Handler>& commandHandlers() {
    static const std::map<std::string, Handler> table = {
        {"wait", runWait},
        {"frames", runFramesCommand},
        {"press", runPressOrMove},
        {"move", runPressOrMove},
        {"release", runRelease},
        {"press-world", runWorldPressOrMove},
        {"move-world", runWorldPressOrMove},
        {"tap", runTap},
        {"click", runTap},
        {"drag", runDrag},
        {"back", runBack},
        {"load", runLoad},
        {"set-setting", runSetSetting},
        {"clock", runClock},
        {"offline", runOffline},
        {"screenshot", runScreenshot},
        {"dump", runDump},
        {"expect", runExpect},
        {"resize", runResize},
        {"call", runCall},
        {"click-field", runClickField},
    };
    return table;
}

// ---- expectations: args[0] is the kind ------------------------------------------------------

std::string rectText(const glm::vec4& r) {
    char b[160];
    // snprintf cuts the text at the buffer's end, so very large coordinates shorten the message
    // instead of overrunning it.
    std::snprintf(b, sizeof b, "(%.1f, %.1f, %.1f x %.1f)", r.x, r.y, r.z, r.w);
    return b;
}

void expectOnScreen(Step& s) {
    SceneObject* o = s.object(1);
    if (!o) return;
    // An inactive object still has a position, which could lie inside the window, so it has to be
    // ruled out first.
    if (!o->activeInHierarchy()) return s.fail(s.args[1] + " is not drawn: it is inactive");
    const glm::vec4 r = s.runner.drawnRect(*o);
    const glm::vec4 safe = screen().safe();
    const float eps = 0.5f;  // half a pixel of rounding
    // All four edges must lie within the safe area, given as left, top, width and height. With a
    // top of 40 and a height of 900, a bottom edge at 940.4 passes and one at 940.6 does not.
    if (r.x < safe.x - eps || r.y < safe.y - eps || r.x + r.z > safe.x + safe.z + eps ||
        r.y + r.w > safe.y + safe.w + eps)
        s.fail(s.args[1] + " is drawn at " + rectText(r) + ", not wholly inside the window " +
               rectText({0, 0, screen().window.x, screen().window.y}) +
               " out of its unsafe strips " + rectText(safe));
}

void expectLog(Step& s) {
    // Serves both "log" and "no-log"; the kind word decides which outcome is wanted.
    const bool want = s.args[0] == "log";
    if (s.runner.runtime().log().contains(s.args[1]) != want)
        s.fail(want ? "no log line \"" + s.args[1] + "\""
                    : "log line \"" + s.args[1] + "\" was written");
}

void expectEvent(Step& s) {
    const auto& sent = s.runner.host().eventSent;
    // A host that does not record events counts as having sent none: this expectation then fails,
    // and "no-event" passes.
    if (!sent || !sent(s.args[1], s.args[2], s.args[3]))
        s.fail("no analytics event " + s.args[1] + " with " + s.args[2] + " = \"" + s.args[3] +
               "\"");
}

void expectSetting(Step& s) {
    const int32_t v = platform::settings(s.runner.runtime()).getInt(s.args[1]);
    if (v != std::stoi(s.args[2])) s.fail("setting " + s.args[1] + " is " + std::to_string(v));
}

void expectSound(Step& s) {
    const auto& playingNow = s.runner.host().soundPlaying;
    // Without a soundPlaying function each sound counts as stopped, so only "stopped" can pass.
    const bool playing = playingNow && playingNow(s.args[1]);
    if (playing != (s.args[2] == "playing"))
        s.fail("sound " + s.args[1] + (playing ? " is playing" : " is not playing"));
}

void expectScene(Step& s) {
    const bool loaded = s.runner.runtime().findScene(s.args[1]) != nullptr;
    if (loaded != (s.args[2] == "loaded"))
        s.fail("scene " + s.args[1] + (loaded ? " is loaded" : " is not loaded"));
}

void expectActive(Step& s) {
    SceneObject* o = s.object(1);
    if (!o) return;
    // Asks about the object together with its parents, so an object that is switched on under an
    // inactive parent counts as inactive.
    if (o->activeInHierarchy() != (s.args[2] == "true"))
        s.fail(s.args[1] + " is " + (o->activeInHierarchy() ? "active" : "inactive"));
}

void expectText(Step& s) {
    SceneObject* o = s.object(1);
    if (!o) return;
    auto* t = o->getComponent<Text>();
    const std::string got = t ? t->text : "<no text>";
    if (got != s.args[2]) s.fail(s.args[1] + " shows \"" + got + "\"");
}

void expectSprite(Step& s) {
    SceneObject* o = s.object(1);
    if (!o) return;
    const std::string got = spriteNameOf(*o);
    if (got != s.args[2]) s.fail(s.args[1] + " shows sprite '" + got + "'");
}

void expectPosition(Step& s) {
    SceneObject* o = s.object(1);
    if (!o) return;
    // Arguments are kind, path, x, y and an optional tolerance at index 4. The tolerance applies
    // to each axis separately: with the default, x = 2.005 passes for 2 and x = 2.02 fails. z is
    // not compared.
    const float tol = s.args.size() > 4 ? num(s.args[4]) : 0.01f;
    const glm::vec3 p = o->position();
    if (std::abs(p.x - num(s.args[2])) > tol || std::abs(p.y - num(s.args[3])) > tol)
        s.fail(s.args[1] + " is at (" + std::to_string(p.x) + ", " + std::to_string(p.y) + ")");
}

void expectParent(Step& s) {
    SceneObject* o = s.object(1);
    SceneObject* want = o ? s.object(2) : nullptr;
    if (!want) return;
    // Compares the objects themselves and not their names, so a parent of the same name elsewhere
    // does not pass. The wanted parent must exist, or the lookup above stops the script.
    if (o->parent() != want)
        s.fail(s.args[1] + "'s parent is " +
               (o->parent() ? o->parent()->path() : std::string("none")));
}

void expectSibling(Step& s) {
    SceneObject* o = s.object(1);
    if (!o) return;
    if (o->siblingIndex() != std::stoi(s.args[2]))
        s.fail(s.args[1] + " is at sibling index " + std::to_string(o->siblingIndex()));
}

// A component of the object at args[i] by its kind's name; aborts when there is none.
Component* componentOf(Step& s, SceneObject& o, const std::string& kind) {
    Component* c = o.getComponentByKind(kind);
    if (!c) {
        std::string kinds;
        // Components without a kind have no name to show and are left out of the list.
        for (const auto& other : o.components())
            if (other->kind()) kinds += (kinds.empty() ? "" : ", ") + other->kind()->name;
        s.abort(o.path() + " has no " + kind + " (it has: " + (kinds.empty() ? "none" : kinds) +
                ")");
    }
    return c;
}

// A script word as scene data would hold it: JSON when it reads as JSON, else a string.
Json wordAsJson(const std::string& word) {
    // The last argument turns exceptions off, and a word that is no JSON comes back as a discarded
    // value. So true becomes a boolean, 12 a number and Play a string; to get the string 12, the
    // script writes "\"12\"".
    Json j = Json::parse(word, nullptr, false);
    return j.is_discarded() ? Json(word) : j;
}

// Numbers compare within a small tolerance (a float field writes 0.1 as 0.10000000149...).
bool sameJson(const Json& a, const Json& b) {
    if (a.is_number() && b.is_number()) {
        const double x = a.get<double>(), y = b.get<double>();
        // The tolerance is absolute up to 1 and grows with the numbers above it: 0.1 and 0.10005
        // are the same, and at 1000 a difference of 0.05 is within the allowed 0.1.
        return std::abs(x - y) <= 1e-4 * std::max({1.0, std::abs(x), std::abs(y)});
    }
    if (a.is_array() && b.is_array()) {
        if (a.size() != b.size()) return false;
        for (std::size_t i = 0; i < a.size(); ++i)
            if (!sameJson(a[i], b[i])) return false;
        return true;
    }
    if (a.is_object() && b.is_object()) {
        if (a.size() != b.size()) return false;
        // With equal sizes, finding each key of `a` in `b` proves that both have the same keys.
        // The order of keys has no meaning, while the order of a list's elements does.
        for (auto it = a.begin(); it != a.end(); ++it)
            if (!b.contains(it.key()) || !sameJson(it.value(), b[it.key()])) return false;
        return true;
    }
    // Left for strings, booleans, null and pairs of different types; a number never equals a
    // string of the same digits.
    return a == b;
}

void expectScale(Step& s) {
    SceneObject* o = s.object(1);
    if (!o) return;
    const float tol = s.args.size() > 4 ? num(s.args[4]) : 0.01f;
    // This is the scale relative to the parent, while expectPosition compares the position in the
    // world.
    const glm::vec3 k = o->localScale();
    if (std::abs(k.x - num(s.args[2])) > tol || std::abs(k.y - num(s.args[3])) > tol)
        s.fail(s.args[1] + " has scale (" + std::to_string(k.x) + ", " + std::to_string(k.y) +
               "), not (" + s.args[2] + ", " + s.args[3] + ")");
}

void expectEnabled(Step& s) {
    SceneObject* o = s.object(1);
    Component* c = o ? componentOf(s, *o, s.args[2]) : nullptr;
    if (!c) return;
    if (c->enabled() != (s.args[3] == "true"))
        s.fail(s.args[1] + "'s " + s.args[2] + " is " + (c->enabled() ? "enabled" : "disabled"));
}

void expectInteractable(Step& s) {
    SceneObject* o = s.object(1);
    // The cast relies on the kind name "Button" belonging to the Button class; componentOf has
    // recorded the failure when it returns null.
    auto* button = o ? static_cast<Button*>(componentOf(s, *o, "Button")) : nullptr;
    if (!button) return;
    if (button->interactable != (s.args[2] == "true"))
        s.fail(s.args[1] + " is " + (button->interactable ? "interactable" : "not interactable"));
}

void expectField(Step& s) {
    SceneObject* o = s.object(1);
    Component* c = o ? componentOf(s, *o, s.args[2]) : nullptr;
    if (!c) return;
    const FieldDesc* f = c->kind() ? c->kind()->fields.find(s.args[3]) : nullptr;
    if (!f) return s.abort(s.args[2] + " has no field '" + s.args[3] + "'");
    // Compares the field in the form scene data has for it, so the expected word is written as it
    // would stand there, lists and objects included.
    const Json got = f->write(c);
    if (!sameJson(got, wordAsJson(s.args[4])))
        s.fail(s.args[1] + "'s " + s.args[2] + "." + s.args[3] + " is " + got.dump() + ", not " +
               wordAsJson(s.args[4]).dump());
}

void expectTimescale(Step& s) {
    // Here the wanted value is args[1] and the optional tolerance args[2], as there is no object
    // path.
    const float tol = s.args.size() > 2 ? num(s.args[2]) : 1e-4f;
    const float got = s.runner.runtime().time().timeScale();
    if (std::abs(got - num(s.args[1])) > tol)
        s.fail("the time scale is " + std::to_string(got) + ", not " + s.args[1]);
}

void expectNoEvent(Step& s) {
    const auto& sent = s.runner.host().eventSent;
    // Needs only that no matching event has been sent so far; one sent by a later command is not
    // noticed.
    if (sent && sent(s.args[1], s.args[2], s.args[3]))
        s.fail("analytics event " + s.args[1] + " with " + s.args[2] + " = \"" + s.args[3] +
               "\" was sent");
}

void expectTextMatches(Step& s) {
    SceneObject* o = s.object(1);
    if (!o) return;
    auto* t = o->getComponent<Text>();
    if (!t) return s.abort(s.args[1] + " has no Text");
    // The expression may match anywhere in the text: 12 finds "Score 128". A script that means the
    // whole text adds ^ and $.
    if (!std::regex_search(t->text, std::regex(s.args[2])))
        s.fail(s.args[1] + " shows \"" + t->text + "\", which does not match /" + s.args[2] + "/");
}

void expectLinksOpened(Step& s) {
    const auto& opened = device().openedUrls();
    if (std::to_string(opened.size()) != s.args[1]) {
        std::string list;
        // The addresses are listed in the message because a wrong count alone does not tell which
        // link was opened.
        for (const auto& u : opened) list += (list.empty() ? "" : ", ") + u;
        s.fail(std::to_string(opened.size()) + " links were opened, not " + s.args[1] +
               (list.empty() ? "" : " (" + list + ")"));
    }
}

// Must have the same names as expectShapes in the parser. "log" and "no-log" share a handler;
// "event" and "no-event" have one each.
const std::map<std::string, Handler>& expectHandlers() {
    static const std::map<std::string, Handler> table = {
        {"log", expectLog},
        {"no-log", expectLog},
        {"event", expectEvent},
        {"setting", expectSetting},
        {"sound", expectSound},
        {"scene", expectScene},
        {"active", expectActive},
        {"text", expectText},
        {"sprite", expectSprite},
        {"position", expectPosition},
        {"parent", expectParent},
        {"sibling", expectSibling},
        {"on-screen", expectOnScreen},
        {"scale", expectScale},
        {"enabled", expectEnabled},
        {"interactable", expectInteractable},
        {"field", expectField},
        {"timescale", expectTimescale},
        {"no-event", expectNoEvent},
        {"text-matches", expectTextMatches},
        {"links-opened", expectLinksOpened},
    };
    return table;
}

// The parser already refuses unknown kinds; this test covers a kind that has a shape but no
// handler. Reading args[0] relies on the parser's rule that "expect" has a kind.
void runExpect(Step& s) {
    const auto it = expectHandlers().find(s.args[0]);
    if (it == expectHandlers().end()) return s.abort("unknown expectation '" + s.args[0] + "'");
    it->second(s);
}

}  // namespace

// Returns 0 when all commands went through, 1 when an expectation failed and 2 when a command
// could not be carried out. The first failure ends the run, since later commands would play on a
// state the script did not foresee.
int ScriptRunner::run(const std::vector<ScriptCommand>& commands, const std::string& label) {
    int expectations = 0;
    for (const auto& c : commands) {
        // Made anew for each command, with no failure set, so nothing is carried over from the one
        // before.
        Step step{*this, c, c.args, {}, false};
        try {
            const auto it = commandHandlers().find(c.name);
            if (it == commandHandlers().end())
                step.abort("unknown command '" + c.name + "'");
            else
                it->second(step);
        } catch (const std::exception& e) {
            step.abort(std::string("command failed: ") + e.what());
        }
        const std::string& failure = step.failure;
        const bool fatal = step.fatal;
        if (!failure.empty()) {
            // The failure text may quote a whole field or label of the game, so it gets a larger
            // limit than the script line, which uses the default of 200.
            std::cerr << label << ":" << c.line << ": " << (fatal ? "" : "expectation failed: ")
                      << clipped(failure, 2000) << "\n    " << clipped(c.text) << "\n";
            if (!quiet_) std::cout << "script: " << expectations << " passed, 1 failed\n";
            return fatal ? 2 : 1;
        }
        // Only "expect" commands that passed are counted, so a script of plain commands ends with
        // "0 passed, 0 failed" and still returns 0.
        if (c.name == "expect") ++expectations;
    }
    if (!quiet_) std::cout << "script: " << expectations << " passed, 0 failed\n";
    return 0;
}

}  // namespace platform
