#pragma once
// A rectangle of the 1500x1000 reference view in which overlay panels (house adverts, the rate
// popup) lay themselves out: origin at the top left, y down. The app maps it onto the designed
// 3:2 area in the middle of the view (the banner onto the top of the screen) when it draws and
// when it routes taps.
#include <glm/vec2.hpp>

namespace platform {

inline constexpr float kReferenceWidth = 1500.0f;
inline constexpr float kReferenceHeight = 1000.0f;

struct ReferenceRect {
    float x = 0, y = 0, w = 0, h = 0;
    bool contains(glm::vec2 p) const {
        return p.x >= x && p.x <= x + w && p.y >= y && p.y <= y + h;
    }
};

}  // namespace platform
