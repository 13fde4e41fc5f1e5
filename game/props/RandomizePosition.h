#pragma once
// A shuffle of toys over fixed places, once when the room opens.
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Fields.h"
#include "platform/core/SceneObject.h"

namespace game {

class RandomizePosition : public platform::Component {
  public:
    std::vector<platform::ObjectRef> toys;
    std::vector<float> positionX;
    std::vector<float> positionY;

    void onStart() override;
};

}  // namespace game
