// Frame-by-frame animation timing and modes, and the machine slot's picture swap.
#include <string>
#include <vector>

#include "game/props/ChangeMachineIcon.h"
#include "game/props/CustumSpriteAnimation.h"
#include "game/sandbox/GroundDetect.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Rigidbody.h"
#include "platform/render/Image.h"
#include "tests/game/props/PropsFixture.h"

using namespace platform;
using namespace game;

namespace {

// Frames of 1/32 s and a pace of 1/8 s: every wait is exactly four frames.
constexpr float kFrame = 1.0f / 32.0f;
// Both values are powers of two and exact in a float, so four frames add up to one pace with no
// rounding. The fixture's 0.02 s tick would not give that.
constexpr float kPace = 0.125f;

// The Image starts with tv_off, which is not among the frames, so a test can tell whether the
// animation has touched it. Zero frames give an empty list.
Json tvScene(int frames, Json modes) {
    std::vector<std::string> sprites;
    for (int i = 1; i <= frames; ++i) sprites.push_back("props/tv/" + std::to_string(i));
    Json anim = {{"kind", "CustumSpriteAnimation"},
                 {"spriteAnimation", sprites},
                 {"playAnimation", true},
                 {"spriteSwitchSpeed", kPace}};
    anim.update(modes);
    return {{"objects",
             {{{"name", "TV"},
               {"size", {420, 340}},
               {"components", {{{"kind", "Image"}, {"sprite", "props/tv/tv_off"}}, anim}}}}}};
}

// Unlike load(), open() runs no frame, so a test can look at the state right after enabling,
// before any time has passed.
class SpriteAnimationTest : public props_test::PropsFixture {
  protected:
    void open(int frames, Json modes) {
        ASSERT_TRUE(
            rt.loadSceneFromJson("Props", tvScene(frames, std::move(modes)), LoadMode::Single));
        anim = &comp<CustumSpriteAnimation>("TV");
        image = &comp<Image>("TV");
    }
    // The picture after each of `frames` frames, one character per frame.
    std::string watch(int frames) {
        std::string seen;
        for (int i = 0; i < frames; ++i) {
            rt.frame(kFrame);
            // Sprites are compared by name, the last part of their path, which is one character
            // for the frames "1" to "3". A missing sprite shows as "-".
            seen += image->sprite ? image->sprite->name : "-";
        }
        return seen;
    }
    CustumSpriteAnimation* anim = nullptr;
    Image* image = nullptr;
};

TEST_F(SpriteAnimationTest, ModesShowEachFrameForItsTime) {
    const struct {
        const char* name;
        int frames;
        Json modes;
        // The first picture is already up before the first watched frame, so it fills three
        // characters and the switch comes in the fourth. For the ping-pong of three that makes 3 +
        // 4 + 12 characters, and the next cycle begins with the twentieth.
        const char* seen;  // 24 frames of 1/32 s, four to a pace
        bool stillRunning;
    } cases[] = {
        // Ping-pong: frame 0 for w, the middle ones for w, the last for 3w; cycle (2n-1)w.
        {"ping-pong of three", 3, {{"pingPong", true}}, "111222233333333333311112", true},
        // Two frames: frame 0 for w, frame 1 for 2w.
        {"ping-pong of two", 2, {{"pingPong", true}}, "111222222221111222222221", true},
        {"loop", 3, {{"loop", true}}, "111222233331111222233331", true},
        {"once", 3, {{"playSingleTime", true}}, "111222233333333333333333", false},
        {"no mode plays once", 3, Json::object(), "111222233333333333333333", false},
        {"a single looping frame", 1, {{"loop", true}}, "111111111111111111111111", true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        open(c.frames, c.modes);
        EXPECT_EQ(image->sprite->name, "1");  // shown at once on enable
        EXPECT_EQ(watch(24), c.seen);
        // A single run ends its routine and leaves the last picture up, while a loop over one
        // frame keeps running although nothing changes on screen.
        EXPECT_EQ(anim->running(), c.stillRunning);
    }
}

TEST_F(SpriteAnimationTest, AnEmptyLoopDoesNotRun) {
    for (const char* mode : {"loop", "pingPong"}) {
        SCOPED_TRACE(mode);
        open(0, {{mode, true}});
        EXPECT_FALSE(anim->running());
        watch(8);
        EXPECT_EQ(image->sprite->name, "tv_off");  // the picture it had
        // Asking for the animation explicitly must not start a loop over no frames either.
        anim->AnimationStatus(true);
        EXPECT_FALSE(anim->running());
    }
}

TEST_F(SpriteAnimationTest, StatusRestartsFromFrameZeroAndStopKeepsThePicture) {
    open(3, {{"loop", true}});
    EXPECT_EQ(watch(6), "111222");
    anim->AnimationStatus(true);
    EXPECT_EQ(image->sprite->name, "1");
    // An old routine left running would switch to 3 in the second of these frames, the eighth
    // since it began. The restarted one shows 1 for a full pace first.
    EXPECT_EQ(watch(8), "11122223");
    EXPECT_EQ(rt.routineCount(), 1u);  // never two at once

    anim->AnimationStatus(false);
    EXPECT_EQ(watch(12), "333333333333");
    EXPECT_FALSE(anim->running());

    // Stopping the routine leaves the request; re-enabling starts from frame 0.
    anim->AnimationStatus(true);
    // This ends the routine but leaves playAnimation set, and that flag is what makes the
    // animation start again when the object is re-enabled.
    anim->StopCoroutine_Custum();
    EXPECT_TRUE(anim->playAnimation);
    EXPECT_EQ(watch(8), "11111111");
    at("TV").setActive(false);
    at("TV").setActive(true);
    EXPECT_EQ(watch(4), "1112");

    // Game time: a time scale of 0 holds the picture.
    rt.time().setTimeScale(0.0f);
    // At normal speed the picture would change to 3 in the fourth of these frames.
    EXPECT_EQ(watch(8), "22222222");
}

TEST_F(SpriteAnimationTest, ConflictingModesAreClearedWithAnError) {
    open(3, {{"loop", true}, {"pingPong", true}});
    EXPECT_TRUE(rt.log().contains("Only One type Canbe Activated"));
    // All three flags are cleared, not just the surplus one, which leaves the same state as
    // setting no mode.
    EXPECT_FALSE(anim->loop || anim->pingPong || anim->playSingleTime);
    EXPECT_EQ(watch(16), "1112222333333333");  // plays once
}

// ---- the machine slot --------------------------------------------------------------------

Json draggable(const std::string& name, const std::string& tag, const std::string& sprite,
               glm::vec2 p) {
    // A kinematic body without gravity stays where it is put. The tests can therefore read a later
    // change to Dynamic as the sign that the slot has let the item go.
    return {{"name", name},
            {"tag", tag},
            {"position", {p.x, p.y, 0}},
            {"components",
             {{{"kind", "Image"}, {"sprite", sprite}},
              {{"kind", "BoxCollider"}, {"size", {0.5, 0.5}}, {"isTrigger", true}},
              {{"kind", "Rigidbody"}, {"bodyType", "Kinematic"}, {"gravityScale", 0.0}},
              {{"kind", "GroundDetect"}}}}};
}

Json labScene() {
    // The slot covers y 2.5 to 3.5 and the items reach up to y 0.25, so nothing touches the slot
    // until a test moves an item there.
    return {{"objects",
             {{{"name", "DragAndDrop"},
               {"components", {{{"kind", "DragAndDropZubrik"}, {"ItemParent", "Items"}}}}},
              {{"name", "Slot"},
               {"layer", 2},
               {"position", {0, 3, 0}},
               {"components",
                {{{"kind", "Image"}, {"sprite", "props/machine_slot/slot_empty"}},
                 {{"kind", "BoxCollider"}, {"size", {1, 1}}, {"isTrigger", true}},
                 {{"kind", "ChangeMachineIcon"}}}}},
              {{"name", "Items"},
               {"children",
                {draggable("Red", "MachineBottle", "items/machine_bottle_red", {-4, 0}),
                 draggable("Blue", "MachineBottle", "items/machine_bottle_blue", {-2, 0}),
                 draggable("Ball", "Untagged", "items/ball", {2, 0})}}}}}};
}

class MachineIconTest : public props_test::PropsFixture {
  protected:
    void SetUp() override {
        load(labScene());
        slot = &comp<ChangeMachineIcon>("Slot");
    }
    // Drags the named item from where it lies onto the slot; the finger stays down.
    SceneObject& dragOntoSlot(const std::string& name) {
        SceneObject& o = at("Items/" + name);
        const glm::vec2 from(o.position());
        // The pointer goes to the item before the press, so that the press lands on it. The frames
        // after the press let the drag begin, and those after the move let the item follow and the
        // physics report the contact.
        moveTo(from);
        press(from);
        step(2);
        moveTo({0.0f, 3.0f});
        step(2);
        return o;
    }
    // ref is compared with the full path given in the scene, not with the short name used for the
    // animation frames.
    std::string sprite(SceneObject& o) { return o.getComponent<Image>()->sprite->ref; }
    ChangeMachineIcon* slot = nullptr;
};

TEST_F(MachineIconTest, TwoBottlesInTurnSwapPicturesAndDropBack) {
    SceneObject& red = dragOntoSlot("Red");
    auto* drag = DragAndDropZubrik::Instance();
    // The finger is still down here: the slot itself ends the drag and takes the bottle as its
    // child.
    EXPECT_FALSE(drag->draggedObject);
    EXPECT_FALSE(drag->draggingItem);
    EXPECT_EQ(red.parent(), &at("Slot"));
    EXPECT_EQ(red.localPosition(), glm::vec3(0.0f, -75.0f, 0.0f));
    EXPECT_EQ(sprite(at("Slot")), "items/machine_bottle_red");
    // The pictures trade places: the slot shows the bottle's and the bottle takes what the slot
    // showed, here the empty one.
    EXPECT_EQ(sprite(red), "props/machine_slot/slot_empty");
    EXPECT_FALSE(red.getComponent<BoxCollider>()->enabled());
    EXPECT_EQ(slot->temp.get(), &red);

    release();
    // The slot holds a bottle for 0.2 s. After that temp is empty, the collider is on again and
    // the Dynamic body can fall.
    seconds(0.25f);
    EXPECT_FALSE(slot->temp);
    EXPECT_TRUE(red.getComponent<BoxCollider>()->enabled());
    EXPECT_EQ(red.getComponent<Rigidbody>()->bodyType, BodyType::Dynamic);
    EXPECT_FALSE(red.getComponent<GroundDetect>()->isGrounded);

    SceneObject& blue = dragOntoSlot("Blue");
    release();
    seconds(0.3f);
    EXPECT_EQ(sprite(at("Slot")), "items/machine_bottle_blue");
    // The slot still showed red from the first round, so the second bottle leaves with the red
    // picture.
    EXPECT_EQ(sprite(blue), "items/machine_bottle_red");
    EXPECT_TRUE(blue.getComponent<BoxCollider>()->enabled());
}

TEST_F(MachineIconTest, AnotherItemOnlyWritesYes) {
    SceneObject& ball = dragOntoSlot("Ball");
    EXPECT_TRUE(rt.log().contains("Yes"));
    // Without the bottle tag the item stays in the drag, keeps its picture and does not become the
    // slot's child.
    EXPECT_EQ(DragAndDropZubrik::Instance()->draggedObject.get(), &ball);
    EXPECT_EQ(sprite(at("Slot")), "props/machine_slot/slot_empty");
    EXPECT_EQ(sprite(ball), "items/ball");
    EXPECT_NE(ball.parent(), &at("Slot"));
}

TEST_F(MachineIconTest, AWaitingBottleIsLetGoWhenSomethingElseArrives) {
    SceneObject& red = dragOntoSlot("Red");
    release();
    step();
    // Within the 0.2 s: the red bottle must not stay stuck under the slot, collider off.
    SceneObject& blue = at("Items/Blue");
    // Blue is placed on the slot directly, without a drag. At most five frames, 0.1 s, have passed
    // since red was caught, so its own wait cannot be what frees it below.
    blue.setPosition({0.0f, 3.0f, 0.0f});
    step(2);
    EXPECT_TRUE(red.getComponent<BoxCollider>()->enabled());
    EXPECT_EQ(red.getComponent<Rigidbody>()->bodyType, BodyType::Dynamic);
    // temp now holds the newcomer, so red has to be released before its place is taken.
    EXPECT_EQ(slot->temp.get(), &blue);
}

}  // namespace
