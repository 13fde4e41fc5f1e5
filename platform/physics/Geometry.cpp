/*
 * Works on rotated boxes by measuring along their own unit axes, where each box becomes a plain
 * interval. Overlap uses the separating axis test over the axes of both boxes, and segments are
 * clipped against one axis after the other. The functions keep no state and rely on the axes being
 * unit length and perpendicular, as make() builds them.
 */
#include "platform/physics/Geometry.h"

#include <algorithm>
#include <cmath>

namespace platform {

OrientedBox OrientedBox::make(glm::vec2 centre, glm::vec2 half, float angle) {
    const float c = std::cos(angle), s = std::sin(angle);
    return OrientedBox{centre, half, {c, s}, {-s, c}};
}

std::array<glm::vec2, 4> OrientedBox::corners() const {
    const glm::vec2 x = axisX * half.x, y = axisY * half.y;
    return {centre - x - y, centre + x - y, centre + x + y, centre - x + y};
}

// Each axis adds its share to the extent: a box with half sizes (1, 1) turned by 45 degrees
// reaches about 1.414 both ways.
glm::vec4 OrientedBox::bounds() const {
    const float ex = std::abs(axisX.x) * half.x + std::abs(axisY.x) * half.y;
    const float ey = std::abs(axisX.y) * half.x + std::abs(axisY.y) * half.y;
    return {centre.x - ex, centre.y - ey, centre.x + ex, centre.y + ey};
}

bool OrientedBox::contains(glm::vec2 p) const {
    const glm::vec2 d = p - centre;
    return std::abs(glm::dot(d, axisX)) <= half.x && std::abs(glm::dot(d, axisY)) <= half.y;
}

namespace {
// Half length of the box's projection on a unit axis.
float radiusOn(const OrientedBox& b, glm::vec2 axis) {
    return std::abs(glm::dot(b.axisX, axis)) * b.half.x +
           std::abs(glm::dot(b.axisY, axis)) * b.half.y;
}
}  // namespace

// With a margin of 0, boxes that just touch do not overlap: half widths of 0.5 at distance 1 leave
// a gap of 0, which is enough to separate them.
bool boxesOverlap(const OrientedBox& a, const OrientedBox& b, float margin) {
    const glm::vec2 d = b.centre - a.centre;
    for (const glm::vec2 axis : {a.axisX, a.axisY, b.axisX, b.axisY}) {
        if (std::abs(glm::dot(d, axis)) - radiusOn(a, axis) - radiusOn(b, axis) >= margin)
            return false;
    }
    return true;
}

std::optional<float> segmentEntry(const OrientedBox& box, glm::vec2 origin, glm::vec2 dir,
                                  float length) {
    const glm::vec2 rel = origin - box.centre;
    const float o[2] = {glm::dot(rel, box.axisX), glm::dot(rel, box.axisY)};
    const float v[2] = {glm::dot(dir, box.axisX), glm::dot(dir, box.axisY)};
    const float h[2] = {box.half.x, box.half.y};
    float enter = 0.0f, exit = std::max(length, 0.0f);
    for (int i = 0; i < 2; ++i) {
        // Parallel to this pair of sides, the segment cannot cross them, so it must already start
        // between them; dividing by v would also blow up.
        if (std::abs(v[i]) < 1e-9f) {
            if (std::abs(o[i]) > h[i]) return std::nullopt;
            continue;
        }
        float t0 = (-h[i] - o[i]) / v[i], t1 = (h[i] - o[i]) / v[i];
        // A negative direction meets the far side first, so the two distances are put in order.
        if (t0 > t1) std::swap(t0, t1);
        enter = std::max(enter, t0);
        exit = std::min(exit, t1);
        if (enter > exit) return std::nullopt;
    }
    return enter;
}

}  // namespace platform
