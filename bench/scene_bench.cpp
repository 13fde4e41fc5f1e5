// One scene as the game runs it (the app's own runtime and backends, headless, software drawing
// through SDL's framebuffer path), frame by frame:
//   rest     one frame without drawing (physics ticks and every hook), nothing moving;
//   falling  the same with 30 items dropped from the top of the room, dropped again every 30
//            frames so that they never all land;
//   draw     one frame with drawing, at rest.
// Baselines from the same process: the same app over an empty scene (a frame with nothing in
// it, with and without drawing), a plain SDL2 loop drawing the same images at the same places
// as the scene's drawn frame (PlainReplay.h; its frames take turns with our drawn ones), and
// raw Box2D stepping the same bodies (every solid collider of the scene as a fixture of its
// body's type; triggers kept out of Box2D as ours are, in a box tree queried against the world
// and each other after every step) at rest and with the same 30 falling, and our physics tick
// alone on the scene's world.
//
// Usage: scene_bench SCENE [--over HOST] [--game N] [--frames N] [--warmup N]; scene_bench --list
// Writes one JSON object to stdout. A mini-game is started from HOST's game panel as a player
// picks it (game number N), or loaded over HOST when HOST has no panel.
//
// The raw baseline is one of two places outside platform/physics/box2d/ that include Box2D: it
// has to call it directly.
#include <SDL.h>
#include <box2d/box2d.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <iostream>
#include <set>
#include <string>
#include <vector>

#include "game/GameKinds.h"
#include "game/GameStart.h"
#include "game/minigames/MiniGameFrame.h"
#include "game/minigames/MiniGameSelection.h"
#include "game/sandbox/GroundDetect.h"
#include "platform/app/App.h"
#include "platform/core/Runtime.h"
#include "platform/physics/Collider.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/physics/Rigidbody.h"
#include "platform/render/Renderer.h"
#include "bench/PlainReplay.h"

using namespace platform;
namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;

namespace {

constexpr float kFrame = 1.0f / 60.0f;
constexpr int kFalling = 30, kRelift = 30;

struct Samples {
    std::vector<double> us;  // microseconds
    Json summary() const {
        if (us.empty()) return Json{{"n", 0}};
        std::vector<double> s = us;
        std::sort(s.begin(), s.end());
        auto at = [&](double q) {
            const std::size_t i =
                std::min(s.size() - 1, std::size_t(q * double(s.size() - 1) + 0.5));
            return s[i];
        };
        double sum = 0;
        for (double v : s) sum += v;
        return Json{{"n", s.size()},
                    {"median_us", at(0.5)},
                    {"p99_us", at(0.99)},
                    {"mean_us", sum / double(s.size())},
                    {"max_us", s.back()}};
    }
};

std::set<std::string> loadedNames(Runtime& rt) {
    std::set<std::string> out;
    for (Scene* s : rt.scenes()) out.insert(s->name());
    return out;
}

// ---- the falling items ------------------------------------------------------------------------

struct Dropper {
    std::vector<ObjectRef> items;
    int made = 0;  // plain boxes made because the scene had too few items of its own

    void pick(Runtime& rt) {
        items.clear();
        for (auto* g : rt.findAll<game::GroundDetect>())
            if (!g->characterCheck && g->object().activeInHierarchy() &&
                g->object().getComponent<Rigidbody>() && items.size() < std::size_t(kFalling))
                items.emplace_back(&g->object());
        // A scene without enough draggable items (menu, loading screen, some games) gets plain
        // 0.6 x 0.6 boxes, so that every scene drops the same number.
        while (items.size() < std::size_t(kFalling)) {
            SceneObject& o = rt.createObject("Bench Box " + std::to_string(made++));
            auto* rb = o.addComponent<Rigidbody>();
            rb->setBodyType(BodyType::Dynamic);
            o.addComponent<BoxCollider>()->setSize({0.6f, 0.6f});
            items.emplace_back(&o);
        }
    }

