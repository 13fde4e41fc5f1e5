// Placing objects by world position under a parent scaled to zero on an axis (a panel tweened
// shut, icons with no depth): the solvable axes are solved, the flattened ones keep their value,
// and nothing ever becomes a point that is not finite.
#include <gtest/gtest.h>

#include <cmath>

#include <glm/gtc/quaternion.hpp>

#include "platform/core/Runtime.h"

using namespace platform;

namespace {

bool finite(glm::vec3 p) {
    return std::isfinite(p.x) && std::isfinite(p.y) && std::isfinite(p.z);
}

TEST(FlattenedParent, WorldPlacementSolvesWhatItCanAndKeepsTheRest) {
    struct Case {
        const char* name;
        glm::vec3 scale;
        float turnDegrees;
        glm::vec3 expectLocal;  // for world (3, 4, 0) with the child at local (7, 8, 9) before
    };
    const Case cases[] = {
        {"no depth", {2, 2, 0}, 0, {1, 1, 9}},
        {"shut on y", {2, 0, 1}, 0, {1, 8, -1}},
        {"shut on x and y", {0, 0, 1}, 0, {7, 8, -1}},
        {"shut on y, turned", {2, 0, 1}, 90, {1, 8, -1}},
        {"a point", {0, 0, 0}, 0, {7, 8, 9}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Runtime rt;
        rt.createScene("s");
        SceneObject& parent = rt.createObject("parent");
        parent.setLocalPosition({1, 2, 1});
        parent.setLocalScale(c.scale);
        parent.setLocalRotation(glm::angleAxis(glm::radians(c.turnDegrees), glm::vec3(0, 0, 1)));
        SceneObject& child = rt.createObject("child", &parent);
        child.setLocalPosition({7, 8, 9});
        child.setPosition({3, 4, 0});
        const glm::vec3 got = child.localPosition();
        ASSERT_TRUE(finite(got));
        EXPECT_NEAR(got.x, c.expectLocal.x, 1e-4f);
        EXPECT_NEAR(got.y, c.expectLocal.y, 1e-4f);
        EXPECT_NEAR(got.z, c.expectLocal.z, 1e-4f);
        EXPECT_TRUE(finite(child.position()));
        EXPECT_TRUE(finite(parent.inverseTransformPoint({3, 4, 0})));

        // Moving under it keeping the world place gives a finite place too.
        SceneObject& other = rt.createObject("other");
        other.setLocalPosition({3, 4, 0});
        other.setParent(&parent, true);
        EXPECT_TRUE(finite(other.localPosition()));
        EXPECT_TRUE(finite(other.position()));
    }
}

}  // namespace
