// Every mini-game's win and fail panels, as the scenes hold them: home on the left, retry on the
// right, at one height and one size, so a child's hand finds "again" in the same place in every
// game.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "game/minigames/MiniGameFrame.h"
#include "helpers/TestRuntime.h"
#include "platform/anim/Animation.h"
#include "platform/render/Image.h"

namespace {

using platform::SceneObject;

SceneObject* buttonWithSprite(const SceneObject& panel, const std::string& sprite) {
    for (auto* img : panel.getComponentsInChildren<platform::Image>(true))
        if (img->sprite && img->sprite->name == sprite) return &img->object();
    return nullptr;
}

TEST(PanelLayout, HomeLeftRetryRightInEveryGame) {
    for (const auto& row : game::miniGameTable()) {
        const std::string scene(row.scene);
        auto rt = std::make_unique<platform::Runtime>(1);
        testkit::addSilentPlay(*rt);
        testkit::useRealScenes(*rt);
        ASSERT_TRUE(rt->loadScene(scene)) << scene;
        int panels = 0;
        for (const char* name : {"Canvas/WinPanel", "Canvas/FailPanel"}) {
            platform::Scene* s = rt->findScene(scene);
            SceneObject* panel = s->findPath(name);
            if (!panel) continue;  // a game that cannot fail has no fail panel
            ++panels;
            const std::string where = scene + ":" + name;
            SceneObject* home = buttonWithSprite(*panel, "btn_home");
            SceneObject* retry = buttonWithSprite(*panel, "btn_retry");
            ASSERT_TRUE(home && retry) << where << " lacks home or retry";
            EXPECT_LT(home->localPosition().x, retry->localPosition().x) << where;
            EXPECT_FLOAT_EQ(home->localPosition().y, retry->localPosition().y) << where;
            EXPECT_EQ(home->rectSize(), retry->rectSize()) << where;
            EXPECT_EQ(home->rectSize(), glm::vec2(140, 140)) << where;
            EXPECT_EQ(buttonWithSprite(*panel, "btn_next"), nullptr)
                << where << ": an arrow that goes home";
        }
        EXPECT_GE(panels, 1) << scene;
        testkit::resetGameStatics();
    }
}

// Every game opens with a moving hand showing the first move: a child who cannot read the
// caption sees what to do.
TEST(PanelLayout, EveryGameShowsItsFirstMoveWithAMovingHand) {
    for (const auto& row : game::miniGameTable()) {
        const std::string scene(row.scene);
        auto rt = std::make_unique<platform::Runtime>(1);
        testkit::addSilentPlay(*rt);
        testkit::useRealScenes(*rt);
        ASSERT_TRUE(rt->loadScene(scene)) << scene;
        rt->runFrames(3);
        bool shown = false;
        rt->forEachObject([&](SceneObject& o) {
            auto* img = o.getComponent<platform::Image>();
            auto* anim = o.getComponent<platform::Animation>();
            if (img && img->sprite && img->sprite->name == "hand_pointer" && anim &&
                anim->isPlaying() && o.activeInHierarchy())
                shown = true;
        });
        EXPECT_TRUE(shown) << scene;
        testkit::resetGameStatics();
    }
}

}  // namespace
