// Pick-up, drag and drop through the pointer, and the re-layering of the item layer.
#include "SandboxFixture.h"

namespace sandbox_test {

TEST_F(SandboxTest, SlidingOntoAToyPicksItUpAndKeepsTheGrabPoint) {
    load();
    // The press itself hits nothing. The duck is picked up by the later move, while the pointer is
    // still held down.
    press({-4.6f, -2.0f});  // empty floor
    EXPECT_FALSE(drag->draggedObject);
    moveTo({-4.1f, -2.1f});
    ASSERT_EQ(drag->draggedObject.get(), &at("Items/ToyDuck"));
    EXPECT_TRUE(playing("ToyDuck"));
    // While held, the toy is on layer 10 and its shadow is hidden.
    EXPECT_EQ(at("Items/ToyDuck").layer(), 10);
    EXPECT_FALSE(at("Items/ToyDuck/Shadow").getComponent<Image>()->enabled());
    moveTo({-3.5f, 0.0f});
    // The duck keeps its offset of (0.1, 0.1) from the pointer: grabbed at (-4.1, -2.1) and moved
    // to (-3.5, 0), it lands at (-3.4, 0.1) rather than jumping to the pointer.
    EXPECT_NEAR(pos("Items/ToyDuck").x, -3.4f, 1e-3);
    EXPECT_NEAR(pos("Items/ToyDuck").y, 0.1f, 1e-3);
    release();
    EXPECT_FALSE(drag->draggedObject);
    // The drop clears draggedObject but leaves the item recorded here, which the re-layering
    // depends on.
    EXPECT_EQ(drag->recenetDropObject.get(), &at("Items/ToyDuck"));
    EXPECT_TRUE(playing("Drop"));
}

TEST_F(SandboxTest, FixturesAreNeverPickedUp) {
    load();
    for (const char* tag : {"Table", "Chair", "PickingSpot", "GridCollider", "Ground", "Dot"}) {
        // The same duck is used for each tag, so the tag alone decides that it cannot be picked
        // up.
        at("Items/ToyDuck").setTag(tag);
        press(pos("Items/ToyDuck"));
        frames(3);
        EXPECT_FALSE(drag->draggedObject) << tag;
        EXPECT_FALSE(drag->draggingItem) << tag;
        release();
    }
}

TEST_F(SandboxTest, ObjectsOfAnotherSceneAreNeverPickedUp) {
    load();
    // A game's tray lying over the duck, in a scene loaded on top of the room.
    SceneObject& tray = rt.createObject("Tray", nullptr, &rt.createScene("Game"));
    tray.setPosition(glm::vec3(pos("Items/ToyDuck"), 0.0f));
    // Kinematic, so gravity does not pull the tray off the duck before the press.
    tray.addComponent<Rigidbody>()->setBodyType(BodyType::Kinematic);
    tray.addComponent<BoxCollider>()->setSize({2.0f, 2.0f});
    press(pos("Items/ToyDuck"));
    frames(2);
    EXPECT_EQ(drag->draggedObject.get(), &at("Items/ToyDuck"));  // the room's own item
    release();
    // The tray must also not have been adopted into the room's item layer.
    EXPECT_EQ(tray.parent(), nullptr);
}

TEST_F(SandboxTest, SwitchedOffControllerIgnoresTouches) {
    load();
    // The controller stays in the scene and is merely disabled, so the press must be ignored even
    // though the duck lies right under it.
    drag->setEnabled(false);
    press(pos("Items/ToyDuck"));
    frames(2);
    EXPECT_FALSE(drag->draggedObject);
    release();
}

TEST_F(SandboxTest, PickingCharactersPlaysBabySoundsAndResizesAdults) {
    load();
    int happy = 0, cry = 0;
    // The sound varies from pick to pick, so twelve rounds give both a chance to turn up. The
    // silence at the top keeps one round's sound from counting in the next.
    for (int i = 0; i < 12; ++i) {
        silence();
        press(pos("Items/Kid"));
        ASSERT_EQ(drag->draggedObject.get(), &at("Items/Kid"));
        EXPECT_NE(playing("BabyHappy"), playing("BabyCry"));  // exactly one of them
        happy += playing("BabyHappy");
        cry += playing("BabyCry");
        release();
        EXPECT_FALSE(playing("BabyHappy") || playing("BabyCry"));
        frames(3);
    }
    EXPECT_GT(happy, 0);
    EXPECT_GT(cry, 0);

    // A sideways offset is set on purpose: picking the man up must bring x back to 0 while y stays
    // at 0.3.
    at("Items/Man").getComponent<BoxCollider>()->setOffset({0.2f, 0.3f});
    press(pos("Items/Man"));
    EXPECT_EQ(at("Items/Man").rectSize(), glm::vec2(72, 235));
    EXPECT_EQ(at("Items/Man").getComponent<BoxCollider>()->offset(), glm::vec2(0.0f, 0.3f));
    release();
}

TEST_F(SandboxTest, FishFoodTiltsAndSprinklesWhileHeld) {
    load();
    press(pos("Items/FishFood"));
    EXPECT_NEAR(at("Items/FishFood").euler().z, 45.0f, 0.01f);
    EXPECT_TRUE(at("Items/FishFood/Flakes").getComponent<ParticleSystem>()->isEmitting());
    // Letting go has to undo both effects, the 45 degree tilt and the sprinkling.
    release();
    EXPECT_NEAR(at("Items/FishFood").euler().z, 0.0f, 0.01f);
    EXPECT_FALSE(at("Items/FishFood/Flakes").getComponent<ParticleSystem>()->isEmitting());
}

TEST_F(SandboxTest, TowelGoesHomeAndFoodDropsSilently) {
    load();
    dragTo("Items/Towel", {-5.0f, 2.0f});
    // The towel keeps the x where it was released and returns to the height y = -3, already there
    // when the drag ends.
    EXPECT_NEAR(pos("Items/Towel").x, -5.0f, 1e-3);
    EXPECT_NEAR(pos("Items/Towel").y, -3.0f, 1e-3);
    seconds(1.0f);
    EXPECT_NEAR(pos("Items/Towel").y, -3.0f, 1e-3);  // stopped, not falling

    // Clears what the towel may have left playing, so the apple's silence is its own. The duck
    // then shows that an ordinary toy does make the sound.
    silence();
    dragTo("Items/Apple", {2.5f, -3.0f});
    EXPECT_FALSE(playing("Drop"));
    dragTo("Items/ToyDuck", {-4.5f, -3.0f});
    EXPECT_TRUE(playing("Drop"));
}

// Re-layering: the dropped object (last child) moves to the lowest index whose child lies
// lower; depths follow sibling order.
TEST_F(SandboxTest, ReLayeringOrdersByHeight) {
    load();
    struct Case {
        float droppedY;
        std::vector<std::string> order;
    };
    // The search runs in sibling order, not by sorted height. With X at -2.5, A at -1 is higher
    // and B at -3 is lower, so X takes index 1. C stays behind B although it lies higher, since no
    // other child is reordered.
    const std::vector<Case> cases = {
        {-2.5f, {"A", "X", "B", "C"}},  // B (-3) is the first child lower than X
        {-0.5f, {"X", "A", "B", "C"}},  // lower than nothing but higher than all: goes first
        {-5.0f, {"A", "B", "C", "X"}},  // lowest of all: stays last
    };
    for (const auto& c : cases) {
        SceneObject& layer = rt.createObject("Layer");
        for (auto [n, y] : {std::pair{"A", -1.0f}, {"B", -3.0f}, {"C", -2.0f}, {"X", c.droppedY}})
            rt.createObject(n, &layer).setLocalPosition({0, y, 0});
        // Sets up by hand the state that a real drop would leave: the layer, no pending swap, and
        // X as the recent drop.
        drag->ItemParent = ObjectRef(layer);
        drag->canSwap = false;
        drag->recenetDropObject = ObjectRef(layer.child(3));
        drag->CheckChildIndexForDropItems(layer.child(3));
        std::vector<std::string> got;
        for (std::size_t i = 0; i < layer.childCount(); ++i) {
            got.push_back(layer.child(i)->name());
            // Depth falls by 0.1 per sibling, from -0.1 for the first child to -0.4 for the
            // fourth, so it has to be rewritten after the move.
            EXPECT_FLOAT_EQ(layer.child(i)->localPosition().z, -0.1f * float(i + 1));
        }
        EXPECT_EQ(got, c.order) << c.droppedY;
        // Removed so that the next case starts with a single layer of this name.
        rt.destroyImmediate(layer);
    }
}

TEST_F(SandboxTest, ReLayeringWithoutARecentDropKeepsThePendingIndex) {
    load();
    SceneObject& layer = rt.createObject("Layer");
    for (auto [n, y] : {std::pair{"A", -1.0f}, {"B", -3.0f}, {"X", -2.0f}})
        rt.createObject(n, &layer).setLocalPosition({0, y, 0});
    drag->ItemParent = ObjectRef(layer);
    // With no recent drop the index is still worked out, B at -3 being the first child lower than
    // X at -2, but X is not moved. The result waits in swapInd with canSwap set.
    drag->recenetDropObject.reset();
    drag->CheckChildIndexForDropItems(layer.child(2));
    EXPECT_EQ(layer.child(2)->name(), "X");
    EXPECT_TRUE(drag->canSwap);
    EXPECT_EQ(drag->swapInd, 1);
}

}  // namespace sandbox_test
