#include "platform/app/ScriptRunner.h"

#include <cmath>
#include <filesystem>
#include <fstream>
#include <iostream>

#include "platform/app/Dump.h"
#include "platform/core/Runtime.h"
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

SceneObject* ScriptRunner::resolve(const std::string& text) const {
    const ObjectPath p = splitObjectPath(text);
    for (Scene* s : rt_.scenes()) {
        if (!p.scene.empty() && s->name() != p.scene) continue;
        if (SceneObject* o = s->findPath(p.path)) return o;
    }
    return nullptr;
}

glm::vec2 ScriptRunner::screenPoint(const SceneObject& obj) const {
    if (Canvas* canvas = Canvas::rootOf(obj)) return objectToPx(obj, canvas->view()).apply({0, 0});
    const glm::vec3 p = obj.position();
    Camera* best = nullptr;
    for (Camera* c : rt_.findAll<Camera>()) {
        if (!c->isActiveAndEnabled()) continue;
        const glm::vec4 b = c->worldBounds();
        if (p.x < b.x || p.x > b.z || p.y < b.y || p.y > b.w) continue;
        if (!best || c->depth > best->depth) best = c;
    }
    if (!best) best = Camera::main();
    return best ? best->worldToScreen(p) : glm::vec2(0.0f);
}

void ScriptRunner::runFrames(int n) {
    for (int i = 0; i < n; ++i) host_.frame();
}

namespace {

float num(const std::string& s) {
    return std::stof(s);
}

std::string spriteNameOf(const SceneObject& o) {
    if (auto* img = o.getComponent<Image>()) return img->sprite ? img->sprite->name : "";
    if (auto* sr = o.getComponent<SpriteRenderer>()) return sr->sprite ? sr->sprite->name : "";
    return "";
}

}  // namespace

