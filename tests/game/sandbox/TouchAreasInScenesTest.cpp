// Small fingers in every room: a press anywhere in the 110-pixel square around a loose item or
// character of the room picks something up (that item, or a neighbour nearer the press), unless
// UI lies there. Measured on the scenes as the game loads them, item by item; each is let go
// where it was taken.
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <set>
#include <utility>
#include <memory>
#include <string>
#include <vector>

#include "game/sandbox/DragAndDropZubrik.h"
#include "game/sandbox/GroundDetect.h"
#include "helpers/RoomPointer.h"
#include "helpers/TestRuntime.h"
#include "platform/input/Input.h"
#include "platform/physics/Collider.h"
#include "platform/render/Camera.h"
#include "platform/render/Screen.h"
#include "platform/render/UiEvents.h"

namespace {

using platform::SceneObject;

TEST(TouchAreasInScenes, APressNearASmallItemPicksItUp) {
    constexpr float kHalf = 0.5f;  // world units: inside the 110-pixel square
    for (const char* scene :
         {"2.MainScene", "3.Laboratory", "4.Nursery", "5.TestScene", "6.WardScene"}) {
        testkit::resetGameStatics();
        platform::screen().setWindow({1500, 1000});
        auto rt = std::make_unique<platform::Runtime>(1);
        testkit::addSilentPlay(*rt);
        testkit::useRealScenes(*rt);
        platform::Input* input = &platform::Input::of(*rt);
        auto events = std::make_unique<platform::UiEvents>();
        events->setPointerSource(
            [input] { return platform::PointerSample{input->held(), input->position()}; });
        platform::UiEvents* ui = rt->addSubsystem(std::move(events));
        input->setUiBlocker([ui](glm::vec2 px) { return ui->blocksPointer(px); });
        ASSERT_TRUE(rt->loadScene(scene)) << scene;
        rt->runFrames(5);
        auto* drag = game::DragAndDropZubrik::Instance();
        ASSERT_NE(drag, nullptr) << scene;

        std::vector<platform::ObjectRef> items;
        for (auto* g : rt->findAll<game::GroundDetect>()) {
            auto* box = g->object().getComponent<platform::BoxCollider>();
            // The room's loose items and characters; the strip and the panels are UI's to scroll.
            if (box && box->isActiveAndEnabled() && g->object().parent() == drag->ItemParent.get())
                items.emplace_back(g->object());
        }
        std::vector<std::string> missed;
        int presses = 0;
        for (const auto& ref : items) {
            SceneObject* o = ref.get();
            if (!o || o->parent() != drag->ItemParent.get()) continue;
            auto* box = o->getComponent<platform::BoxCollider>();
            if (!box || !box->isActiveAndEnabled()) continue;
            const glm::vec2 c = glm::vec2(o->transformPoint(glm::vec3(box->offset(), 0.0f)));
            for (const glm::vec2 d : {glm::vec2(kHalf, 0), glm::vec2(-kHalf, 0),
                                      glm::vec2(0, kHalf), glm::vec2(0, -kHalf)}) {
                const platform::Camera* cam = platform::Camera::main();
                const glm::vec2 px = cam->worldToScreen(glm::vec3(c + d, 0.0f));
                // Let go beside the bin, an item may fall in: it is out of the room then.
                if (ui->blocksPointer(px) || o->parent() != drag->ItemParent.get()) continue;
                ++presses;
                input->injectPress(px);
                rt->runFrames(1);
                if (!drag->draggedObject) missed.push_back(o->path());
                input->injectRelease();
                rt->runFrames(3);
            }
        }
        EXPECT_GT(presses, 20) << scene;
        EXPECT_TRUE(missed.empty()) << scene << ": " << ::testing::PrintToString(missed);
        rt.reset();
        testkit::resetGameStatics();
    }
}

}  // namespace

