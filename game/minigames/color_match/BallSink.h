#pragma once
// A trigger below the belts: balls that fell past every bowl (or off a bowl leaving the belt)
// are removed there instead of falling for ever.
#include "platform/core/Component.h"

namespace game {

class BallSink : public platform::Component {
  public:
    void onOverlapBegin(platform::Collider& other) override;
};

}  // namespace game
