#pragma once
// What keeps the moving advert buttons (the rate bird, the drifting video button) out of a
// child's way. Each frame the mover's owner calls update():
// - while a finger is held down near it the mover does not move, so it never slides under a
//   finger that is pressing something;
// - while it overlaps another button of the room (a home or settings button, a tappable prop)
//   it takes no taps and shows faded: the tap goes to the button beneath.
#include <vector>

#include <glm/vec4.hpp>

#include "platform/core/Component.h"
#include "platform/render/Button.h"

namespace game {

// The rectangle of a UI object in its canvas's units (centre x, centre y, width, height):
// positions and scales summed up the parents, rotation ignored.
glm::vec4 canvasRectOf(const platform::SceneObject& o);

class GiveWay {
  public:
    // The buttons to keep clear of: every active button of the loaded scenes at the call, but
    // the mover's own.
    void collect(platform::Runtime& rt, const platform::SceneObject& mover);
    // True when the mover may move this frame; updates whether it takes taps.
    bool update(platform::Runtime& rt, platform::SceneObject& mover);
    bool givingWay() const { return givingWay_; }

  private:
    std::vector<platform::CompRef<platform::Button>> others_;
    bool givingWay_ = false;
};

}  // namespace game
