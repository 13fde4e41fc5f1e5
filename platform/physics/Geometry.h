#pragma once
// Exact tests on rotated boxes in world space, used for overlaps, ray casts and point queries.
#include <glm/glm.hpp>

#include <array>
#include <optional>

namespace platform {

struct OrientedBox {
    glm::vec2 centre{0.0f};
    glm::vec2 half{0.0f};         // half width and height along the axes
    glm::vec2 axisX{1.0f, 0.0f};  // unit axes
    glm::vec2 axisY{0.0f, 1.0f};

    static OrientedBox make(glm::vec2 centre, glm::vec2 half, float angle);
    std::array<glm::vec2, 4> corners() const;
    // Axis-aligned bounds: min x, min y, max x, max y.
    glm::vec4 bounds() const;
    bool contains(glm::vec2 p) const;
    friend bool operator==(const OrientedBox&, const OrientedBox&) = default;
};

// True when the boxes overlap or lie closer than `margin` on every separating axis.
bool boxesOverlap(const OrientedBox& a, const OrientedBox& b, float margin = 0.0f);

// Distance along the unit `dir` at which the segment from `origin` of length `length` enters the
// box; 0 when the origin lies inside; nullopt when it misses.
std::optional<float> segmentEntry(const OrientedBox& box, glm::vec2 origin, glm::vec2 dir,
                                  float length);

}  // namespace platform
