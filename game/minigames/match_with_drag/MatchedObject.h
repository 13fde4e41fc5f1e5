#pragma once
// An answer target: its tag names the pair it belongs to, and it holds at most one marker.
#include "platform/core/Component.h"

namespace game {

class MatchedObject : public platform::Component {
  public:
    bool isAttached = false;  // a marker rests on it
};

}  // namespace game
