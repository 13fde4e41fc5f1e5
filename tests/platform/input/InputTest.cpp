// Pointer state, routing of press, drag and release onto colliders, UI blocking, touches.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/core/Runtime.h"
#include "platform/input/Input.h"
#include "platform/physics/Collider.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/render/Camera.h"
#include "platform/render/Screen.h"

using namespace platform;

namespace {

struct PointerLog : Component {
    std::vector<std::string>* log = nullptr;
    void put(const char* what) { log->push_back(object().name() + " " + what); }
    void onPointerPress() override { put("press"); }
    void onPointerDrag() override { put("drag"); }
    void onPointerRelease() override { put("release"); }
};

class InputTest : public ::testing::Test {
  protected:
    std::vector<std::string> log;
    Runtime rt;
    Input* input = nullptr;

    void SetUp() override {
        screen().setWindow({1500, 1000});
        rt.createScene("Room");
        SceneObject& cam = rt.createObject("Camera");
        cam.setTag("MainCamera");
        cam.setPosition({0, 0, -10});
        cam.addComponent<Camera>();
        input = &Input::of(rt);
        PhysicsWorld::of(rt);
    }
    // The 1500 x 1000 view shows 15 x 10 world units centred on the origin.
    static glm::vec2 px(float x, float y) { return {750 + 100 * x, 500 - 100 * y}; }
    SceneObject& item(const char* name, glm::vec2 pos) {
        SceneObject& o = rt.createObject(name);
        o.setPosition(glm::vec3(pos, 0));
        o.addComponent<BoxCollider>();
        o.addComponent<PointerLog>()->log = &log;
        return o;
    }
};

TEST_F(InputTest, PointerStateAndWorldPosition) {
    input->injectPress(px(1, 2));
    rt.frame(0.02f);
    EXPECT_TRUE(input->held());
    EXPECT_TRUE(input->pressedThisFrame());
    const glm::vec3 w = input->worldPosition();
    EXPECT_NEAR(w.x, 1, 1e-4);
    EXPECT_NEAR(w.y, 2, 1e-4);
    EXPECT_FLOAT_EQ(w.z, -10);
    rt.frame(0.02f);
    EXPECT_FALSE(input->pressedThisFrame());
    input->injectRelease();
    input->injectBack();
    rt.frame(0.02f);
    EXPECT_FALSE(input->held());
    EXPECT_TRUE(input->releasedThisFrame());
    EXPECT_TRUE(input->backPressed());
    rt.frame(0.02f);
    EXPECT_FALSE(input->releasedThisFrame() || input->backPressed());
}

TEST_F(InputTest, PressDragReleaseStayWithThePressedObject) {
    item("Duck", {0, 0});
    SceneObject& top = item("Drum", {0.3f, 0});
    item("Ball", {4, 0});
    PhysicsWorld::of(rt).setDrawOrderKey([&](const SceneObject& o) { return &o == &top ? 1 : 0; });

    input->injectPress(px(0.1f, 0));  // both Duck and Drum are under it: Drum draws on top
    rt.frame(0.02f);
    input->injectMove(px(4, 0));  // slides onto Ball: the drag stays with Drum
    rt.frame(0.02f);
    rt.frame(0.02f);
    input->injectRelease();
    rt.frame(0.02f);
    EXPECT_EQ(log,
              (std::vector<std::string>{"Drum press", "Drum drag", "Drum drag", "Drum release"}));

    // A press on empty floor routes nothing, even after sliding onto an item.
    log.clear();
    input->injectPress(px(-3, 3));
    rt.frame(0.02f);
    input->injectMove(px(0, 0));
    rt.frame(0.02f);
    input->injectRelease();
    rt.frame(0.02f);
    EXPECT_TRUE(log.empty());

    // The pressed object destroyed mid-drag: nothing more, no fault.
    input->injectPress(px(4, 0));
    rt.frame(0.02f);
    rt.destroy(*rt.find("Ball"));
    rt.frame(0.02f);
    input->injectRelease();
    rt.frame(0.02f);
    EXPECT_EQ(log, (std::vector<std::string>{"Ball press"}));
}

TEST_F(InputTest, UiOnTopBlocksThePress) {
    item("Duck", {0, 0});
    input->setUiBlocker([](glm::vec2 p) { return p.x < 750; });  // left half is a panel
    input->injectPress(px(-0.2f, 0));
    rt.frame(0.02f);
    input->injectMove(px(0.2f, 0));
    rt.frame(0.02f);
    input->injectRelease();
    rt.frame(0.02f);
    EXPECT_TRUE(log.empty());
    input->injectPress(px(0.2f, 0));
    input->injectRelease();
    rt.frame(0.02f);
    EXPECT_EQ(log, (std::vector<std::string>{"Duck press", "Duck release"}));
}

// A mini-game's camera over a room: room UI under the point keeps no press from the game's
// colliders, but still keeps presses from the room's own; the game's UI blocks both.
TEST_F(InputTest, UiBlocksOnlyTheCollidersOfCamerasDrawnBeneathIt) {
    Camera* room = rt.find("Camera")->getComponent<Camera>();
    SceneObject& gameCam = rt.createObject("Game Camera");
    gameCam.setPosition({90, 0, -10});
    Camera* game = gameCam.addComponent<Camera>();
    game->depth = 1.0f;
    SceneObject& card = item("Card", {90, 0});
    item("Bed", {0, 0});
    bool gamePanel = false;
    input->setLayeredUiBlocker([&](glm::vec2, const Camera* over) {
        return gamePanel || over == room;  // a room panel under the point
    });
    auto tap = [&] {
        input->injectPress(px(0, 0));
        input->injectRelease();
        rt.frame(0.02f);
    };
    tap();
    EXPECT_EQ(log, (std::vector<std::string>{"Card press", "Card release"}));
    log.clear();
    card.setActive(false);  // nothing of the game there: the room panel takes it
    tap();
    EXPECT_TRUE(log.empty());
    card.setActive(true);
    gamePanel = true;
    tap();
    EXPECT_TRUE(log.empty());
}

TEST_F(InputTest, FirstFingerIsThePointerAndMultiTouchCanBeOff) {
    input->injectTouchDown(7, px(1, 0));
    input->injectTouchDown(8, px(-1, 0));
    rt.frame(0.02f);
    EXPECT_EQ(input->touchCount(), 2);
    EXPECT_NEAR(input->worldPosition().x, 1, 1e-4);
    input->injectTouchUp(8);  // a second finger lifting is no release
    rt.frame(0.02f);
    EXPECT_TRUE(input->held());
    input->injectTouchUp(7);
    rt.frame(0.02f);
    EXPECT_TRUE(input->releasedThisFrame());

    input->setMultiTouchEnabled(false);
    input->injectTouchDown(1, px(0, 0));
    input->injectTouchDown(2, px(2, 0));
    rt.frame(0.02f);
    EXPECT_EQ(input->touchCount(), 1);
}

// A palm that took nothing gives the pointer to the next finger; a press that took a collider
// or UI keeps it.
TEST_F(InputTest, APalmThatTookNothingGivesThePointerUp) {
    item("Duck", {3, 0});
    bool uiUnder = false;
    input->setUiBlocker([&](glm::vec2) { return uiUnder; });
    struct Case {
        const char* palmOn;
        bool handedOver;
    };
    for (const Case c : {Case{"nothing", true}, Case{"Duck", false}, Case{"ui", false}}) {
        SCOPED_TRACE(c.palmOn);
        log.clear();
        uiUnder = std::string(c.palmOn) == "ui";
        input->injectTouchDown(1, std::string(c.palmOn) == "Duck" ? px(3, 0) : px(-3, 0));
        rt.frame(0.02f);
        uiUnder = false;
        input->injectTouchDown(2, px(0, 2));
        input->injectTouchMove(1, px(-4, -1));
        rt.frame(0.02f);
        EXPECT_EQ(input->repressedThisFrame(), c.handedOver);
        input->injectTouchUp(1);
        rt.frame(0.02f);
        EXPECT_EQ(input->held(), c.handedOver);
        if (c.handedOver) {
            EXPECT_NEAR(input->worldPosition().y, 2, 1e-4);
        }
        input->injectTouchUp(2);
        rt.frame(0.02f);
        EXPECT_FALSE(input->held());
    }
    // The mouse (a script's pointer) takes over from a resting finger too, and its release ends
    // the press.
    input->injectTouchDown(1, px(-3, 0));
    rt.frame(0.02f);
    input->injectPress(px(3, 0));
    input->injectTouchMove(1, px(-4, 0));
    rt.frame(0.02f);
    EXPECT_EQ(log, (std::vector<std::string>{"Duck press"}));
    input->injectRelease();
    rt.frame(0.02f);
    EXPECT_TRUE(input->releasedThisFrame());
}

TEST_F(InputTest, DebugViewNamesTheObjectUnderThePointer) {
    item("Duck", {0, 0}).getComponent<BoxCollider>()->setTrigger(true);
    item("Table", {3, 0});
    input->injectMove(px(0, 0));
    rt.frame(0.02f);
    EXPECT_FALSE(physicsDebugView(rt).visible);
    input->injectDebugToggle();
    rt.frame(0.02f);
    const PhysicsDebugView v = physicsDebugView(rt);
    ASSERT_TRUE(v.visible);
    EXPECT_EQ(v.objectUnderPointer, "Duck");
    ASSERT_EQ(v.outlines.size(), 8u);
    EXPECT_EQ(v.outlines[0].color, PhysicsWorld::kTriggerColor);
    EXPECT_EQ(v.outlines[4].color, PhysicsWorld::kSolidColor);
}

}  // namespace