    static glm::vec2 spot(std::size_t i) { return {-6.5f + 0.45f * float(i), 4.5f}; }

    void lift() {
        for (std::size_t i = 0; i < items.size(); ++i) {
            SceneObject* o = items[i].get();
            if (!o) continue;
            o->setPosition(glm::vec3(spot(i), 0.0f));
            if (auto* g = o->getComponent<game::GroundDetect>()) g->isGrounded = false;
            if (auto* rb = o->getComponent<Rigidbody>()) {
                rb->setBodyType(BodyType::Dynamic);
                rb->setGravityScale(1.0f);
                rb->setVelocity({0.0f, 0.0f});
            }
            if (auto* box = o->getComponent<BoxCollider>()) box->setTrigger(false);
        }
    }
};

// ---- raw Box2D over the same bodies -----------------------------------------------------------

struct RawWorld {
    b2World world{b2Vec2(0.0f, -9.81f)};
    std::vector<b2Body*> lifted;
    std::vector<b2AABB> triggers;
    b2DynamicTree tree;
    int bodies = 0, sensors = 0;
    long overlaps = 0;

    // Every trigger against the solid fixtures and the other triggers, by their boxes.
    void overlapPass() {
        struct Solid : b2QueryCallback {
            long n = 0;
            bool ReportFixture(b2Fixture*) override {
                ++n;
                return true;
            }
        } solid;
        struct Other {
            long n = 0;
            bool QueryCallback(int32) {
                ++n;
                return true;
            }
        } other;
        for (const b2AABB& a : triggers) {
            world.QueryAABB(&solid, a);
            tree.Query(&other, a);
        }
        overlaps += solid.n + other.n - long(triggers.size());
    }

    // Every active collider of the scene as one body; `drop` marks the 30 that fall.
    RawWorld(Runtime& rt, const std::vector<ObjectRef>* drop) {
        std::set<const SceneObject*> dropping;
        if (drop)
            for (const auto& r : *drop)
                if (SceneObject* o = r.get()) dropping.insert(o);
        for (Collider* c : rt.findAll<Collider>()) {
            if (!c->isActiveAndEnabled()) continue;
            Rigidbody* rb = c->attachedBody();
            if (rb && (!rb->simulated || !rb->isActiveAndEnabled())) continue;
            const bool falls = dropping.count(&c->object()) > 0;
            const OrientedBox box = c->worldBox();
            b2BodyDef d;
            d.type = falls                                 ? b2_dynamicBody
                     : !rb                                 ? b2_staticBody
                     : rb->bodyType == BodyType::Dynamic   ? b2_dynamicBody
                     : rb->bodyType == BodyType::Kinematic ? b2_kinematicBody
                                                           : b2_staticBody;
            d.position.Set(box.centre.x, box.centre.y);
            d.angle = std::atan2(box.axisX.y, box.axisX.x);
            d.gravityScale = falls || !rb ? 1.0f : rb->gravityScale;
            b2PolygonShape shape;
            shape.SetAsBox(std::max(box.half.x, 0.005f), std::max(box.half.y, 0.005f));
            if (!falls && c->isTrigger()) {
                // Triggers stay out of Box2D, as ours do: a tree of boxes queried after each step.
                b2AABB box2;
                shape.ComputeAABB(&box2, b2Transform(d.position, b2Rot(d.angle)), 0);
                triggers.push_back(box2);
                tree.CreateProxy(box2, nullptr);
                ++sensors;
                continue;
            }
            b2FixtureDef f;
            f.shape = &shape;
            f.density = 1.0f;
            f.friction = 0.4f;
            b2Body* body = world.CreateBody(&d);
            body->CreateFixture(&f);
            ++bodies;
            if (falls) lifted.push_back(body);
        }
    }

