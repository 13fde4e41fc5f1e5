// The burger game in its real scene: the dropper, catching at the edge of the reach, missed
// ingredients tipping through, the top bun before and after the counter reaches 0, the squash of
// the stack and the tray following the finger through the game's own camera.
#include <gtest/gtest.h>

#include <cmath>
#include <memory>

#include "game/minigames/burger/BurgerDrag.h"
#include "game/minigames/burger/Generate.h"
#include "game/monetization/CoinSystem.h"
#include "platform/analytics/recording/RecordingAnalytics.h"
#include "platform/anim/Animations.h"
#include "platform/core/Runtime.h"
#include "platform/input/Input.h"
#include "platform/physics/Collider.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/physics/Rigidbody.h"
#include "platform/render/Camera.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/render/Text.h"
#include "platform/settings/SettingsStore.h"
#include "platform/tween/Tween.h"
#include "platform/tween/Tweens.h"
#include "tests/helpers/TestRuntime.h"

namespace {

using namespace platform;
using namespace game;

class BurgerTest : public ::testing::Test {
  protected:
    void SetUp() override {
        rt = std::make_unique<Runtime>(7);
        testkit::useRealScenes(*rt);
        rt->addSubsystem(std::make_unique<Input>());
        rt->addSubsystem(std::make_unique<PhysicsWorld>());
        rt->addSubsystem(std::make_unique<Tweens>());
        analytics = rt->addSubsystem(std::make_unique<RecordingAnalytics>());
        // The coin display of a host room.
        rt->createScene("Host");
        rt->createObject("Coins").addComponent<CoinSystem>();
        ASSERT_TRUE(rt->loadScene("BurgerGame", LoadMode::Additive));
        step();
        tray = rt->find("Tray");
        ASSERT_NE(tray, nullptr);
        drag = tray->getComponent<BurgerDrag>();
        box = tray->getComponent<BoxCollider>();
        dropper = rt->findFirst<Generate>();
    }
    void TearDown() override {
        rt.reset();
        BurgerDrag::done = false;
    }
    void step(int frames = 1) { rt->runFrames(frames); }

    SceneObject& object(const char* path) { return testkit::objectIn(*rt, "BurgerGame", path); }
    bool shown(const char* path) { return object(path).activeInHierarchy(); }
    float barHeight() { return object("Bar/Fill").getComponent<SpriteRenderer>()->size.y; }
    SceneObject& topOfStack() { return *tray->child(tray->childCount() - 1); }
    std::string counterText() {
        return object("Canvas/CounterBox/Counter").getComponent<Text>()->text;
    }

    // A copy of an ingredient template falling from just above the stack at `x`.
    ObjectRef dropAt(const char* kind, float x) {
        SceneObject* original = rt->findScene("BurgerGame")->findTemplate(kind);
        EXPECT_NE(original, nullptr);
        const float y = topOfStack().position().y + 1.0f;
        return ObjectRef(&rt->instantiate(*original, &dropper->object(), glm::vec3(x, y, 0.0f)));
    }
    // Frames until `item` is stacked or has turned into a falling trigger.
    void landing(const ObjectRef& item) {
        for (int i = 0; i < 120 && item; ++i) {
            step();
            if (!item || item->parent() == tray) return;
            auto* c = item->getComponent<BoxCollider>();
            if (c && c->isTrigger()) return;
        }
    }
    int eventsNamed(const char* type) {
        int n = 0;
        for (const auto& e : analytics->events)
            if (e.name == "MiniGame" && e.params.contains(type)) ++n;
        return n;
    }

