/*
 * Drives the game with events drawn from one seeded generator and watches for broken rules. run
 * checks the start-up, takes the way in through enter, then lets randomEvent pick events; these go
 * through small steps such as press and move, which write a script command, call the host and run
 * a frame. frame times the host's frame and calls check, and a broken rule travels up as a Break
 * exception to run, which reports it. trace_ and digest_ grow as commands are emitted, and rng_ is
 * shared by the whole run, so the order of draws is part of what a seed means.
 */
#include "platform/app/Monkey.h"

#include <time.h>

#include <chrono>
#include <cmath>
#include <cstdio>
#include <fstream>
#include <iostream>

#include "platform/core/Runtime.h"
#include "platform/device/Device.h"
#include "platform/input/Input.h"
#include "platform/physics/Collider.h"
#include "platform/render/Button.h"
#include "platform/render/Screen.h"
#include "platform/settings/SettingsStore.h"

namespace platform {

namespace {

// Nine significant digits are enough for a float to read back as the same value, so a replayed
// command gets the very coordinate that was played: 0.1f is written as 0.100000001.
std::string num(float v) {
    char buf[32];
    std::snprintf(buf, sizeof buf, "%.9g", double(v));
    return buf;
}

// Puts a backslash before quotes and backslashes, so a scene named a"b becomes "a\"b" in the trace
// and stays one word.
std::string quotedWord(const std::string& s) {
    std::string out = "\"";
    for (char ch : s) {
        if (ch == '"' || ch == '\\') out += '\\';
        out += ch;
    }
    return out + "\"";
}

bool finite(glm::vec3 p) {
    return std::isfinite(p.x) && std::isfinite(p.y) && std::isfinite(p.z);
}

// Bytes are xored in one after the other with a multiplication between them, wrapping at 64 bits,
// so their order counts. They are read as unsigned char because a negative char would be
// sign-extended and flip the upper bits too. mix does the same with whole 64-bit values.
uint64_t hashText(std::string_view s) {
    uint64_t h = 1469598103934665603ull;
    for (unsigned char ch : s) h = (h ^ ch) * 1099511628211ull;
    return h;
}

}  // namespace

// A file with nothing but comments gives an empty list, not nullopt, so the caller can tell it
// from a file that cannot be opened. error may be null. A line of spaces is not blank here and is
// kept as a pattern.
std::optional<std::vector<std::string>> readPatternFile(const std::string& path,
                                                        std::string* error) {
    std::ifstream in(path);
    if (!in) {
        if (error) *error = path + ": cannot be read";
        return std::nullopt;
    }
    std::vector<std::string> out;
    std::string line;
    while (std::getline(in, line)) {
        // getline leaves the carriage return of a CRLF file on the line; kept, it would be part of
        // the pattern and stop it from matching, and a blank line would not look empty.
        if (!line.empty() && line.back() == '\r') line.pop_back();
        if (line.empty() || line.front() == '#') continue;
        out.push_back(line);
    }
    return out;
}

// The whole text has to match, not a part of it. With text "abcbd" and pattern "a*bd", the star
// first covers nothing, "b" matches but "c" is not "d"; the star then grows to "b" and on to "bc",
// after which "bd" matches to the end.
bool matchesPattern(std::string_view text, std::string_view pattern) {
    // Greedy wildcard match with one back-track point: linear for the short lines of a log.
    std::size_t t = 0, p = 0, star = std::string_view::npos, mark = 0;
    while (t < text.size()) {
        // The star is tested before the literal comparison, so a '*' in the pattern stays a
        // wildcard even where the text has a '*' too.
        if (p < pattern.size() && pattern[p] == '*') {
            star = p++;
            mark = t;
        } else if (p < pattern.size() && pattern[p] == text[t]) {
            ++p;
            ++t;
        } else if (star != std::string_view::npos) {
            // Mismatch: the latest star takes one more character and the rest of the pattern is
            // tried again from there. Earlier stars need no second look, since a later one can
            // absorb whatever they would have taken.
            p = star + 1;
            t = ++mark;
        } else {
            return false;
        }
    }
    while (p < pattern.size() && pattern[p] == '*') ++p;
    // The text is used up, so what is left of the pattern may be stars and nothing else: "ab"
    // matches "ab*" but not "ab*c".
    return p == pattern.size();
}

// The members are built in the order the class declares them. checkedHost copies host_ and rng_
// takes its seed from cfg_, so host_ must stay declared before runner_, and cfg_ before rng_.
Monkey::Monkey(Runtime& rt, ScriptHost host, Device* device, MonkeyConfig config)
    : rt_(rt),
      host_(std::move(host)),
      device_(device),
      cfg_(std::move(config)),
      runner_(rt, checkedHost(), ""),
      rng_(cfg_.seed) {
    runner_.setQuiet(true);
    // offline_ is the monkey's own record of the network state, used to choose the next switch.
    // Without a device the run starts as online.
    offline_ = device_ && device_->reachability() == NetworkReachability::NotReachable;
    // No link may leave without a solved parental gate, whatever the game itself asks for.
    if (device_) device_->requireAdultPass(true);
}

ScriptHost Monkey::checkedHost() {
    // The prelude's frames are checked like the monkey's own.
    ScriptHost checked = host_;
    // host_ itself keeps the plain callback, so frame() can call host_.frame() without calling
    // itself. The lambda holds this, so the Monkey must not be copied or moved once it is built.
    checked.frame = [this] { frame(); };
    return checked;
}

void Monkey::mix(uint64_t v) {
    digest_ = (digest_ ^ v) * 1099511628211ull;
}

// Played commands enter the trace and the digest together. The "# event" notes that run adds go
// straight to trace_ and leave the digest alone.
void Monkey::emit(std::string line) {
    mix(hashText(line));
    trace_.push_back(std::move(line));
}

namespace {

// Processor time of the calling thread alone: sleeping, waiting and work done on other threads do
// not count.
double threadCpuSeconds() {
    timespec ts{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &ts);
    return double(ts.tv_sec) + double(ts.tv_nsec) * 1e-9;
}

}  // namespace

// Only the host's frame is timed; the checks after it are outside the measurement. frameIndex_
// goes up once the host's frame has returned, so a frame that threw is not counted in the report.
void Monkey::frame() {
    const auto t0 = std::chrono::steady_clock::now();
    const double cpu0 = threadCpuSeconds();
    try {
        host_.frame();
    } catch (const std::exception& e) {
        // Break does not derive from std::exception, so a handler for that type lets it pass; this
        // is why run catches the two separately.
        throw Break{std::string("an exception escaped the frame: ") + e.what()};
    }
    const double took =
        std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count();
    const double busy = threadCpuSeconds() - cpu0;
    ++frameIndex_;
    // This is real time, so a frame that the limit below lets through can still be the slowest in
    // the summary. With a limit of 1 s, a frame of 1.5 s that was busy for 0.3 s passes, while one
    // busy for 0.6 s breaks the run.
    slowest_ = std::max(slowest_, took);
    // A frame the machine merely descheduled (a loaded build box) is not the game's; one that
    // also kept the processor busy for half the limit is.
    if (took > cfg_.maxFrameSeconds && busy > cfg_.maxFrameSeconds / 2)
        throw Break{"a frame took " + std::to_string(took) + " s of real time (" +
                    std::to_string(busy) + " s busy)"};
    for (Scene* s : rt_.scenes()) seen_.insert(s->name());
    check();
}

void Monkey::check() {
    const Log& log = rt_.log();
    const std::size_t fresh = log.written() - logSeen_;
    logSeen_ = log.written();
    const auto& lines = log.lines();
    // Looks at the lines added since the last check, which are at the end. With 10 lines held and
    // 2 fresh it starts at index 8. The log may hold fewer lines than were written, and without
    // the min the unsigned subtraction would then wrap to a huge index.
    for (std::size_t i = lines.size() - std::min(fresh, lines.size()); i < lines.size(); ++i) {
        if (lines[i].level != LogLevel::Error) continue;
        bool allowed = false;
        for (const auto& p : cfg_.allowedErrors)
            allowed = allowed || matchesPattern(lines[i].text, p);
        if (!allowed) throw Break{"error line \"" + lines[i].text + "\""};
    }
    for (const auto& key : cfg_.nonNegativeSettings) {
        const int32_t v = platform::settings(rt_).getInt(key);
        if (v < 0) throw Break{"setting " + key + " is " + std::to_string(v)};
    }
    // Every frame the local transforms (cheap); the world positions they make are checked after
    // each event, with the digest.
    std::string lost;
    // The walk notes the first bad object and the throw waits until it is over, so no exception
    // passes through forEachObject.
    rt_.forEachObject([&](SceneObject& o) {
        if (lost.empty() && !(finite(o.localPosition()) && finite(o.localScale()) &&
                              finite(glm::vec3(o.localRotation().x, o.localRotation().y,
                                               o.localRotation().z)) &&
                              std::isfinite(o.localRotation().w)))
            lost = o.path();
    });
    if (!lost.empty()) throw Break{"object " + lost + " has a transform that is not finite"};
    if (device_) {
        const auto& opened = device_->openedUrls();
        // linksSeen_ carries on from the previous check, so a link that was accepted is not
        // compared again on later frames.
        for (; linksSeen_ < opened.size(); ++linksSeen_) {
            const std::string& url = opened[linksSeen_];
            bool known = false;
            for (const auto& l : cfg_.allowedLinks) known = known || l == url;
            if (!known) throw Break{"opened a link that is not configured: " + url};
        }
        // Every link needs a solved parental gate: the device refuses the others.
        if (!device_->ungatedUrls().empty())
            throw Break{"asked to open a link without a solved parental gate: " +
                        device_->ungatedUrls().front()};
        if (!device_->refusedUrls().empty())
            throw Break{"asked to open a refused link: " + device_->refusedUrls().front()};
    }
}

// The command is emitted before the host acts, so a break in this very frame still has its cause
// as the last command of the trace. The trace keeps reference units and the host gets the
// converted point. The other pointer steps work the same way.
void Monkey::press(glm::vec2 ref) {
    emit("press " + num(ref.x) + " " + num(ref.y));
    host_.press(screen().fromReference(ref));
    frame();
}

void Monkey::move(glm::vec2 ref) {
    emit("move " + num(ref.x) + " " + num(ref.y));
    host_.move(screen().fromReference(ref));
    frame();
}

void Monkey::release() {
    emit("release");
    host_.release();
    frame();
}

// A host without finger callbacks still gets the command in the trace and a frame, so the frame
// count and the digest's commands do not depend on the callback.
void Monkey::fingerPress(int finger, glm::vec2 ref) {
    emit("press " + std::to_string(finger) + " " + num(ref.x) + " " + num(ref.y));
    if (host_.fingerDown) host_.fingerDown(finger, screen().fromReference(ref));
    frame();
}

void Monkey::fingerMove(int finger, glm::vec2 ref) {
    emit("move " + std::to_string(finger) + " " + num(ref.x) + " " + num(ref.y));
    if (host_.fingerMove) host_.fingerMove(finger, screen().fromReference(ref));
    frame();
}

void Monkey::fingerRelease(int finger) {
    emit("release " + std::to_string(finger));
    if (host_.fingerUp) host_.fingerUp(finger);
    frame();
}

// Up to half a unit of distance from the wanted point is accepted. When pressed is empty there is
// no object to compare, and just the position and the held state are tested.
void Monkey::expectPointerKept(glm::vec2 ref, const ObjectRef& pressed, const char* what) {
    const Input& in = Input::of(rt_);
    const glm::vec2 want = screen().fromReference(ref);
    if (!in.held() || glm::length(in.position() - want) > 0.5f)
        throw Break{std::string(what) + " moved or let go the pointer of finger 0"};
    if (pressed && in.pressedObject() != pressed.get())
        throw Break{std::string(what) + " changed what finger 0 presses"};
}

void Monkey::otherFingers() {
    auto between = [&](int lo, int hi) { return std::uniform_int_distribution<int>(lo, hi)(rng_); };
    const int kind = between(0, 2);
    if (kind == 2) {
        // Two buttons at once, lifted in either order.
        std::vector<Button*> buttons;
        for (Button* b : rt_.findAll<Button>())
            if (b->isActiveAndEnabled() && b->interactable) buttons.push_back(b);
        std::optional<glm::vec2> a, b;
        if (buttons.size() >= 2) {
            // Two separate draws, so both fingers may land on the same button. A button without a
            // finite point leaves its slot empty, and a random point fills it below.
            a = refPointOf(buttons[std::size_t(between(0, int(buttons.size()) - 1))]->object());
            b = refPointOf(buttons[std::size_t(between(0, int(buttons.size()) - 1))]->object());
        }
        if (!a) a = randomPoint();
        if (!b) b = randomPoint();
        event_ = "two fingers on " + num(a->x) + " " + num(a->y) + " and " + num(b->x) + " " +
                 num(b->y);
        press(*a);
        fingerPress(1, *b);
        if (between(0, 1) == 0) {
            fingerRelease(1);
            release();
        } else {
            release();
            fingerRelease(1);
        }
        return;
    }
    // A drag by finger 0 with a second finger sliding about (kind 0) or a palm resting (kind 1).
    const glm::vec2 from = randomPoint(), to = randomPoint(), other = randomPoint();
    const bool palm = kind == 1;
    event_ = std::string(palm ? "palm at " : "second finger at ") + num(other.x) + " " +
             num(other.y) + " during a drag from " + num(from.x) + " " + num(from.y);
    press(from);
    const bool held = Input::of(rt_).held();  // a service's panel may have taken the press
    const ObjectRef pressed(Input::of(rt_).pressedObject());
    const int steps = between(4, 16);
    // The second finger lands before the last step, so finger 0 moves at least once while it is
    // down, and finger 1 is certain to be down somewhere in the loop. With 4 steps it lands at
    // step 1, 2 or 3.
    const int down = between(1, steps - 1);
    glm::vec2 at = from, finger = other;
    // Only a press that took something keeps its finger: one that took nothing is a resting
    // palm, and the next finger may take the pointer over.
    bool owns = false;
    for (int i = 1; i <= steps; ++i) {
        at = from + (to - from) * (float(i) / float(steps));
        move(at);
        if (i == down) {
            // Read after finger 0's move of this step and just before the second finger lands;
            // asked later, the answer could already be the second finger's doing.
            owns = held && Input::of(rt_).pointerCaptured();
            fingerPress(1, finger);
            if (owns) expectPointerKept(at, pressed, "a second finger's press");
        } else if (i > down && !palm) {
            finger += glm::vec2(float(between(-80, 80)), float(between(-80, 80)));
            fingerMove(1, finger);
            if (owns) expectPointerKept(at, pressed, "a second finger's slide");
            if (between(0, 4) == 0) {
                fingerRelease(1);
                if (owns) expectPointerKept(at, pressed, "a second finger's lift");
                // Pressed again at once, so finger 1 is down whenever the loop goes on and the
                // final fingerRelease has a finger to lift.
                fingerPress(1, finger);
            }
        }
    }
    release();
    fingerRelease(1);
}

void Monkey::back() {
    emit("back");
    host_.back();
    frame();
}

// Runs no frame itself; the callers decide how many follow. host_.setOffline must be set, as
// calling an empty std::function throws; randomEvent asks for it first.
void Monkey::setOffline(bool off) {
    emit(std::string("offline ") + (off ? "on" : "off"));
    host_.setOffline(off);
    offline_ = off;
}

void Monkey::frames(int n) {
    emit("frames " + std::to_string(n));
    for (int i = 0; i < n; ++i) frame();
}

glm::vec2 Monkey::randomPoint() {
    // Whole reference units over the whole view (wider or taller than the designed area on
    // other screen shapes), a few just outside it.
    const Screen& s = screen();
    const glm::vec2 lo = s.toReference({s.view.x, s.view.y});
    const glm::vec2 hi = s.toReference({s.view.x + s.view.z, s.view.y + s.view.w});
    // The 0.01 keeps rounding noise from adding a unit: a left edge of -0.004 floors to 0 instead
    // of -1, and a right edge of 1500.004 ceils to 1500. With the margin of 20, x then runs from
    // -20 to 1520.
    std::uniform_int_distribution<int> x(int(std::floor(lo.x + 0.01f)) - 20,
                                         int(std::ceil(hi.x - 0.01f)) + 20),
        y(int(std::floor(lo.y + 0.01f)) - 20, int(std::ceil(hi.y - 0.01f)) + 20);
    // Values in braces are evaluated from left to right, so x is drawn before y. As arguments of
    // an ordinary call their order would be open, and one seed could give different points.
    return {float(x(rng_)), float(y(rng_))};
}

// Gives nullopt when the point is not finite. Callers then use a random point, except at the start
// of a collider drag, which becomes an idle frame.
std::optional<glm::vec2> Monkey::refPointOf(const SceneObject& o) const {
    const glm::vec2 ref = screen().toReference(runner_.screenPoint(o));
    if (!std::isfinite(ref.x) || !std::isfinite(ref.y)) return std::nullopt;
    // Printed and read back exactly as the script will read it.
    return glm::vec2(std::stof(num(ref.x)), std::stof(num(ref.y)));
}

// Used for the start and for later returns. The prelude's commands are emitted before any of them
// runs, so the trace holds the full way in even when it breaks half way.
bool Monkey::enter(std::string& failure) {
    if (!cfg_.prelude.empty()) {
        for (const auto& c : cfg_.prelude) emit(c.text);
        if (runner_.run(cfg_.prelude, "monkey prelude") != 0) {
            failure = "the prelude did not run through";
            return false;
        }
    } else {
        emit("load " + quotedWord(cfg_.startScene));
        if (!rt_.loadScene(cfg_.startScene)) {
            failure = "scene '" + cfg_.startScene + "' could not be loaded";
            return false;
        }
        frame();
    }
    // A run at another window shape replays at that shape.
    const glm::vec2 w = screen().window;
    if (w != glm::vec2(1500.0f, 1000.0f))
        emit("resize " + std::to_string(int(w.x)) + " " + std::to_string(int(w.y)));
    awayFor_ = 0;
    return true;
}

// One roll from 0 to 99 picks the event, and the bounds are running sums: below 18 a tap, 18 to 41
// a button (24 in 100), 42 to 49 a hold. event_ is set before the first step so that a break can
// name it. An added or removed draw shifts everything that follows for a given seed. A host
// without setOffline skips the network draw, so it plays other events for the same seed.
void Monkey::randomEvent() {
    std::uniform_int_distribution<int> pick(0, 99);
    auto between = [&](int lo, int hi) { return std::uniform_int_distribution<int>(lo, hi)(rng_); };
    const bool network = bool(host_.setOffline);
    if (network && between(0, 39) == 0) {
        // The network comes and goes: the game carries on, then meets it.
        event_ = offline_ ? "back online" : "offline";
        setOffline(!offline_);
        frames(between(1, 60));
        return;
    }
    const int roll = pick(rng_);
    if (roll < 18) {
        const glm::vec2 p = randomPoint();
        event_ = "tap at " + num(p.x) + " " + num(p.y);
        press(p);
        release();
    } else if (roll < 42) {
        std::vector<Button*> buttons;
        for (Button* b : rt_.findAll<Button>())
            if (b->isActiveAndEnabled() && b->interactable) buttons.push_back(b);
        std::optional<glm::vec2> p;
        if (!buttons.empty()) {
            Button* b = buttons[std::size_t(between(0, int(buttons.size()) - 1))];
            // The name and the point are taken before the press, and b is not used after it, since
            // the frames that follow may destroy the button.
            event_ = "button " + b->object().path();
            p = refPointOf(b->object());
        }
        if (!p) {
            p = randomPoint();
            event_ = "tap at " + num(p->x) + " " + num(p->y);
        }
        press(*p);
        if (between(0, 3) == 0) frames(between(1, 20));
        release();
        if (network && between(0, 7) == 0) {
            // While what the button opened is loading (an advert, a popup, a scene).
            frames(between(0, 30));
            event_ += offline_ ? ", then back online" : ", then offline";
            setOffline(!offline_);
        }
    } else if (roll < 50) {
        const glm::vec2 p = randomPoint();
        const int n = between(5, 90);
        event_ = "hold at " + num(p.x) + " " + num(p.y) + " for " + std::to_string(n) + " frames";
        press(p);
        frames(n);
        release();
    } else if (roll < 60) {
        const glm::vec2 a = randomPoint(), b = randomPoint();
        const int steps = between(2, 25);
        event_ = "drag from " + num(a.x) + " " + num(a.y) + " to " + num(b.x) + " " + num(b.y);
        press(a);
        for (int i = 1; i <= steps; ++i) move(a + (b - a) * (float(i) / float(steps)));
        release();
    } else if (roll < 82) {
        // From something the physics can pick up to something that may take it.
        std::vector<SceneObject*> bodies;
        for (Collider* c : rt_.findAll<Collider>())
            if (c->isActiveAndEnabled()) bodies.push_back(&c->object());
        if (bodies.empty()) {
            event_ = "idle (no colliders)";
            frames(between(1, 10));
            return;
        }
        SceneObject* from = bodies[std::size_t(between(0, int(bodies.size()) - 1))];
        ObjectRef to;
        if (between(0, 9) < 7) to = bodies[std::size_t(between(0, int(bodies.size()) - 1))];
        // Drawn even when there is a target, because it also stands in when the target is gone or
        // has no finite point during the drag.
        const glm::vec2 fallback = randomPoint();
        const auto start = refPointOf(*from);
        if (!start) {
            event_ = "idle (no point for " + from->path() + ")";
            frames(1);
            return;
        }
        event_ = "drag " + from->path() + " to " +
                 (to ? to->path() : num(fallback.x) + " " + num(fallback.y));
        const int steps = between(4, 30);
        press(*start);
        for (int i = 1; i <= steps; ++i) {
            // The target may move on the way; it is read again every step.
            std::optional<glm::vec2> end =
                to ? refPointOf(*to) : std::optional<glm::vec2>(fallback);
            if (!end) end = fallback;
            // The fraction is applied to the line from the start to the target's present place.
            // With 4 steps from 0 to 100 the first two are 25 and 50; if the target then jumps to
            // 200, the third is 150 and the last lands on 200.
            move(*start + (*end - *start) * (float(i) / float(steps)));
        }
        if (between(0, 2) == 0) frames(between(1, 30));
        release();
    } else if (roll < 85) {
        event_ = "back";
        back();
    } else if (roll < 92) {
        const int n = between(10, 180);
        event_ = "idle for " + std::to_string(n) + " frames";
        frames(n);
    } else if (roll < 97) {
        const glm::vec2 a = randomPoint();
        event_ = "scribble from " + num(a.x) + " " + num(a.y);
        press(a);
        glm::vec2 p = a;
        for (int i = between(5, 40); i > 0; --i) {
            p += glm::vec2(float(between(-60, 60)), float(between(-60, 60)));
            move(p);
        }
        release();
    } else if (roll < 99 && host_.fingerDown) {
        otherFingers();
    } else {
        // A second press before the first is let go: another finger, or a bouncing mouse.
        const glm::vec2 a = randomPoint(), b = randomPoint();
        event_ = "press at " + num(a.x) + " " + num(a.y) + " then at " + num(b.x) + " " + num(b.y);
        press(a);
        press(b);
        release();
    }
}

// Called after a break and after a full run alike, but not when the first way in fails. A write
// error is reported and leaves the exit code as it is.
void Monkey::writeTrace() const {
    if (cfg_.tracePath.empty()) return;
    std::ofstream out(cfg_.tracePath);
    out << "# Random play, seed " << cfg_.seed << ": the commands it played.\n";
    for (const auto& l : trace_) out << l << "\n";
    if (!out) std::cerr << "monkey: cannot write the trace " << cfg_.tracePath << "\n";
}

int Monkey::run() {
    std::string failure;
    std::vector<std::string> recent;
    // event_ is the event that was being played, while recent holds up to eight finished ones
    // before it. A break before the first event shows index 0.
    auto report = [&](const std::string& reason) {
        std::cerr << "monkey: BREAK with seed " << cfg_.seed << " at frame " << frameIndex_
                  << ", event " << eventIndex_ << " (" << event_ << ")\n  " << reason << "\n";
        if (!recent.empty()) {
            std::cerr << "  the events before it:\n";
            for (const auto& r : recent) std::cerr << "    " << r << "\n";
        }
        writeTrace();
        if (!cfg_.tracePath.empty())
            std::cerr << "  the commands that lead there: " << cfg_.tracePath << "\n";
        return 3;
    };
    try {
        // Whatever the start-up wrote is checked too.
        check();
        if (!enter(failure)) {
            std::cerr << "monkey: " << failure << "\n";
            return 2;
        }
        // A fixed local clock, so that clock props show the same time on every run.
        char clock[32];
        std::snprintf(clock, sizeof clock, "%02d:%02d:00", int(rng_() % 24), int(rng_() % 60));
        // Emitted after the way in, so a replay sets the clock at the same point of the run.
        emit(std::string("clock ") + clock);
        ClockTime t;
        std::sscanf(clock, "%d:%d:%d", &t.hour, &t.minute, &t.second);
        rt_.time().setLocalClock(t);
        focus_ = cfg_.focusScene;
        if (focus_.empty() && !rt_.scenes().empty()) focus_ = rt_.scenes().back()->name();

        for (eventIndex_ = 1; eventIndex_ <= cfg_.events; ++eventIndex_) {
            // With returnAfter 40, forty events in a row may pass without the focus scene; the
            // 41st takes the way in first and then plays its own event.
            if (rt_.findScene(focus_)) {
                ++inFocus_;
                awayFor_ = 0;
            } else if (++awayFor_ > cfg_.returnAfter) {
                event_ = "back to " + focus_;
                ++returns_;
                // The way in may be blocked by what the play left on screen (a service's popup
                // over the room): that is no fault; play on and try again later.
                if (!enter(failure)) ++failedReturns_;
                awayFor_ = 0;
            }
            randomEvent();
            // Added once the event is over, so the note stands below its commands in the trace,
            // and an event that broke has none.
            trace_.push_back("# event " + std::to_string(eventIndex_) + ": " + event_);
            mix(rt_.objectCount());
            mix(hashText(rt_.activeSceneName()));
            std::string lost;
            rt_.forEachObject([&](SceneObject& o) {
                const glm::vec3 p = o.position();
                // Tested before the rounding, because llround has no defined result for NaN or
                // infinity.
                if (!finite(p)) {
                    if (lost.empty()) lost = o.path();
                    return;
                }
                // Positions enter the digest in thousandths, so smaller differences can go
                // unnoticed. x = 1.5 and y = 2 give 1500 xor (2000 << 21); negative values wrap to
                // large unsigned ones. z is tested for being finite but not mixed in.
                mix(uint64_t(std::llround(double(p.x) * 1000.0)) ^
                    (uint64_t(std::llround(double(p.y) * 1000.0)) << 21));
            });
            if (!lost.empty())
                throw Break{"object " + lost + " is at a position that is not finite"};
            recent.push_back("#" + std::to_string(eventIndex_) + " " + event_);
            if (recent.size() > 8) recent.erase(recent.begin());
        }
    } catch (const Break& b) {
        return report(b.reason);
    } catch (const std::exception& e) {
        return report(std::string("an exception escaped: ") + e.what());
    }
    char line[512];
    // snprintf cuts the line at 511 characters, so a very long scene name shortens the summary
    // instead of overrunning the buffer.
    std::snprintf(line, sizeof line,
                  "monkey: seed %llu, %d events (%d with %s loaded, %d returns, %d blocked), "
                  "%ld frames, "
                  "slowest frame %.1f ms, digest %016llx\n  scenes seen:",
                  static_cast<unsigned long long>(cfg_.seed), cfg_.events, inFocus_, focus_.c_str(),
                  returns_, failedReturns_, frameIndex_, slowest_ * 1000.0,
                  static_cast<unsigned long long>(digest_));
    writeTrace();
    std::cout << line;
    for (const auto& name : seen_) std::cout << " \"" << name << "\"";
    std::cout << "\n";
    return 0;
}

}  // namespace platform
