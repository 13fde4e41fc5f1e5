#include "game/rooms/ClockFace.h"

#include <string>

#include "platform/core/SceneObject.h"

namespace game {

namespace {

// Advance of a glyph of the faces' monospaced font, as a share of its size (DejaVu Sans Mono:
// 1233 of 2048 units).
constexpr float kMonoAdvance = 1233.0f / 2048.0f;

}  // namespace

void showClockTime(platform::Text& time, const platform::Text* separator, platform::ClockTime now) {
    const std::string hour = std::to_string(now.hour), minute = std::to_string(now.minute);
    time.text = hour + " " + minute;
    if (!separator) return;
    const float digitsRight = float(minute.size()) - float(hour.size());
    glm::vec3 at = time.object().localPosition();
    const float x =
        separator->object().localPosition().x + digitsRight * 0.5f * kMonoAdvance * time.fontSize;
    if (at.x == x) return;
    at.x = x;
    time.object().setLocalPosition(at);
}

}  // namespace game