    std::unique_ptr<Runtime> rt;
    RecordingAnalytics* analytics = nullptr;
    SceneObject* tray = nullptr;
    BurgerDrag* drag = nullptr;
    BoxCollider* box = nullptr;
    Generate* dropper = nullptr;
};

TEST_F(BurgerTest, StartShowsTheCounterAtOnceAndDropsOneASecondUntilDone) {
    EXPECT_TRUE(shown("Canvas/IntroPanel"));
    // The game's own numbers, not the code's constants: a wrong constant must fail here.
    EXPECT_GE(drag->count, 9);
    EXPECT_LE(drag->count, 16);
    EXPECT_EQ(counterText(), std::to_string(drag->count));
    EXPECT_FLOAT_EQ(drag->forBar, 5.39f / float(drag->count));
    EXPECT_FLOAT_EQ(drag->f1, box->size().y);

    dropper->StartGamePlay();
    EXPECT_FALSE(shown("Canvas/IntroPanel"));
    // The drops come at 0, 1 and 2 seconds; each new copy draws over the one before.
    SceneObject& parent = dropper->object();
    for (int i = 1; i <= 3; ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(dropper->sortingOrder, i);
        const SceneObject& copy = *parent.child(parent.childCount() - 1);
        EXPECT_EQ(copy.getComponent<SpriteRenderer>()->sortingOrder, i);
        EXPECT_NE(copy.name().find("(Clone)"), std::string::npos);
        EXPECT_GE(copy.position().x, 22.0f);
        EXPECT_LE(copy.position().x, 27.5f);
        EXPECT_NEAR(copy.position().y, 4.0f, 0.01f);
        EXPECT_EQ(copy.scene(), tray->scene());  // ends with the game, not with the host
        rt->runSeconds(1.0f);
    }
    EXPECT_EQ(dropper->sortingOrder, 4);
    BurgerDrag::done = true;
    rt->runSeconds(3.0f);
    EXPECT_EQ(dropper->sortingOrder, 4);  // the pending drop found the game over
}

TEST_F(BurgerTest, CatchesUpToExactlyTheReachAndTipsTheRestThrough) {
    struct Case {
        float off;
        bool caught;
        float tip;  // degrees about z of a missed one
    };
    const Case cases[] = {
        {0.18f, true, 0}, {-0.18f, true, 0}, {0.19f, false, -120}, {-0.19f, false, 120}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.off);
        drag->count = 12;
        const int before = drag->count;
        const float height = box->size().y, offsetY = box->offset().y, bar = barHeight();
        const float topX = topOfStack().position().x;
        ObjectRef item = dropAt("patty", topX + c.off);
        landing(item);
        ASSERT_TRUE(item);
        if (c.caught) {
            EXPECT_EQ(item->parent(), tray);
            EXPECT_EQ(item->getComponent<Rigidbody>(), nullptr);
            EXPECT_EQ(item->getComponent<BoxCollider>(), nullptr);
            EXPECT_NEAR(item->position().x, topX + c.off, 1e-3f);  // kept where it landed
            EXPECT_EQ(drag->count, before - 1);
            EXPECT_NEAR(box->size().y - height, 0.2556088f, 1e-5f);
            EXPECT_NEAR(box->offset().y - offsetY, 0.1278044f, 1e-5f);
            EXPECT_NEAR(barHeight() - bar, drag->forBar, 1e-5f);
            EXPECT_EQ(counterText(), std::to_string(drag->count));
            continue;
        }
        EXPECT_NE(item->parent(), tray);
        EXPECT_EQ(drag->count, before);
        EXPECT_FLOAT_EQ(box->size().y, height);
        rt->runSeconds(0.6f);
        ASSERT_TRUE(item);
        EXPECT_NEAR(item->localEuler().z, c.tip, 0.5f);
        EXPECT_LT(item->position().y, tray->position().y);  // through the tray, not on it
        rt->runSeconds(2.0f);
        EXPECT_FALSE(item) << "the trigger below removes it";
    }
}

TEST_F(BurgerTest, TopBunAsTheLastNeededIngredientStillFails) {
    drag->count = 1;
    ObjectRef bun = dropAt("top", topOfStack().position().x);
    landing(bun);
    EXPECT_TRUE(BurgerDrag::done);
    EXPECT_EQ(rt->time().timeScale(), 0.0f);
    EXPECT_TRUE(shown("Canvas/FailPanel"));
    EXPECT_FALSE(tray->activeSelf());
    // The catch still runs to its end: the counter drops to 0 behind the fail panel.
    EXPECT_EQ(drag->count, 0);
    EXPECT_EQ(counterText(), "0");
    EXPECT_EQ(eventsNamed("GameFailed"), 1);
    step(30);
    EXPECT_FALSE(shown("Canvas/WinPanel"));
    EXPECT_EQ(eventsNamed("GameCompleted"), 0);
    EXPECT_EQ(platform::settings(*rt).getInt("Coins"), 0);
    EXPECT_EQ(rt->find("Hint"), nullptr);  // DestroyObjects went with the game's end

    drag->Retry();
    EXPECT_EQ(rt->time().timeScale(), 1.0f);
    EXPECT_EQ(eventsNamed("PlayingAgain"), 1);
}

