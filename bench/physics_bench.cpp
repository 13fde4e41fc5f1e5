// The physics layer against raw Box2D on the same scene, in the same run: 200 dynamic 0.5 x 0.5
// boxes falling onto a ground from random heights among 100 resting trigger boxes, 3,000 steps
// of 0.02 s. Reported: our time / raw time (counter "ratio"). And the idle room: 300 resting
// trigger items, our overlap pass per physics tick.
//
// The raw baseline is the one place outside platform/physics/box2d/ that includes Box2D: it has
// to call it directly.
#include <benchmark/benchmark.h>
#include <box2d/box2d.h>

#include <chrono>
#include <random>
#include <vector>

#include "platform/core/Runtime.h"
#include "platform/physics/Collider.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/physics/Rigidbody.h"

using namespace platform;

namespace {

constexpr int kFalling = 200, kTriggers = 100, kSteps = 3000;
constexpr float kDt = 0.02f;

struct Placement {
    std::vector<glm::vec2> falling, triggers;
};

Placement placement() {
    std::mt19937 rng(42);
    std::uniform_real_distribution<float> x(-15.0f, 15.0f), y(1.0f, 30.0f);
    Placement p;
    for (int i = 0; i < kFalling; ++i) p.falling.push_back({x(rng), y(rng)});
    for (int i = 0; i < kTriggers; ++i) p.triggers.push_back({-15.0f + 0.3f * float(i), -0.75f});
    return p;
}

double runRaw(const Placement& p) {
    b2World world(b2Vec2(0.0f, -9.81f));
    b2BodyDef gd;
    gd.position.Set(0.0f, -1.5f);
    b2PolygonShape groundBox;
    groundBox.SetAsBox(20.0f, 0.5f);
    world.CreateBody(&gd)->CreateFixture(&groundBox, 0.0f);
    b2PolygonShape small;
    small.SetAsBox(0.25f, 0.25f);
    for (glm::vec2 t : p.triggers) {
        b2BodyDef d;
        d.type = b2_kinematicBody;
        d.position.Set(t.x, t.y);
        b2FixtureDef f;
        f.shape = &small;
        f.isSensor = true;
        world.CreateBody(&d)->CreateFixture(&f);
    }
    for (glm::vec2 b : p.falling) {
        b2BodyDef d;
        d.type = b2_dynamicBody;
        d.position.Set(b.x, b.y);
        b2FixtureDef f;
        f.shape = &small;
        f.density = 1.0f;
        f.friction = 0.4f;
        world.CreateBody(&d)->CreateFixture(&f);
    }
    const auto t0 = std::chrono::steady_clock::now();
    for (int i = 0; i < kSteps; ++i) world.Step(kDt, 8, 3);
    const auto t1 = std::chrono::steady_clock::now();
    return std::chrono::duration<double>(t1 - t0).count();
}

SceneObject& addBox(Runtime& rt, glm::vec2 pos, glm::vec2 size, BodyType type, bool withBody,
                    bool trigger) {
    SceneObject& o = rt.createObject("Box");
    o.setPosition(glm::vec3(pos, 0.0f));
    if (withBody) o.addComponent<Rigidbody>()->setBodyType(type);
    auto* c = o.addComponent<BoxCollider>();
    c->setSize(size);
    c->setTrigger(trigger);
    return o;
}

struct Stages {
    double sync = 0, step = 0, overlaps = 0, events = 0;
};

// Our layer's four stages each step; with `stages`, each is timed apart (in a run of its own: the
// clock readings are not free, and the total is timed like the raw side's, without them).
double runOurs(const Placement& p, std::size_t* overlapsSeen, Stages* stages) {
    Runtime rt;
    rt.createScene("Bench");
    PhysicsWorld& world = PhysicsWorld::of(rt);
    addBox(rt, {0.0f, -1.5f}, {40.0f, 1.0f}, BodyType::Static, false, false);
    for (glm::vec2 t : p.triggers) addBox(rt, t, {0.5f, 0.5f}, BodyType::Kinematic, true, true);
    for (glm::vec2 b : p.falling) addBox(rt, b, {0.5f, 0.5f}, BodyType::Dynamic, true, false);
    std::size_t seen = 0;
    const auto t0 = std::chrono::steady_clock::now();
    using Clock = std::chrono::steady_clock;
    auto secs = [](Clock::time_point a, Clock::time_point b) {
        return std::chrono::duration<double>(b - a).count();
    };
    for (int i = 0; i < kSteps; ++i) {
        if (!stages) {
            world.syncTransforms();
            world.stepBodies(kDt);
            world.computeOverlaps();
            world.dispatchEvents();
            seen += world.overlapCount();
            continue;
        }
        const auto a = Clock::now();
        world.syncTransforms();
        const auto b = Clock::now();
        world.stepBodies(kDt);
        const auto c = Clock::now();
        world.computeOverlaps();
        const auto d = Clock::now();
        world.dispatchEvents();
        const auto e = Clock::now();
        stages->sync += secs(a, b);
        stages->step += secs(b, c);
        stages->overlaps += secs(c, d);
        stages->events += secs(d, e);
        seen += world.overlapCount();
    }
    const auto t1 = std::chrono::steady_clock::now();
    *overlapsSeen = seen;
    return std::chrono::duration<double>(t1 - t0).count();
}

void BM_FallingBoxesOursOverRaw(benchmark::State& state) {
    const Placement p = placement();
    double raw = 0, ours = 0;
    std::size_t overlaps = 0;
    Stages st;
    int n = 0;
    for (auto _ : state) {
        // Alternate the order so neither side always runs on a warm cache.
        if (n % 2 == 0) {
            raw += runRaw(p);
            ours += runOurs(p, &overlaps, nullptr);
        } else {
            ours += runOurs(p, &overlaps, nullptr);
            raw += runRaw(p);
        }
        std::size_t again = 0;
        runOurs(p, &again, &st);
        ++n;
    }
    state.counters["raw_ms"] = raw / n * 1e3;
    state.counters["ours_ms"] = ours / n * 1e3;
    state.counters["ratio"] = ours / raw;
    state.counters["overlap_ticks"] = double(overlaps);
    state.counters["sync_ms"] = st.sync / n * 1e3;
    state.counters["step_ms"] = st.step / n * 1e3;
    state.counters["overlaps_ms"] = st.overlaps / n * 1e3;
    state.counters["events_ms"] = st.events / n * 1e3;
}
BENCHMARK(BM_FallingBoxesOursOverRaw)->Iterations(5)->Unit(benchmark::kMillisecond)->UseRealTime();

// 300 items resting in a room (kinematic trigger bodies, some touching their neighbours) over a
// floor: nothing moves, so each tick only confirms the known overlaps and raises their stays.
struct IdleRoom {
    Runtime rt;
    PhysicsWorld* world;
    IdleRoom() {
        rt.createScene("Idle");
        world = &PhysicsWorld::of(rt);
        addBox(rt, {0.0f, -4.5f}, {15.0f, 1.0f}, BodyType::Static, false, false);
        for (int i = 0; i < 300; ++i) {
            const glm::vec2 pos{-7.0f + 0.7f * float(i % 20), -3.7f + 0.5f * float(i / 20)};
            addBox(rt, pos, {0.6f, 0.6f}, BodyType::Kinematic, true, true);
        }
        for (int i = 0; i < 5; ++i) world->physicsStep(rt, kDt);
    }
};

void BM_IdleOverlapPass(benchmark::State& state) {
    IdleRoom room;
    for (auto _ : state) {
        room.world->computeOverlaps();
        room.world->dispatchEvents();
    }
    state.counters["pairs"] = double(room.world->overlapCount());
}
BENCHMARK(BM_IdleOverlapPass)->Unit(benchmark::kMicrosecond);

void BM_IdlePhysicsTick(benchmark::State& state) {
    IdleRoom room;
    for (auto _ : state) room.world->physicsStep(room.rt, kDt);
}
BENCHMARK(BM_IdlePhysicsTick)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
