// One frame of the nursery (physics ticks and frame ticks, tweens and routines; no drawing),
// with everything resting and with 30 items falling at once. The empty runtime's frame is the
// baseline of the same run; the counters give each case as a share of a 16.7 ms frame.
#include <benchmark/benchmark.h>

#include <vector>

#include "game/GameKinds.h"
#include "game/sandbox/GroundDetect.h"
#include "platform/app/EngineKinds.h"
#include "platform/core/Runtime.h"
#include "platform/input/Input.h"
#include "platform/physics/Collider.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/physics/Rigidbody.h"
#include "platform/render/Screen.h"
#include "platform/tween/Tweens.h"

using namespace platform;

namespace {

constexpr float kFrame = 1.0f / 60.0f;
constexpr double kBudgetSeconds = 16.7e-3;

void setUp(Runtime& rt) {
    rt.log().setSink([](const LogLine&) {});
    screen().setWindow({1500, 1000});
    registerEngineKinds(rt.registry());
    game::registerGameKinds(rt.registry());
    Input::of(rt);
    PhysicsWorld::of(rt);
    Tweens::of(rt);
}

void report(benchmark::State& state) {
    // Seconds per frame over the budget, in per cent.
    state.counters["budget_share_pct"] =
        benchmark::Counter(double(state.iterations()) * kBudgetSeconds / 100.0,
                           benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}

void BM_EmptyRuntimeFrame(benchmark::State& state) {
    Runtime rt;
    setUp(rt);
    rt.createScene("Empty");
    rt.frame(kFrame);
    for (auto _ : state) rt.frame(kFrame);
    report(state);
}

// The nursery loaded and settled; false, with the benchmark skipped, when it did not load.
bool settledNursery(Runtime& rt, benchmark::State& state) {
    setUp(rt);
    if (!rt.loadScene("4.Nursery")) {
        state.SkipWithError("4.Nursery did not load");
        return false;
    }
    rt.runFrames(30, kFrame);
    return true;
}

void BM_NurseryResting(benchmark::State& state) {
    Runtime rt;
    if (!settledNursery(rt, state)) return;
    for (auto _ : state) rt.frame(kFrame);
    report(state);
}

// 30 items lifted above the floor and let go; lifted again before they all land.
void BM_Nursery30Falling(benchmark::State& state) {
    Runtime rt;
    if (!settledNursery(rt, state)) return;
    std::vector<game::GroundDetect*> falling;
    for (auto* g : rt.findAll<game::GroundDetect>())
        if (!g->characterCheck && falling.size() < 30) falling.push_back(g);
    auto lift = [&] {
        float x = -6.5f;
        for (auto* g : falling) {
            SceneObject& o = g->object();
            o.setPosition({x, 4.5f, 0.0f});
            x += 0.45f;
            g->isGrounded = false;
            if (auto* rb = o.getComponent<Rigidbody>()) {
                rb->setBodyType(BodyType::Dynamic);
                rb->setGravityScale(1.0f);
                rb->setVelocity({0.0f, 0.0f});
            }
            if (auto* box = o.getComponent<BoxCollider>()) box->setTrigger(false);
        }
    };
    lift();
    int n = 0;
    for (auto _ : state) {
        if (++n % 30 == 0) {
            state.PauseTiming();
            lift();
            state.ResumeTiming();
        }
        rt.frame(kFrame);
    }
    report(state);
}

}  // namespace

BENCHMARK(BM_EmptyRuntimeFrame);
BENCHMARK(BM_NurseryResting);
BENCHMARK(BM_Nursery30Falling);
BENCHMARK_MAIN();