    void lift() {
        for (std::size_t i = 0; i < lifted.size(); ++i) {
            const glm::vec2 p = Dropper::spot(i);
            lifted[i]->SetTransform(b2Vec2(p.x, p.y), 0.0f);
            lifted[i]->SetLinearVelocity(b2Vec2(0.0f, 0.0f));
            lifted[i]->SetAngularVelocity(0.0f);
            lifted[i]->SetAwake(true);
        }
    }

    // One step per sample, with the drop repeated as often as the scene's frames repeat it.
    Samples run(int warmup, int steps, float dt, int reliftSteps) {
        Samples out;
        lift();
        for (int i = 0; i < warmup + steps; ++i) {
            if (reliftSteps > 0 && i % reliftSteps == 0) lift();
            const auto t0 = Clock::now();
            world.Step(dt, 8, 3);
            overlapPass();
            const auto t1 = Clock::now();
            if (i >= warmup)
                out.us.push_back(std::chrono::duration<double, std::micro>(t1 - t0).count());
        }
        return out;
    }
};

// ---- the scene --------------------------------------------------------------------------------

struct Options {
    std::string scene, over;
    int game = 0;
    int frames = 600, warmup = 120;
};

struct Case {
    Options opt;
    std::unique_ptr<AppInstance> app;
    std::set<std::string> expected;  // the scenes loaded while measuring
    int restarts = 0;
    std::string dataDir;

    Runtime& rt() { return app->runtime(); }

    bool open() {
        char tmpl[] = "/tmp/scene_bench.XXXXXX";
        if (!mkdtemp(tmpl)) return false;
        dataDir = tmpl;
        AppOptions ao;
        ao.headless = true;
        ao.draw = true;
        ao.freshData = true;
        ao.dataDir = dataDir;
        ao.scene = opt.over.empty() ? opt.scene : opt.over;
        static GameSetup setup = [] {
            GameSetup s;
            s.firstScene = "0.LoadingScene";
            s.registerKinds = game::registerGameKinds;
            s.onStart = game::startGame;
            return s;
        }();
        app = std::make_unique<AppInstance>(ao, setup);
        if (!app->start()) return false;
        app->renderer()->setDrawEveryFrame(false);
        for (int i = 0; i < 30; ++i) app->frame(kFrame);
        if (!opt.over.empty()) {
            auto panels = rt().findAll<game::MiniGameSelection>(true);
            if (!panels.empty() && opt.game > 0) {
                panels.front()->LoadSelectedGame(opt.game);
            } else {
                rt().loadScene(opt.scene, LoadMode::Additive);
            }
            for (int i = 0; i < 120 && !rt().findScene(opt.scene); ++i) app->frame(kFrame);
            if (!rt().findScene(opt.scene)) {
                std::cerr << opt.scene << " did not load over " << opt.over << "\n";
                return false;
            }
            for (int i = 0; i < 90; ++i) app->frame(kFrame);  // the host's delayed switch too
        }
        expected = loadedNames(rt());
        return true;
    }

    // A scene whose own flow moves on (the loading screen loads the menu after its bar fills; a
    // game ends) is put back as it was; that frame is not counted.
    bool restoreIfMoved() {
        if (loadedNames(rt()) == expected) return false;
        ++restarts;
        app.reset();
        fs::remove_all(dataDir);
        open();
        return true;
    }

