/*
 * Answers whether a point lies in the room's floor band and outside its blocked rectangles.
 * onStart copies the instance's markers into statics, which the checks read without needing an
 * instance.
 */
#include "game/sandbox/GroundLimits.h"

#include "game/sandbox/NotGround.h"

namespace game {

using platform::SceneObject;

glm::vec3 GroundLimits::upperRightLimit{0.0f};
glm::vec3 GroundLimits::lowerLeftLimit{0.0f};
std::vector<platform::ObjectRef> GroundLimits::notGround;

void GroundLimits::onStart() {
    // The list is static and outlives a room, so the previous room's areas must go first.
    notGround.clear();
    if (upperRight) upperRightLimit = upperRight->position();
    if (lowerLeft) lowerLeftLimit = lowerLeft->position();
    for (const auto& o : notInGround) notGround.push_back(o);
}

bool GroundLimits::OnGroundCheck(glm::vec3 position) {
    // Both ends are excluded: in a band from -4 to -1, -2 passes and -4 does not.
    return position.y > lowerLeftLimit.y && position.y < upperRightLimit.y;
}

bool GroundLimits::OnGroundCheckChar(glm::vec3 position) {
    if (!OnGroundCheck(position)) return false;
    for (const auto& ref : notGround) {
        SceneObject* o = ref.get();
        auto* area = o ? o->getComponent<NotGround>() : nullptr;
        // An area lacking a marker blocks nothing.
        if (!area || !area->upperBound || !area->lowerBound) continue;
        const glm::vec3 up = area->upperBound->position();
        const glm::vec3 lo = area->lowerBound->position();
        if (position.x > lo.x && position.x < up.x && position.y > lo.y && position.y < up.y)
            return false;
    }
    return true;
}

}  // namespace game