bool ScriptRunner::step(const ScriptCommand& c, std::string& failure, bool& fatal) {
    const auto& a = c.args;
    auto need = [&](const std::string& path) -> SceneObject* {
        SceneObject* o = resolve(path);
        if (!o) {
            failure = "no object at '" + path + "'";
            fatal = true;
        }
        return o;
    };
    const std::string& n = c.name;
    if (n == "wait") {
        const double seconds = num(a[0]);
        if (rt_.time().timeScale() <= 0.0f) {
            runFrames(int(std::ceil(seconds * 60.0 - 1e-6)));
        } else {
            // Game time stops when the time scale drops to 0 during the wait (the rest then counts
            // in frames) or under a full-screen advert (a minute of frames past the wait ends it),
            // so a script never spins.
            const double until = rt_.time().time() + seconds - 1e-6;
            const int frames = int(std::ceil(seconds * 60.0 - 1e-6));
            for (int n = 0; rt_.time().time() < until && n < frames + 3600; ++n) {
                if (rt_.time().timeScale() <= 0.0f && n >= frames) break;
                host_.frame();
            }
        }
    } else if (n == "frames") {
        runFrames(std::stoi(a[0]));
    } else if (n == "press" || n == "move") {
        const glm::vec2 px = screen().fromReference({num(a[0]), num(a[1])});
        (n == "press" ? host_.press : host_.move)(px);
        host_.frame();
    } else if (n == "release") {
        host_.release();
        host_.frame();
    } else if (n == "press-world" || n == "move-world") {
        Camera* cam = Camera::main();
        if (!cam) {
            failure = "no camera to convert world positions";
            fatal = true;
            return false;
        }
        const glm::vec2 px = cam->worldToScreen({num(a[0]), num(a[1]), 0.0f});
        (n == "press-world" ? host_.press : host_.move)(px);
        host_.frame();
    } else if (n == "tap" || n == "click") {
        SceneObject* o = need(a[0]);
        if (!o) return false;
        host_.press(screenPoint(*o));
        host_.frame();
        host_.release();
        host_.frame();
    } else if (n == "drag") {
        SceneObject* from = need(a[0]);
        SceneObject* to = from ? need(a[1]) : nullptr;
        if (!to) return false;
        const int steps = a.size() > 2 ? std::max(1, std::stoi(a[2])) : 20;
        const glm::vec2 p0 = screenPoint(*from);
        host_.press(p0);
        host_.frame();
        for (int i = 1; i <= steps; ++i) {
            // The target may move while we drag (it is re-read every step).
            SceneObject* target = resolve(a[1]);
            const glm::vec2 p1 = target ? screenPoint(*target) : p0;
            host_.move(p0 + (p1 - p0) * (float(i) / float(steps)));
            host_.frame();
        }
        host_.release();
        host_.frame();
    } else if (n == "back") {
        host_.back();
        host_.frame();
    } else if (n == "load") {
        if (!rt_.loadScene(a[0])) {
            failure = "scene '" + a[0] + "' could not be loaded";
            fatal = true;
            return false;
        }
        host_.frame();
    } else if (n == "set-setting") {
        rt_.settings().setInt(a[0], std::stoi(a[1]));
    } else if (n == "clock") {
        ClockTime t;
        std::sscanf(a[0].c_str(), "%d:%d:%d", &t.hour, &t.minute, &t.second);
        rt_.time().setLocalClock(t);
    } else if (n == "offline") {
        if (host_.setOffline) host_.setOffline(a[0] == "on");
    } else if (n == "screenshot" || n == "dump") {
        const std::filesystem::path out = std::filesystem::path(outDir_) / a[0];
        std::error_code ec;
        if (out.has_parent_path()) std::filesystem::create_directories(out.parent_path(), ec);
        if (n == "screenshot") {
            if (!host_.screenshot || !host_.screenshot(out.string())) {
                failure = "screenshot " + out.string() + " failed";
                fatal = true;
                return false;
            }
        } else {
            Json d = dumpRuntime(rt_);
            if (host_.dumpExtras) host_.dumpExtras(d);
            std::ofstream f(out);
            f << d.dump(1) << "\n";
            if (!f) {
                failure = "cannot write " + out.string();
                fatal = true;
                return false;
            }
        }
    } else if (n == "expect") {
        const std::string& kind = a[0];
        if (kind == "log" || kind == "no-log") {
            const bool has = rt_.log().contains(a[1]);
            if (has != (kind == "log"))
                failure = kind == "log" ? "no log line \"" + a[1] + "\""
                                        : "log line \"" + a[1] + "\" was written";
        } else if (kind == "event") {
            if (!host_.eventSent || !host_.eventSent(a[1], a[2], a[3]))
                failure = "no analytics event " + a[1] + " with " + a[2] + " = \"" + a[3] + "\"";
        } else if (kind == "setting") {
            const int32_t v = rt_.settings().getInt(a[1]);
            if (v != std::stoi(a[2])) failure = "setting " + a[1] + " is " + std::to_string(v);
        } else if (kind == "sound") {
            const bool playing = host_.soundPlaying && host_.soundPlaying(a[1]);
            if (playing != (a[2] == "playing"))
                failure = "sound " + a[1] + (playing ? " is playing" : " is not playing");
        } else if (kind == "scene") {
            const bool loaded = rt_.findScene(a[1]) != nullptr;
            if (loaded != (a[2] == "loaded"))
                failure = "scene " + a[1] + (loaded ? " is loaded" : " is not loaded");
        } else {
            SceneObject* o = need(a[1]);
            if (!o) return false;
            if (kind == "active") {
                const bool want = a[2] == "true";
                if (o->activeInHierarchy() != want)
                    failure = a[1] + " is " + (o->activeInHierarchy() ? "active" : "inactive");
            } else if (kind == "text") {
                auto* t = o->getComponent<Text>();
                const std::string got = t ? t->text : "<no text>";
                if (got != a[2]) failure = a[1] + " shows \"" + got + "\"";
            } else if (kind == "sprite") {
                const std::string got = spriteNameOf(*o);
                if (got != a[2]) failure = a[1] + " shows sprite '" + got + "'";
            } else if (kind == "position") {
                const float tol = a.size() > 4 ? num(a[4]) : 0.01f;
                const glm::vec3 p = o->position();
                if (std::abs(p.x - num(a[2])) > tol || std::abs(p.y - num(a[3])) > tol)
                    failure =
                        a[1] + " is at (" + std::to_string(p.x) + ", " + std::to_string(p.y) + ")";
            } else if (kind == "parent") {
                SceneObject* want = need(a[2]);
                if (!want) return false;
                if (o->parent() != want)
                    failure = a[1] + "'s parent is " +
                              (o->parent() ? o->parent()->path() : std::string("none"));
            } else if (kind == "sibling") {
                if (o->siblingIndex() != std::stoi(a[2]))
                    failure = a[1] + " is at sibling index " + std::to_string(o->siblingIndex());
            }
        }
    }
    return failure.empty();
}

int ScriptRunner::run(const std::vector<ScriptCommand>& commands, const std::string& label) {
    int expectations = 0;
    for (const auto& c : commands) {
        std::string failure;
        bool fatal = false;
        bool ok = false;
        try {
            ok = step(c, failure, fatal);
        } catch (const std::exception& e) {
            failure = std::string("command failed: ") + e.what();
            fatal = true;
        }
        if (!ok) {
            std::cerr << label << ":" << c.line << ": " << (fatal ? "" : "expectation failed: ")
                      << failure << "\n    " << c.text << "\n";
            std::cout << "script: " << expectations << " passed, 1 failed\n";
            return fatal ? 2 : 1;
        }
        if (c.name == "expect") ++expectations;
    }
    std::cout << "script: " << expectations << " passed, 0 failed\n";
    return 0;
}

}  // namespace platform
