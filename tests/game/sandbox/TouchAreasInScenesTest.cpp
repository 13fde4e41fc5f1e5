// Small fingers in every room: a press anywhere in the 110-pixel square around a loose item or
// character of the room picks something up (that item, or a neighbour nearer the press), unless
// UI lies there. Measured on the scenes as the game loads them, item by item; each is let go
// where it was taken.
#include <gtest/gtest.h>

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
