// Landing in the floor band, the room's edges, shelves, fridge slots, bins and regeneration.
#include "SandboxFixture.h"

namespace sandbox_test {

// The band's top is y -1 and its bottom -4. The teddy, let go at -2.5, is already inside and must
// not move, while the duck, let go at 1, has to fall two units before it counts as grounded.
TEST_F(SandboxTest, ReleasedInTheBandStaysAboveItFalls) {
    load();
    dragTo("Items/Teddy", {-6.0f, -2.5f});
    seconds(0.5f);
    EXPECT_NEAR(pos("Items/Teddy").y, -2.5f, 1e-3);
    EXPECT_TRUE(comp<GroundDetect>("Items/Teddy").isGrounded);

    dragTo("Items/ToyDuck", {-4.0f, 1.0f});
    EXPECT_FALSE(comp<GroundDetect>("Items/ToyDuck").isGrounded);
    seconds(2.0f);
    EXPECT_TRUE(comp<GroundDetect>("Items/ToyDuck").isGrounded);
    // The duck comes to rest just under the band's top edge, within half a unit of -1, and not at
    // the bottom of the band.
    EXPECT_LT(pos("Items/ToyDuck").y, -1.0f);
    EXPECT_GT(pos("Items/ToyDuck").y, -1.5f);
    EXPECT_TRUE(rt.log().contains("Yes Layering"));
    // The collider is checked a little after the landing, once it is a trigger again as in the
    // scene data.
    seconds(0.1f);
    EXPECT_TRUE(at("Items/ToyDuck").getComponent<BoxCollider>()->isTrigger());
}

// The no-standing area covers x -2 to 0 over the band's whole height, so a character let go at x
// -1 finds no floor and drops past y -4. It is then put back at -3.9, a tenth above the lower
// edge, and counts as grounded there.
TEST_F(SandboxTest, CharacterOverNotGroundFallsOutAndIsPutBack) {
    load();
    dragTo("Items/Kid", {-1.0f, 0.0f});
    seconds(3.0f);
    EXPECT_TRUE(rt.log().contains("Fly Out from Scene"));
    EXPECT_NEAR(pos("Items/Kid").y, -3.9f, 1e-3);
    EXPECT_TRUE(comp<GroundDetect>("Items/Kid").isGrounded);
}

TEST_F(SandboxTest, ObjectsBeyondTheEdgesArePutBackInside) {
    load();
    struct Case {
        glm::vec2 drop;
        float x;
        const char* line;
    };
    // The edges lie at x -7 and 7. A drop 0.3 beyond either one is brought back to 6.5 on the same
    // side, half a unit inside. The second case drags the duck from wherever the first one left
    // it.
    for (const Case& c : {Case{{-7.3f, 2.0f}, -6.5f, "Out From Left"},
                          Case{{7.3f, 2.0f}, 6.5f, "Out From Right"}}) {
        // No settling frames here, so the checks see the duck right after the release, still in
        // the air.
        dragTo("Items/ToyDuck", c.drop, 0);
        EXPECT_TRUE(rt.log().contains(c.line));
        EXPECT_NEAR(pos("Items/ToyDuck").x, c.x, 1e-3);
        EXPECT_FALSE(comp<GroundDetect>("Items/ToyDuck").isGrounded);  // keeps falling
        seconds(2.0f);
        EXPECT_TRUE(comp<GroundDetect>("Items/ToyDuck").isGrounded);
    }
}

// The scene data is the same as in the other tests and only the scene's name differs, so the name
// alone switches the rule for items.
TEST_F(SandboxTest, InTheGarageItemsFollowTheCharacterRuleWithoutLayering) {
    load("2.Garage");
    dragTo("Items/ToyDuck", {-1.0f, 0.0f});  // over the no-standing area
    seconds(3.0f);
    EXPECT_TRUE(rt.log().contains("Fly Out from Scene"));
    EXPECT_FALSE(rt.log().contains("Yes Layering"));
}

TEST_F(SandboxTest, ShadowShowsOnlyWhenLandingLowerThanTheLastRest) {
    load();
    dragTo("Items/ToyDuck", {-4.0f, -1.5f});  // higher than its rest at -2
    seconds(0.5f);
    EXPECT_FALSE(at("Items/ToyDuck/Shadow").getComponent<Image>()->enabled());
    // -3 is lower than both the starting rest at -2 and the new one at -1.5.
    dragTo("Items/ToyDuck", {-4.0f, -3.0f});
    seconds(0.5f);
    EXPECT_TRUE(at("Items/ToyDuck/Shadow").getComponent<Image>()->enabled());
    EXPECT_TRUE(rt.log().contains("Active Shadow"));
}

TEST_F(SandboxTest, ShelfTakesLandingItemsAndSortsThemHighestFirst) {
    load();
    dragTo("Items/ToyDuck", {-5.0f, 3.0f});
    seconds(1.0f);
    SceneObject& duck = at("Shelf/ToyDuck");
    // Contact alone would leave the duck about 0.35 above the shelf's centre, half of the shelf's
    // 0.2 plus half of the item's 0.5. An exact 2.0 shows that the shelf sets the height itself.
    EXPECT_FLOAT_EQ(duck.localPosition().y, 2.0f);
    EXPECT_TRUE(comp<GroundDetect>("Shelf/ToyDuck").isGrounded);
    EXPECT_TRUE(at("Shelf/ToyDuck/Shadow").getComponent<Image>()->enabled());

    SceneObject& shelf = at("Shelf");
    // The three are added out of height order, so the expected order can only come from the sort.
    // The duck at 2.0 stays ahead of 0.5, 0.1 and -0.5.
    for (auto [n, y] : {std::pair{"Low", -0.5f}, {"High", 0.5f}, {"Mid", 0.1f}})
        rt.createObject(n, &shelf).setLocalPosition({0, y, 0});
    comp<ShelfColliderController>("Shelf").LayringObjects();
    std::vector<std::string> order;
    for (std::size_t i = 0; i < shelf.childCount(); ++i) order.push_back(shelf.child(i)->name());
    EXPECT_EQ(order, (std::vector<std::string>{"ToyDuck", "High", "Mid", "Low"}));
}

// The slot's collider is solid for both items, and what lets the milk rest on it is its
// isFridgeItem flag. The duck ends below y -1, down in the floor band.
TEST_F(SandboxTest, FridgeSlotStopsOnlyFridgeItems) {
    load();
    dragTo("Items/ToyDuck", {2.0f, 2.0f});
    seconds(2.0f);
    EXPECT_LT(pos("Items/ToyDuck").y, -1.0f);  // passed through
    dragTo("Items/Milk", {2.0f, 2.0f});
    seconds(2.0f);
    EXPECT_GT(pos("Items/Milk").y, 1.0f);
    EXPECT_TRUE(comp<GroundDetect>("Items/Milk").isGrounded);
}

TEST_F(SandboxTest, BinnedObjectsComeBackAfterTheirPause) {
    Json scene = fixtureScene();
    // Items is the last object of the fixture scene, which is why back() finds it. Additions have
    // to be made before load() reads the scene.
    Json& items = scene["objects"].back()["children"];
    // The empty last argument leaves out the shadow child, so A, B and C have the indices 0 to 2
    // used below.
    Json bowl = itemJson("Bowl_Soup", {-2.5f, -3.5f}, "Untagged", Json::object(), "");
    Json glass = itemJson("Glass_Juice", {-3.5f, -3.5f}, "Untagged", Json::object(), "");
    for (const char* n : {"A", "B", "C"}) {
        bowl["children"].push_back({{"name", n}, {"components", {{{"kind", "Image"}}}}});
        glass["children"].push_back(
            {{"name", n}, {"components", {{{"kind", "Image"}, {"fillAmount", 0.7}}}}});
    }
    items.push_back(bowl);
    items.push_back(glass);
    load("Room", scene);

    dragTo("Items/ToyDuck", {5.0f, 3.0f});
    EXPECT_EQ(at("Bin/ToyDuck").parent(), &at("Bin"));
    EXPECT_FALSE(at("Bin/ToyDuck").getComponent<BoxCollider>()->enabled());
    seconds(1.6f);  // shrunk away: home at once, at zero size
    SceneObject& duck = at("Items/ToyDuck");
    EXPECT_NEAR(duck.position().x, -4.0f, 1e-3);
    EXPECT_NEAR(duck.position().y, -2.0f, 1e-3);
    EXPECT_NEAR(duck.localScale().x, 0.0f, 1e-3);
    seconds(1.8f);  // still waiting
    EXPECT_NEAR(duck.localScale().x, 0.0f, 1e-3);
    EXPECT_FALSE(duck.getComponent<BoxCollider>()->enabled());
    seconds(0.8f);  // grown back, collider and shadow back
    EXPECT_NEAR(duck.localScale().x, 1.0f, 1e-3);
    EXPECT_TRUE(duck.getComponent<BoxCollider>()->enabled());
    EXPECT_TRUE(duck.getComponent<BoxCollider>()->isTrigger());
    EXPECT_TRUE(at("Items/ToyDuck/Shadow").getComponent<Image>()->enabled());

    // The duck was whole again after about 4.2 s, so 5 s is long enough to show that the cookie is
    // not merely late.
    dragTo("Items/Cookie", {5.0f, 3.0f});
    seconds(5.0f);
    EXPECT_EQ(at("Bin/Cookie").localScale().x, 0.0f);  // NotRegenerate stays binned

    dragTo("Items/Bowl_Soup", {5.0f, 3.0f});
    dragTo("Items/Glass_Juice", {5.0f, 3.0f});
    // After 2 s both are home again. The bowl has lost its first two pictures and keeps the third,
    // while the glass keeps its pictures but their fill goes from 0.7 to 0.
    seconds(2.0f);
    SceneObject& bowlObj = at("Items/Bowl_Soup");
    EXPECT_FALSE(bowlObj.child(0)->getComponent<Image>()->enabled());
    EXPECT_FALSE(bowlObj.child(1)->getComponent<Image>()->enabled());
    EXPECT_TRUE(bowlObj.child(2)->getComponent<Image>()->enabled());
    for (std::size_t i = 0; i < 3; ++i)
        EXPECT_EQ(at("Items/Glass_Juice").child(i)->getComponent<Image>()->fillAmount, 0.0f);
}

}  // namespace sandbox_test
