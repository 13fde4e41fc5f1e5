#pragma once
// One per room: the floor band and the room's edges, and the areas where characters cannot
// stand.
#include <glm/glm.hpp>

#include <vector>

#include "platform/core/Component.h"
#include "platform/core/SceneObject.h"

namespace game {

class GroundLimits : public platform::Component {
  public:
    platform::ObjectRef upperRight;
    platform::ObjectRef lowerLeft;
    static glm::vec3 upperRightLimit;
    static glm::vec3 lowerLeftLimit;
    std::vector<platform::ObjectRef> notInGround;
    static std::vector<platform::ObjectRef> notGround;

    static bool OnGroundCheck(glm::vec3 position);
    static bool OnGroundCheckChar(glm::vec3 position);

    void onStart() override;
};

}  // namespace game