    // `whole`: every drawn frame redrawn in full; else as in play (only what changed is redrawn,
    // a frame equal to the last is not drawn), and `redrawn` sums the share of pixels redrawn.
    // `between` runs after each counted frame, outside its timing.
    Samples frames(bool draw, Dropper* dropper, bool whole = true, double* redrawn = nullptr,
                   const std::function<void()>& between = {}) {
        Samples out;
        if (dropper) {
            dropper->pick(rt());
            dropper->lift();
        }
        app->renderer()->setDrawEveryFrame(draw);
        int counted = 0, i = 0;
        while (counted < opt.frames) {
            if (dropper && i % kRelift == 0) dropper->lift();
            // A drawn frame is drawn in full: a frame equal to the last shown one would not be.
            if (draw && whole) app->renderer()->invalidate();
            const auto t0 = Clock::now();
            app->frame(kFrame);
            const auto t1 = Clock::now();
            ++i;
            if (restoreIfMoved()) {
                app->renderer()->setDrawEveryFrame(draw);
                if (dropper) {
                    dropper->pick(rt());
                    dropper->lift();
                }
                i = 0;
                continue;
            }
            if (i <= opt.warmup) continue;
            if (redrawn && app->renderer()->presentedLastFrame())
                *redrawn += double(app->renderer()->lastRedrawnPixels()) / (1500.0 * 1000.0);
            out.us.push_back(std::chrono::duration<double, std::micro>(t1 - t0).count());
            ++counted;
            if (between) between();
        }
        app->renderer()->setDrawEveryFrame(false);
        return out;
    }

    // Our physics tick alone (sync, step, overlaps, events and their hooks) on the scene's world.
    Samples physicsTicks(Dropper* dropper, int reliftTicks) {
        Samples out;
        PhysicsWorld* world = rt().subsystem<PhysicsWorld>();
        if (!world) return out;
        const float dt = rt().time().fixedDeltaTime();
        if (dropper) dropper->lift();
        for (int i = 0; i < opt.warmup + opt.frames; ++i) {
            if (dropper && i % reliftTicks == 0) dropper->lift();
            const auto t0 = Clock::now();
            world->physicsStep(rt(), dt);
            const auto t1 = Clock::now();
            if (i >= opt.warmup)
                out.us.push_back(std::chrono::duration<double, std::micro>(t1 - t0).count());
        }
        return out;
    }

    Json counts() {
        Json j;
        int objects = 0, components = 0;
        rt().forEachObject(
            [&](SceneObject& o) {
                ++objects;
                components += int(o.components().size());
            },
            true);
        int bodies = 0, sleeping = 0, colliders = 0, triggers = 0;
        for (Rigidbody* rb : rt().findAll<Rigidbody>())
            if (rb->isActiveAndEnabled()) {
                ++bodies;
                sleeping += rb->isSleeping() ? 1 : 0;
            }
        for (Collider* c : rt().findAll<Collider>())
            if (c->isActiveAndEnabled()) {
                ++colliders;
                triggers += c->isTrigger() ? 1 : 0;
            }
        j["objects"] = objects;
        j["components"] = components;
        j["bodies"] = bodies;
        j["sleeping_bodies"] = sleeping;
        j["colliders"] = colliders;
        j["triggers"] = triggers;
        j["draw_calls"] = app->renderer()->lastDrawCount();
        return j;
    }
};

bool parse(int argc, char** argv, Options& o) {
    if (argc < 2) return false;
    o.scene = argv[1];
    for (int i = 2; i < argc; ++i) {
        const std::string a = argv[i];
        if (i + 1 >= argc) return false;
        const std::string v = argv[++i];
        if (a == "--over")
            o.over = v;
        else if (a == "--game")
            o.game = std::atoi(v.c_str());
        else if (a == "--frames")
            o.frames = std::max(1, std::atoi(v.c_str()));
        else if (a == "--warmup")
            o.warmup = std::max(0, std::atoi(v.c_str()));
        else
            return false;
    }
    return true;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc == 2 && std::string(argv[1]) == "--list") {
        // The mini-games by number, as the game panel starts them.
        Json games = Json::object();
        for (int n = 1; n <= 6; ++n)
            if (std::string name = game::gameSceneName(n); !name.empty())
                games[std::to_string(n)] = name;
        std::cout << Json{{"games", games}}.dump() << "\n";
        return 0;
    }
    Options opt;
    if (!parse(argc, argv, opt)) {
        std::cerr
            << "usage: scene_bench SCENE [--over HOST] [--game N] [--frames N] [--warmup N]\n";
        return 2;
    }
    setenv("SDL_VIDEODRIVER", "dummy", 0);
    setenv("SDL_AUDIODRIVER", "dummy", 0);
    setenv("SDL_FRAMEBUFFER_ACCELERATION", "0", 1);

