#pragma once
// The player's finger on a room, through the input layer: world points of the room camera (15 x
// 10 units at 100 window pixels each, a 1500 x 1000 window) and one 60 Hz frame after each step.
#include <glm/vec2.hpp>

#include "platform/core/Runtime.h"
#include "platform/input/Input.h"

namespace testkit {

// Window pixels of a world point seen by the room camera.
inline glm::vec2 roomPixels(glm::vec2 world) {
    return {750 + 100 * world.x, 500 - 100 * world.y};
}

inline void pointerPress(platform::Runtime& rt, glm::vec2 world) {
    platform::Input::of(rt).injectPress(roomPixels(world));
    rt.runFrames(1);
}
inline void pointerMove(platform::Runtime& rt, glm::vec2 world) {
    platform::Input::of(rt).injectMove(roomPixels(world));
    rt.runFrames(1);
}
inline void pointerRelease(platform::Runtime& rt) {
    platform::Input::of(rt).injectRelease();
    rt.runFrames(1);
}

// Presses at `from`, slides to `to` in four steps, releases, and lets `settle` frames run.
inline void pointerDrag(platform::Runtime& rt, glm::vec2 from, glm::vec2 to, int settle = 2) {
    pointerPress(rt, from);
    for (int i = 1; i <= 4; ++i) pointerMove(rt, from + (to - from) * (float(i) / 4.0f));
    pointerRelease(rt);
    rt.runFrames(settle);
}

}  // namespace testkit
