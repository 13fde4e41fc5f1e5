#pragma once
// The trigger under the burger tray: whatever falls into it is destroyed. Its object, "Obj
// Destroyer", also times the burger game's win effects.
#include "platform/core/Component.h"

namespace game {

class ObjDestroyer : public platform::Component {
  public:
    void onOverlapBegin(platform::Collider& other) override;
};

}  // namespace game
