// Engine core costs: building a scene from data, and one frame over many objects whose tick
// hook does nothing. A plain loop of virtual calls over the same components is the baseline.
#include <benchmark/benchmark.h>

#include "platform/core/Runtime.h"

using namespace platform;

namespace {

// Carries one field of each registered type, a float, an int and an object reference, and a hook
// that does nothing, so what gets measured is the cost around the hook.
struct Empty : Component {
    float speed = 1.0f;
    int count = 0;
    ObjectRef target;
    void onFrame() override {}
};
struct EmptyB : Empty {};
struct EmptyC : Empty {};

// Has to run before a scene is loaded, since the scene data refers to these components by kind
// name.
void registerKinds(Runtime& rt) {
    rt.registry().add<Empty>("Empty", [](KindBuilder<Empty>& k) {
        k.field("speed", &Empty::speed)
            .field("count", &Empty::count)
            .field("target", &Empty::target);
    });
    // EmptyB and EmptyC inherit all three fields but register one each, matching the keys
    // sceneOf() writes for them.
    rt.registry().add<EmptyB>("EmptyB",
                              [](KindBuilder<EmptyB>& k) { k.field("speed", &EmptyB::speed); });
    rt.registry().add<EmptyC>("EmptyC",
                              [](KindBuilder<EmptyC>& k) { k.field("count", &EmptyC::count); });
}

// Each object gets three components, and each target names Item0, so loading includes references
// between objects. Item 250 sits at x 2.5.
Json sceneOf(int objects) {
    Json list = Json::array();
    for (int i = 0; i < objects; ++i) {
        list.push_back({{"name", std::string("Item").append(std::to_string(i))},
                        {"position", {i * 0.01, 1.0, 0.0}},
                        {"components",
                         {{{"kind", "Empty"}, {"speed", 2.0}, {"count", i}, {"target", "Item0"}},
                          {{"kind", "EmptyB"}, {"speed", 1.0}},
                          {{"kind", "EmptyC"}, {"count", 3}}}}});
    }
    return Json{{"objects", list}};
}

// The data is built once outside the loop, so generating it is not timed. One runtime serves all
// iterations, and items are counted as 500 objects, not 1,500 components.
void BM_LoadScene500x3(benchmark::State& state) {
    Runtime rt;
    registerKinds(rt);
    const Json data = sceneOf(500);
    for (auto _ : state) {
        bool ok = rt.loadSceneFromJson("Bench", data, LoadMode::Single);
        benchmark::DoNotOptimize(ok);
    }
    state.SetItemsProcessed(int64_t(state.iterations()) * 500);
}
BENCHMARK(BM_LoadScene500x3)->Unit(benchmark::kMicrosecond);

void BM_Frame1000EmptyTicks(benchmark::State& state) {
    Runtime rt;
    registerKinds(rt);
    rt.createScene("Bench");
    for (int i = 0; i < 1000; ++i)
        rt.createObject(std::string("o").append(std::to_string(i))).addComponent<Empty>();
    // An untimed first frame keeps any work done once for new objects out of the measurement.
    rt.frame(0.0f);
    for (auto _ : state) rt.frame(1.0f / 60.0f);
    state.SetItemsProcessed(int64_t(state.iterations()) * 1000);
}
BENCHMARK(BM_Frame1000EmptyTicks)->Unit(benchmark::kMicrosecond);

// Baseline: the same 1,000 virtual calls in a plain loop, no frame machinery.
void BM_Baseline1000VirtualCalls(benchmark::State& state) {
    Runtime rt;
    registerKinds(rt);
    rt.createScene("Bench");
    std::vector<Component*> comps;
    // Held as base pointers so that the calls below go through the virtual table. They point into
    // objects of rt, which must stay alive during the loop.
    for (int i = 0; i < 1000; ++i) comps.push_back(rt.createObject("o").addComponent<Empty>());
    for (auto _ : state)
        for (Component* c : comps) {
            c->onFrame();
            // Makes the compiler assume memory was touched, so it cannot merge or drop the empty
            // calls.
            benchmark::ClobberMemory();
        }
    state.SetItemsProcessed(int64_t(state.iterations()) * 1000);
}
BENCHMARK(BM_Baseline1000VirtualCalls)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
