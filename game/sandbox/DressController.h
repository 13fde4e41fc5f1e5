#pragma once
// A dress lying in the room; dropped onto a character it swaps with the worn one (the
// character does the swap).
#include "platform/core/Component.h"
#include "platform/core/Fields.h"

namespace platform {
class Image;
}

namespace game {

class DressController : public platform::Component {
  public:
    platform::CompRef<platform::Image> dressFolding;
    const platform::Sprite* completeDress = nullptr;
    const platform::Sprite* dressFoldingSprite = nullptr;
};

}  // namespace game
