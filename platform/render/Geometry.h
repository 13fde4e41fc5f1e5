#pragma once
// 2D affine maps between local, world and window-pixel space. Drawing is orthographic: z is
// dropped after the full 3D transform, so an x tilt shows as a vertical squash by cos(angle).
#include <glm/glm.hpp>

#include <array>

namespace platform {

class SceneObject;
class Camera;

struct Affine2 {
    glm::vec2 x{1.0f, 0.0f};  // image of the local x axis
    glm::vec2 y{0.0f, 1.0f};  // image of the local y axis
    glm::vec2 o{0.0f, 0.0f};  // image of the origin

    glm::vec2 apply(glm::vec2 p) const { return o + x * p.x + y * p.y; }
    glm::vec2 applyVector(glm::vec2 v) const { return x * v.x + y * v.y; }
    float determinant() const { return x.x * y.y - x.y * y.x; }
    // The inverse map; a degenerate map gives false and leaves `out` untouched.
    bool inverse(Affine2& out) const;
    Affine2 then(const Affine2& outer) const;  // outer(this(p))

    static Affine2 fromMatrix(const glm::mat4& m);
};

// Corners in drawing order: top-left, top-right, bottom-right, bottom-left (local y up).
using Quad = std::array<glm::vec2, 4>;

// A local rectangle centred at `centre` with `size`, mapped through `m`.
Quad mapRect(const Affine2& m, glm::vec2 centre, glm::vec2 size);
// True when the window point lies inside the rectangle of half extents `half` around `centre`
// in the local space of `m`.
bool rectContains(const Affine2& m, glm::vec2 centre, glm::vec2 size, glm::vec2 px);
// Axis-aligned bounds of a quad: x, y, w, h.
glm::vec4 quadBounds(const Quad& q);

// Where one camera (or a camera-less screen canvas) draws: world to window pixels, and its
// pixel rectangle inside the window.
struct View {
    Affine2 worldToPx;
    glm::vec4 viewportPx{0.0f};  // x, y, w, h in window pixels, y down
    float pxPerWorld = 1.0f;
};

// A view centred at `centre`, drawing into the part `viewport` (x, y, w, h in 0..1, y up) of
// the game view, at the scale where a 3:2 box `halfHeight` world units above and below the
// centre just fits; the rest of the viewport shows more around it.
View makeView(glm::vec2 centre, float halfHeight, glm::vec4 viewport);
View cameraView(const Camera& cam);

// Local space of `obj` to window pixels through `view`.
Affine2 objectToPx(const SceneObject& obj, const View& view);

}  // namespace platform
