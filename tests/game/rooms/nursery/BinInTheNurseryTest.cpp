// Binning in the real nursery, whose items sit in a scaled canvas away from the origin: a
// binned toy comes back to its own place under its own parent at its own size.
#include <gtest/gtest.h>

#include "tests/game/rooms/hall/HallFixture.h"

namespace halltest {
namespace {

TEST_F(HallFixture, ABinnedToyInTheNurseryComesBackToItsStartPlace) {
    ASSERT_TRUE(rt->loadScene("4.Nursery"));
    step(2);
    SceneObject& duck = at("Canvas/Items/ToyDuck");
    SceneObject* home = duck.parent();
    const glm::vec3 startLocal = duck.localPosition();
    const glm::vec3 startScale = duck.localScale();
    // The case that tells local from world: neither at the origin nor at scale 1 in the world.
    ASSERT_GT(glm::length(glm::vec2(startLocal)), 10.0f);
    ASSERT_GT(std::abs(duck.lossyScale().x - 1.0f), 0.5f);

    dragTo("Canvas/Items/ToyDuck", centre("Canvas/Bin"));
    step(5);
    EXPECT_EQ(duck.parent(), &at("Canvas/Bin")) << "the bin took the duck";
    seconds(5.0f);  // 1.5 s of shrinking, 2 s of waiting, 0.5 s of growing back
    EXPECT_EQ(duck.parent(), home);
    EXPECT_NEAR(duck.localPosition().x, startLocal.x, 1e-3f);
    EXPECT_NEAR(duck.localPosition().y, startLocal.y, 1e-3f);
    EXPECT_NEAR(duck.localScale().x, startScale.x, 1e-3f);
    EXPECT_NEAR(duck.localScale().y, startScale.y, 1e-3f);
}

}  // namespace
}  // namespace halltest
