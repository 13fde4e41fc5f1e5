// Holders on characters: hands, masks and hats take matching items; mouths eat and drink.
#include "SandboxFixture.h"

namespace sandbox_test {

// The steps build on each other: the teddy must still be in the hand when the kit is refused, and
// must have left it before the kit is accepted.
TEST_F(SandboxTest, HoldersTakeMatchingItemsInPlace) {
    load();
    dragTo("Items/Teddy", pos("Items/Man/Hand"));
    SceneObject& teddy = at("Items/Man/Hand/Teddy");
    EXPECT_EQ(teddy.localPosition(), glm::vec3(0, -15, 0));
    EXPECT_NEAR(teddy.localScale().x, 0.8f, 1e-5);
    EXPECT_NEAR(teddy.localScale().y, 0.8f, 1e-5);
    EXPECT_EQ(teddy.layer(), 12);
    EXPECT_TRUE(comp<ItemPickController>("Items/Man/Hand").isPickingItem);
    // Item and holder refer to each other, and both sides have to agree: the holder is marked busy
    // and the item knows who holds it.
    EXPECT_EQ(comp<GroundDetect>("Items/Man/Hand/Teddy").pickedBy.get(),
              &comp<ItemPickController>("Items/Man/Hand"));

    // A busy hand takes no second item; a mask item does not go into a hand.
    dragTo("Items/Kit", pos("Items/Man/Hand"));
    // The kit is a hand item too, so only the busy hand can be the reason for the refusal.
    EXPECT_EQ(at("Items/Kit").parent(), &at("Items"));
    dragTo("Items/Kit", {-6.0f, -3.0f});  // away, so that it enters the hand anew later

    // Read before the drag, because the mask must keep its world size under its new parent,
    // whereas the teddy is given a fixed local scale of 0.8.
    const glm::vec3 worldScale = at("Items/MaskItem").lossyScale();
    dragTo("Items/MaskItem", pos("Items/Man/Mask"));
    SceneObject& mask = at("Items/Man/Mask/MaskItem");
    EXPECT_EQ(mask.localPosition(), glm::vec3(0));
    EXPECT_NEAR(mask.lossyScale().x, worldScale.x, 1e-5);

    // Dragged away and dropped: start scale, layer 10, the hand free again.
    dragTo("Items/Man/Hand/Teddy", {-6.0f, -2.5f});
    EXPECT_EQ(at("Items/Teddy").localScale(), glm::vec3(1));
    EXPECT_EQ(at("Items/Teddy").layer(), 10);
    EXPECT_FALSE(comp<ItemPickController>("Items/Man/Hand").isPickingItem);
    EXPECT_FALSE(comp<GroundDetect>("Items/Teddy").pickedBy);

    dragTo("Items/Kit", pos("Items/Man/Hand"));
    // The same hand puts the teddy at -15 and the kit at -53, so the offset depends on the item.
    EXPECT_EQ(at("Items/Man/Hand/Kit").localPosition(), glm::vec3(0, -53, 0));
}

// These drops are accepted in the other tests, where isPanel is false. It is set after loading, so
// the holders have to look at it when an item arrives and not just once at the start.
TEST_F(SandboxTest, HoldersOfACharacterInThePanelTakeNothing) {
    load();
    comp<CharacterController>("Items/Man").isPanel = true;
    dragTo("Items/Teddy", pos("Items/Man/Hand"));
    dragTo("Items/Apple", pos("Items/Man/Mouth"));
    EXPECT_EQ(at("Items/Teddy").parent(), &at("Items"));
    EXPECT_EQ(at("Items/Apple").parent(), &at("Items"));
}

TEST_F(SandboxTest, EatenFoodComesBackOnItsTimeline) {
    load();
    const glm::vec2 home = pos("Items/Apple");
    dragTo("Items/Apple", pos("Items/Man/Mouth"), 1);
    // This reference stays good for the whole test, since the same object is moved from the mouth
    // back to Items and not created again.
    SceneObject& apple = at("Items/Man/Mouth/Apple");
    EXPECT_TRUE(playing("Eating"));
    EXPECT_FALSE(apple.getComponent<BoxCollider>()->enabled());
    seconds(1.05f);  // 1 s: gone, sound stopped
    EXPECT_NEAR(apple.localScale().x, 0.0f, 1e-3);
    EXPECT_FALSE(playing("Eating"));
    seconds(0.5f);  // 1.5 s: home, still invisible
    EXPECT_EQ(apple.parent(), &at("Items"));
    EXPECT_NEAR(apple.position().x, home.x, 1e-3);
    EXPECT_NEAR(apple.position().y, home.y, 1e-3);
    EXPECT_NEAR(apple.localScale().x, 0.0f, 1e-3);
    seconds(2.2f);  // 3.75 s: growing
    // The wide limits only ask that growth is under way, so a frame more or less does not matter.
    EXPECT_GT(apple.localScale().x, 0.05f);
    EXPECT_LT(apple.localScale().x, 0.95f);
    EXPECT_FALSE(apple.getComponent<BoxCollider>()->enabled());
    seconds(0.4f);  // past 4 s: whole, collider and shadow back
    EXPECT_NEAR(apple.localScale().x, 1.0f, 1e-3);
    EXPECT_TRUE(apple.getComponent<BoxCollider>()->enabled());
    EXPECT_TRUE(at("Items/Apple/Shadow").getComponent<Image>()->enabled());
}

TEST_F(SandboxTest, MouthRules) {
    Json scene = fixtureScene();
    // Apart from its place, the cake differs from the apple only in its name, so the name is what
    // makes the mouth refuse it.
    scene["objects"].back()["children"].push_back(
        itemJson("Cake(Clone)", {0.5f, -3.0f}, "EatAbleItem"));
    load("Room", scene);

    dragTo("Items/WaterBottle", pos("Items/Man/Mouth"), 1);
    EXPECT_TRUE(playing("Drinking"));
    EXPECT_FALSE(playing("Eating"));
    // Waits out the bottle's return, which takes about 4 s, before the mouth gets its next item.
    seconds(5.0f);

    dragTo("Items/Cookie", pos("Items/Man/Mouth"));
    // Ordinary food is back after 4 s, so at 6 s a cookie still in the mouth at zero size is not
    // coming home.
    seconds(6.0f);
    EXPECT_EQ(at("Items/Man/Mouth/Cookie").localScale().x, 0.0f);  // eaten for good

    dragTo("Items/Cake(Clone)", pos("Items/Man/Mouth"));
    seconds(1.0f);
    EXPECT_EQ(at("Items/Cake(Clone)").parent(), &at("Items"));
}

// The apple crosses the mouth while held and is let go two units to the left. Leaving the mouth
// must clear its candidate, Object2BePicked, or the release would still hand the apple over.
TEST_F(SandboxTest, ItemMovedAwayBeforeReleaseIsNotTaken) {
    load();
    const glm::vec2 mouth = pos("Items/Man/Mouth");
    press(pos("Items/Apple"));
    moveTo(mouth);
    moveTo(mouth + glm::vec2(-2.0f, 0.0f));
    release();
    frames(3);
    EXPECT_EQ(at("Items/Apple").parent(), &at("Items"));
    EXPECT_FALSE(comp<ItemPickController>("Items/Man/Mouth").Object2BePicked);
}

}  // namespace sandbox_test
