// The hall's digital clock as it is drawn: whatever the count of digits on each side, the
// blinking separator falls in the gap between the hour and the minute.
#include <gtest/gtest.h>

#include <optional>

#include "helpers/DrawnScene.h"
#include "helpers/TestRuntime.h"
#include "platform/render/Canvas.h"
#include "platform/render/Geometry.h"

namespace {

using namespace platform;

glm::vec4 drawnRect(const SceneObject& o) {
    const Canvas* canvas = Canvas::rootOf(o);
    return quadBounds(mapRect(objectToPx(o, canvas->view()), glm::vec2(0), o.rectSize()));
}

// The middle of the widest run of columns without the display's green between the first and
// the last inked column of `rect`; nullopt when nothing is inked.
std::optional<float> widestGapCentre(const SdlRenderBackend& be, glm::vec4 rect) {
    auto inked = [&](int x) {
        for (int y = int(rect.y); y < int(rect.y + rect.w); ++y)
            if (auto c = be.pixel(x, y); c && c->g > 0.6f && c->r < 0.8f) return true;
        return false;
    };
    std::optional<int> lastInk;
    int bestFrom = 0, bestTo = 0;
    for (int x = int(rect.x); x < int(rect.x + rect.z); ++x) {
        if (!inked(x)) continue;
        if (lastInk && x - *lastInk > bestTo - bestFrom) bestFrom = *lastInk, bestTo = x;
        lastInk = x;
    }
    if (!lastInk) return std::nullopt;
    return (float(bestFrom) + float(bestTo)) * 0.5f;
}

TEST(ClockFace, TheSeparatorFallsBetweenTheHourAndTheMinute) {
    testkit::DrawnScene s("2.MainScene", {1500, 1000});
    ASSERT_TRUE(s.loaded);
    s.draw(120);  // past the fade-in
    SceneObject& time = testkit::objectAt(*s.rt, "Canvas/DigitalClock/Time");
    SceneObject& separator = testkit::objectAt(*s.rt, "Canvas/DigitalClock/Separator");
    const ClockTime times[] = {{19, 5, 1}, {9, 15, 1}, {9, 5, 1}, {19, 15, 1}, {0, 0, 1}};
    for (const ClockTime& t : times) {
        SCOPED_TRACE(std::to_string(t.hour) + ":" + std::to_string(t.minute));
        s.rt->time().setLocalClock(t);  // an odd second: the separator is hidden
        s.draw();
        const std::optional<float> gap = widestGapCentre(*s.backend, drawnRect(time));
        ASSERT_TRUE(gap);
        const float separatorX = objectToPx(separator, Canvas::rootOf(separator)->view()).apply({0, 0}).x;
        EXPECT_NEAR(*gap, separatorX, 3.0f);
    }
}

}  // namespace
