#pragma once
// Keeps a sliced bar's left end in place while its drawn width changes: sprites draw about
// their centre, so the object follows half the width.
#include "platform/core/Component.h"

namespace game {

class TimeBarPin : public platform::Component {
  public:
    float leftEdge = 0.0f;  // local x of the bar's left end, world units

    void onStart() override { place(); }
    void onFrame() override { place(); }

  private:
    void place();
};

}  // namespace game
