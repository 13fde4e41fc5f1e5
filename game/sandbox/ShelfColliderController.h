#pragma once
// On a shelf's solid collider; objects landing on it become its children.
#include "platform/core/Component.h"

namespace game {

class ShelfColliderController : public platform::Component {
  public:
    bool isBusy = false;

    // Highest child first, so lower ones draw in front.
    void LayringObjects();
    void Swap(int i, int j);
};

}  // namespace game