namespace {

// Small fingers on every draggable: where a press lands, the pick-up decides what it takes (the
// ray, the touch square of a near miss, UI and locks in the way; a neighbour nearer the press takes
// its share). Over a grid of presses on each room as it loads, every item and character in view
// (the room's, the strip's and the panels') is taken by presses over at least 110 x 110 reference
// pixels. Those still short are listed: one more short fails, and so does a listed one that has
// grown (take it off).
const std::set<std::pair<std::string, std::string>> kStillShort = {
    // Crowded floors and shelves: neighbours nearer the press take their share.
};

class GrabAreas : public ::testing::TestWithParam<std::string> {};

TEST_P(GrabAreas, EveryDraggableIsTakenOverASmallFingersSquare) {
    constexpr float kLeast = 110.0f, kStep = 5.0f;  // reference pixels
    const std::string scene = GetParam();
    testkit::resetGameStatics();
    platform::screen().setWindow({1500, 1000});
    auto rt = std::make_unique<platform::Runtime>(1);
    testkit::addSilentPlay(*rt);
    testkit::useRealScenes(*rt);
    rt->addSubsystem(std::make_unique<platform::UiEvents>());
    ASSERT_TRUE(rt->loadScene(scene));
    rt->runFrames(5);
    auto* drag = game::DragAndDropZubrik::Instance();
    ASSERT_NE(drag, nullptr);
    const platform::Camera* cam = platform::Camera::main();
    ASSERT_NE(cam, nullptr);
    auto toRef = [&](glm::vec2 world) {
        return platform::screen().toReference(cam->worldToScreen(glm::vec3(world, 0.0f)));
    };

    // The draggables in view, each with its box on the reference view.
    struct Draggable {
        SceneObject* object;
        glm::vec2 lo, hi;
    };
    std::vector<Draggable> inView;
    for (auto* g : rt->findAll<game::GroundDetect>()) {
        auto* box = g->object().getComponent<platform::BoxCollider>();
        if (!box || !box->isActiveAndEnabled()) continue;
        const SceneObject& o = g->object();
        const glm::vec2 c = glm::vec2(o.transformPoint(glm::vec3(box->offset(), 0.0f)));
        const glm::vec3 ls = o.lossyScale();
        const glm::vec2 half = glm::abs(box->size() * glm::vec2(ls.x, ls.y)) * 0.5f;
        const glm::vec2 a = toRef(c - half), b = toRef(c + half);
        const glm::vec2 lo = glm::min(a, b), hi = glm::max(a, b);
        // The strip scrolls: what lies past the view's edge is reached by scrolling first.
        if (lo.x < 0 || hi.x > 1500 || lo.y < 0 || hi.y > 1000) continue;
        inView.push_back({&g->object(), lo, hi});
    }
    ASSERT_GT(inView.size(), 10u);

    // Presses only where something may be taken: around the draggables, beyond the reach of the
    // pick-up ray and the touch square.
    constexpr float kNear = 75.0f;  // the ray runs 70 (0.7 world units), the touch square 55
    std::map<const SceneObject*, std::pair<glm::vec2, glm::vec2>> taken;
    for (float y = kStep / 2; y < 1000.0f; y += kStep)
        for (float x = kStep / 2; x < 1500.0f; x += kStep) {
            const glm::vec2 ref(x, y);
            if (std::none_of(inView.begin(), inView.end(), [&](const Draggable& d) {
                    return glm::all(glm::greaterThanEqual(ref, d.lo - kNear)) &&
                           glm::all(glm::lessThanEqual(ref, d.hi + kNear));
                }))
                continue;
            const glm::vec2 px = platform::screen().fromReference(ref);
            const SceneObject* o = drag->pickTarget(glm::vec2(cam->screenToWorld(px)), px);
            if (!o) continue;
            auto [it, fresh] = taken.try_emplace(o, ref, ref);
            it->second.first = glm::min(it->second.first, ref);
            it->second.second = glm::max(it->second.second, ref);
        }
    for (const Draggable& d : inView) {
        const auto it = taken.find(d.object);
        const glm::vec2 s = it == taken.end() ? glm::vec2(0.0f)
                                              : it->second.second - it->second.first + kStep;
        const std::pair<std::string, std::string> key{scene, d.object->path()};
        const bool listed = kStillShort.count(key) > 0;
        EXPECT_EQ(s.x >= kLeast && s.y >= kLeast, !listed)
            << key.second << " is taken by presses over " << s.x << " x " << s.y
            << (listed ? ": no longer short, take it off the list" : "");
    }
    for (const auto& key : kStillShort) {
        if (key.first != scene) continue;
        EXPECT_TRUE(std::any_of(inView.begin(), inView.end(), [&](const Draggable& d) {
            return d.object->path() == key.second;
        })) << scene << " shows no " << key.second;
    }
}

INSTANTIATE_TEST_SUITE_P(TouchAreasInScenes, GrabAreas,
                         ::testing::Values("2.MainScene", "3.Laboratory", "4.Nursery",
                                           "5.TestScene", "6.WardScene"),
                         [](const auto& info) { return info.param.substr(2); });

}  // namespace
