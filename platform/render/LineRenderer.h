#pragma once
// A polyline of constant width, in world units.
#include <glm/glm.hpp>

#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Fields.h"
#include "platform/render/Color.h"
#include "platform/render/Drawable.h"

namespace platform {

class LineRenderer : public Drawable {
  public:
    LineRenderer() : Drawable(draw_traits::kLine) {}
    std::vector<glm::vec3> points;
    bool useWorldSpace = true;  // false: points are in the object's local space
    float width = 0.1f;         // world units
    Color color;
    bool loop = false;
    int sortingOrder = 0;

    int positionCount() const { return int(points.size()); }
    void setPositionCount(int n) { points.resize(n > 0 ? std::size_t(n) : 0, glm::vec3(0.0f)); }
    // Out-of-range indices are ignored.
    void setPosition(int i, const glm::vec3& p) {
        if (i >= 0 && std::size_t(i) < points.size()) points[std::size_t(i)] = p;
    }
    glm::vec3 getPosition(int i) const {
        return i >= 0 && std::size_t(i) < points.size() ? points[std::size_t(i)] : glm::vec3(0.0f);
    }
};

}  // namespace platform
