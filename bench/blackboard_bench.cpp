// The chalk's ray cast over a blackboard full of dots, as a room does it every physics tick while
// a chalk is dragged over the board: a screen canvas of about 260 UI objects like a room's, the
// board, N dots (UI images with trigger boxes) and the chalk, cast from the chalk outwards 0.7
// world units. Dots either stacked under the chalk (a chalk held still: every dot ties at
// distance 0) or spread over the board, one beside the other.
//
// Three casts in the same run, alternating:
//   ours      - the game's set-up: draw-order keys for tied hits, asked in one batch;
//   geometry  - the same cast with no draw-order key at all (the baseline: hit tests and sort);
//   per-hit   - a key per tied hit, each walking the whole canvas (how keys were computed
//               before; it shows what the batch saves).
// Counters: microseconds per cast of each, ratio = ours / geometry, per_hit_ratio = per-hit /
// geometry.
#include <benchmark/benchmark.h>

#include <chrono>
#include <cmath>
#include <string>
#include <unordered_map>
#include <vector>

#include "platform/core/Runtime.h"
#include "platform/physics/Collider.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/physics/Rigidbody.h"
#include "platform/render/Camera.h"
#include "platform/render/Canvas.h"
#include "platform/render/Image.h"
#include "platform/render/RenderKinds.h"
#include "platform/render/Renderer.h"
#include "platform/render/UiTree.h"

using namespace platform;

namespace {

int64_t packed(const DrawOrderKey& k) {
    return (int64_t(k.band) << 56) + (int64_t(k.order) << 32) + int64_t(k.tie & 0xffffffffu);
}

struct Board {
    Runtime rt{7};
    PhysicsWorld* world = nullptr;
    Canvas* canvas = nullptr;
    glm::vec2 chalk{0.0f};

    Board(int dots, bool stacked) {
        registerRenderKinds(rt.registry());
        rt.createScene("Bench");
        world = &PhysicsWorld::of(rt);
        auto* cam = rt.createObject("Camera").addComponent<Camera>();
        SceneObject& root = rt.createObject("Canvas");
        canvas = root.addComponent<Canvas>();
        canvas->camera = CompRef<Camera>(cam);
        canvas->follow();
        auto ui = [&](const std::string& name, SceneObject& parent, glm::vec2 pos,
                      glm::vec2 size) -> SceneObject& {
            SceneObject& o = rt.createObject(name, &parent);
            o.setHasRect(true);
            o.setRectSize(size);
            o.setLocalPosition(glm::vec3(pos, 0.0f));
            o.addComponent<Image>();
            return o;
        };
        auto trigger = [](SceneObject& o, glm::vec2 size) {
            auto* c = o.addComponent<BoxCollider>();
            c->setSize(size);
            c->setTrigger(true);
        };
        // The room's decor: panels of images, like the background, shelves and props.
        ui("Background", root, {0, 0}, {1500, 1000});
        for (int p = 0; p < 12; ++p) {
            SceneObject& panel = ui("Panel", root, {-600.0f + 100.0f * float(p), -300}, {90, 90});
            for (int i = 0; i < 15; ++i) ui("Prop", panel, {0, float(i)}, {20, 20});
        }
        SceneObject& board = ui("Blackboard", root, {-400, 250}, {600, 330});
        trigger(board, {600, 330});
        SceneObject& drawing = rt.createObject("Drawing", &board);
        for (int i = 0; i < dots; ++i) {
            const glm::vec2 at = stacked ? glm::vec2(0.0f)
                                         : glm::vec2(-250.0f + 20.0f * float(i % 25),
                                                     -200.0f + 20.0f * float(i / 25));
            SceneObject& dot = ui("Dot", drawing, at, {18, 18});
            dot.setTag("Dot");
            trigger(dot, {18, 18});
        }
        // The draggable items over the board, the chalk among them.
        SceneObject& items = rt.createObject("Items", &root);
        for (int i = 0; i < 40; ++i) {
            SceneObject& item = ui("Item", items, {-700.0f + 35.0f * float(i), -420}, {60, 60});
            item.addComponent<Rigidbody>()->setGravityScale(0.0f);
            trigger(item, {60, 60});
        }
        SceneObject& piece = ui("White", items, {-400, 250}, {70, 30});
        piece.addComponent<Rigidbody>()->setGravityScale(0.0f);
        trigger(piece, {70, 30});
        chalk = glm::vec2(piece.position());
        world->physicsStep(rt, 0.02f);
    }

    void ours() {
        world->setDrawOrderKeys(
            [keys = std::vector<DrawOrderKey>()](std::span<const SceneObject* const> objs,
                                                 std::span<int64_t> out) mutable {
                keys.resize(objs.size());
                drawOrderKeys(objs, keys);
                for (std::size_t i = 0; i < objs.size(); ++i) out[i] = packed(keys[i]);
            });
    }
    void geometry() { world->setDrawOrderKey(nullptr); }
    void perHit() {
        world->setDrawOrderKey([this](const SceneObject& o) -> int64_t {
            std::unordered_map<const SceneObject*, uint64_t> index;
            walkCanvas(*canvas, canvas->view(), [&index](const UiVisit& v) {
                index.emplace(&v.element->object(), v.index);
            });
            const auto at = index.find(&o);
            return at == index.end() ? 0 : packed(DrawOrderKey{2, 0, at->second});
        });
    }
    std::size_t cast() { return world->raycastAll(chalk, chalk, 0.7f).size(); }
};

double castSeconds(Board& b, int casts, std::size_t* hits) {
    const auto t0 = std::chrono::steady_clock::now();
    for (int i = 0; i < casts; ++i) *hits = b.cast();
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count();
}

void BM_ChalkCast(benchmark::State& state) {
    Board b(int(state.range(0)), state.range(1) != 0);
    constexpr int kCasts = 20;
    double ours = 0, geometry = 0, perHit = 0;
    std::size_t hits = 0;
    int n = 0;
    for (auto _ : state) {
        // Rotate the order so that no variant always runs on a warm cache.
        for (int k = 0; k < 3; ++k) switch ((n + k) % 3) {
                case 0:
                    b.ours();
                    ours += castSeconds(b, kCasts, &hits);
                    break;
                case 1:
                    b.geometry();
                    geometry += castSeconds(b, kCasts, &hits);
                    break;
                default:
                    b.perHit();
                    perHit += castSeconds(b, kCasts, &hits);
            }
        ++n;
    }
    const double per = 1e6 / double(n) / kCasts;
    state.counters["hits"] = double(hits);
    state.counters["ours_us"] = ours * per;
    state.counters["geometry_us"] = geometry * per;
    state.counters["per_hit_us"] = perHit * per;
    state.counters["ratio"] = ours / geometry;
    state.counters["per_hit_ratio"] = perHit / geometry;
}
BENCHMARK(BM_ChalkCast)
    ->ArgsProduct({{0, 100, 500}, {1}})
    ->Args({500, 0})
    ->ArgNames({"dots", "stacked"})
    ->Unit(benchmark::kMillisecond)
    ->MinTime(0.5);

}  // namespace

BENCHMARK_MAIN();
