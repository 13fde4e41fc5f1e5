#pragma once
// An open rectangle between two marker objects where characters do not land (GroundLimits
// reads it).
#include "platform/core/Component.h"
#include "platform/core/SceneObject.h"

namespace game {

class NotGround : public platform::Component {
  public:
    platform::ObjectRef upperBound;
    platform::ObjectRef lowerBound;
};

}  // namespace game
