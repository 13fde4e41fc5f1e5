#pragma once
// On a seat's trigger collider: where a seated character goes and how big it is there.
#include <glm/glm.hpp>

#include "platform/core/Component.h"

namespace game {

class ChairColliderController : public platform::Component {
  public:
    bool isBusy = false;
    glm::vec2 _scale{1.0f};     // seated male's local scale
    glm::vec2 _position{0.0f};  // seated male's local position; x-ray end point
    glm::vec2 _childScale{1.0f};
    glm::vec2 _childPosition{0.0f};  // seated child's local position
    bool printPos = false;

    void onFrame() override;
};

}  // namespace game