TEST_F(BurgerTest, WinsOnceWhenTheCounterReachesZeroAndThenStacksATopBun) {
    drag->count = 1;
    landing(dropAt("cheese", topOfStack().position().x));
    step();
    EXPECT_TRUE(BurgerDrag::done);
    EXPECT_TRUE(shown("Canvas/WinPanel"));
    EXPECT_EQ(platform::settings(*rt).getInt("Coins"), 50);
    EXPECT_TRUE(rt->log().contains("Game Completed"));

    const float barFull = barHeight();
    ObjectRef bun = dropAt("top", topOfStack().position().x);
    landing(bun);
    ASSERT_TRUE(bun);
    EXPECT_EQ(bun->parent(), tray);
    EXPECT_EQ(&topOfStack(), bun.get());
    EXPECT_FALSE(shown("Canvas/FailPanel"));
    EXPECT_TRUE(tray->activeSelf());
    EXPECT_EQ(rt->time().timeScale(), 1.0f);
    EXPECT_EQ(drag->count, 0);
    EXPECT_FLOAT_EQ(barHeight(), barFull);  // a full bar stays full
    step(60);
    EXPECT_EQ(eventsNamed("GameCompleted"), 1);
    EXPECT_EQ(eventsNamed("GameFailed"), 0);
    EXPECT_EQ(platform::settings(*rt).getInt("Coins"), 50);
}

TEST_F(BurgerTest, StackIsSquashedAtNineTwelveFourteenAndSeventeenChildren) {
    const struct {
        std::size_t children;
        float scaleY;
    } cases[] = {{9, 0.97f}, {10, 1.0f}, {12, 0.95f}, {14, 0.9f}, {17, 0.85f}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.children);
        tween::killAll(*tray);
        tray->setLocalScale(glm::vec3(1.0f));
        drag->count = 20;  // no win in the way
        while (tray->childCount() < c.children) rt->createObject("Layer", tray);
        // Restarted on every tick, the tween closes in on its target rather than ending there.
        rt->runSeconds(0.5f);
        if (c.scaleY < 1.0f) {
            EXPECT_LT(tray->localScale().y, 1.0f);
            EXPECT_GT(tray->localScale().y, c.scaleY);
        }
        rt->runSeconds(4.0f);
        EXPECT_NEAR(tray->localScale().y, c.scaleY, 1e-3f);
        EXPECT_FLOAT_EQ(tray->localScale().x, 1.0f);
    }
}

TEST_F(BurgerTest, TrayFollowsTheFingerAlongXThroughTheGamesCamera) {
    // A host camera tagged as the main one looks at the room far away.
    SceneObject& hostCam = rt->createObject("Main Camera", nullptr, rt->findScene("Host"));
    hostCam.setTag("MainCamera");
    hostCam.setPosition({0, 0, -10});
    hostCam.addComponent<Camera>()->depth = -1.0f;
    step();

    auto* cam = object("Game Camera").getComponent<Camera>();
    Input& input = Input::of(*rt);
    const glm::vec3 start = tray->position();
    const glm::vec3 grab = start + glm::vec3(0.5f, 0.2f, 0.0f);  // off the tray's centre
    input.injectPress(cam->worldToScreen(grab));
    step();
    input.injectMove(cam->worldToScreen(grab + glm::vec3(-3.0f, 1.5f, 0.0f)));
    step();
    EXPECT_NEAR(tray->position().x, start.x - 3.0f, 1e-3f);
    EXPECT_FLOAT_EQ(tray->position().y, -2.69f);
    input.injectMove(cam->worldToScreen(grab + glm::vec3(9.0f, -2.0f, 0.0f)));
    step();
    EXPECT_NEAR(tray->position().x, start.x + 9.0f, 1e-3f);  // no limit to the side
    input.injectRelease();
    step();
}

}  // namespace