    Case c;
    c.opt = opt;
    if (!c.open()) {
        std::cerr << "scene " << opt.scene << " did not open\n";
        return 1;
    }
    Json out;
    out["scene"] = opt.scene;
    out["over"] = opt.over;
    out["frames"] = opt.frames;
    out["warmup"] = opt.warmup;

    // The scene at rest, then falling, then drawn.
    const auto ticks0 = c.rt().time().frameCount();
    const double phys0 = c.rt().time().time();
    out["rest"] = c.frames(false, nullptr).summary();
    const double ticksPerFrame = (c.rt().time().time() - phys0) /
                                 double(c.rt().time().frameCount() - ticks0) /
                                 double(c.rt().time().fixedDeltaTime());
    out["physics_ticks_per_frame"] = ticksPerFrame;
    out["counts"] = c.counts();
    {
        RawWorld raw(c.rt(), nullptr);
        out["raw_rest"] =
            raw.run(opt.warmup, opt.frames, c.rt().time().fixedDeltaTime(), 0).summary();
        out["raw_bodies"] = raw.bodies;
        out["raw_sensors"] = raw.sensors;
    }
    out["ours_physics_rest"] = c.physicsTicks(nullptr, 0).summary();
    {
        // Our full redraws and the same images at the same places through a plain SDL2 loop
        // (PlainReplay.h) take turns frame by frame, so that the machine's load falls on both
        // alike. The plain loop is built from our first counted frame.
        std::unique_ptr<bench::PlainReplay> plain;
        Samples ps;
        auto plainTurn = [&] {
            if (!plain) {
                plain = std::make_unique<bench::PlainReplay>(c.app->renderer()->shownFrame(), 1500,
                                                             1000);
                for (int i = 0; i < opt.warmup; ++i) plain->frame();
            }
            const auto t0 = Clock::now();
            plain->frame();
            const auto t1 = Clock::now();
            ps.us.push_back(std::chrono::duration<double, std::micro>(t1 - t0).count());
        };
        out["draw"] = c.frames(true, nullptr, true, nullptr, plainTurn).summary();
        out["plain_draw"] = ps.summary();
    }
    out["counts"]["draw_calls"] = c.app->renderer()->lastDrawCount();
    {
        // As in play: only the parts that changed since the last frame are drawn again.
        double redrawn = 0.0;
        out["draw_in_play"] = c.frames(true, nullptr, false, &redrawn).summary();
        out["draw_in_play"]["redrawn_share"] = redrawn / double(std::max(1, opt.frames));
    }

    Dropper dropper;
    out["falling"] = c.frames(false, &dropper).summary();
    out["dropped_boxes_made"] = dropper.made;
    {
        // 30 frames of 1/60 s hold 25 ticks of 1/50 s.
        const int reliftTicks = std::max(1, int(std::lround(kRelift * ticksPerFrame)));
        dropper.lift();
        RawWorld raw(c.rt(), &dropper.items);
        out["raw_falling"] =
            raw.run(opt.warmup, opt.frames, c.rt().time().fixedDeltaTime(), reliftTicks).summary();
        out["ours_physics_falling"] = c.physicsTicks(&dropper, reliftTicks).summary();
    }
    out["restarts"] = c.restarts;

    // Baselines: the same app over an empty scene.
    c.rt().loadSceneFromJson("Bench Empty", Json{{"objects", Json::array()}}, LoadMode::Single);
    c.expected = loadedNames(c.rt());
    out["empty_rest"] = c.frames(false, nullptr).summary();
    out["empty_draw"] = c.frames(true, nullptr).summary();

    std::cout << out.dump(1) << "\n";
    c.app.reset();
    fs::remove_all(c.dataDir);
    return 0;
}
