#include "platform/render/Geometry.h"

#include <algorithm>
#include <cmath>

#include "platform/core/SceneObject.h"
#include "platform/render/Camera.h"
#include "platform/render/Screen.h"

namespace platform {

bool Affine2::inverse(Affine2& out) const {
    const float d = determinant();
    if (std::abs(d) < 1e-12f) return false;
    Affine2 r;
    r.x = glm::vec2(y.y, -x.y) / d;
    r.y = glm::vec2(-y.x, x.x) / d;
    r.o = -(r.x * o.x + r.y * o.y);
    out = r;
    return true;
}

Affine2 Affine2::then(const Affine2& outer) const {
    return Affine2{outer.applyVector(x), outer.applyVector(y), outer.apply(o)};
}

Affine2 Affine2::fromMatrix(const glm::mat4& m) {
    return Affine2{glm::vec2(m[0][0], m[0][1]), glm::vec2(m[1][0], m[1][1]),
                   glm::vec2(m[3][0], m[3][1])};
}

Quad mapRect(const Affine2& m, glm::vec2 c, glm::vec2 size) {
    const glm::vec2 h = size * 0.5f;
    return Quad{m.apply(c + glm::vec2(-h.x, h.y)), m.apply(c + glm::vec2(h.x, h.y)),
                m.apply(c + glm::vec2(h.x, -h.y)), m.apply(c + glm::vec2(-h.x, -h.y))};
}

bool rectContains(const Affine2& m, glm::vec2 c, glm::vec2 size, glm::vec2 px) {
    Affine2 inv;
    if (!m.inverse(inv)) return false;
    const glm::vec2 p = inv.apply(px) - c;
    return std::abs(p.x) <= size.x * 0.5f && std::abs(p.y) <= size.y * 0.5f;
}

glm::vec4 quadBounds(const Quad& q) {
    glm::vec2 lo = q[0], hi = q[0];
    for (const auto& p : q) {
        lo = glm::min(lo, p);
        hi = glm::max(hi, p);
    }
    return glm::vec4(lo, hi - lo);
}

View makeView(glm::vec2 centre, float halfHeight, glm::vec4 viewport) {
    const Screen& s = screen();
    View v;
    const float vw = viewport.z * s.view.z, vh = viewport.w * s.view.w;
    const float vx = s.view.x + viewport.x * s.view.z;
    const float vy = s.view.y + (1.0f - viewport.y - viewport.w) * s.view.w;
    v.viewportPx = glm::vec4(vx, vy, vw, vh);
    const float hh = halfHeight > 1e-6f ? halfHeight : 1e-6f;
    // Pixels per world unit, both axes: the designed 3:2 box (2 hh high) just fits the
    // viewport, so a wide viewport shows more to the sides and a tall one more above and below.
    // A view over the whole game view puts it on the screen's designed area, which keeps out
    // of a top or bottom unsafe strip.
    const bool whole = viewport == glm::vec4(0, 0, 1, 1);
    const float k = (whole ? s.design.w : std::min(vh, vw / Screen::kAspect)) / (2.0f * hh);
    const glm::vec2 mid = whole ? glm::vec2(s.design.x + s.design.z * 0.5f, s.design.y + s.design.w * 0.5f)
                                : glm::vec2(vx + vw * 0.5f, vy + vh * 0.5f);
    v.pxPerWorld = k;
    v.worldToPx.x = glm::vec2(k, 0.0f);
    v.worldToPx.y = glm::vec2(0.0f, -k);
    v.worldToPx.o = glm::vec2(mid.x - centre.x * k, mid.y + centre.y * k);
    return v;
}

View cameraView(const Camera& cam) {
    const glm::vec3 p = cam.object().position();
    return makeView(glm::vec2(p), cam.orthographicSize, cam.viewport);
}

Affine2 objectToPx(const SceneObject& obj, const View& view) {
    return Affine2::fromMatrix(obj.localToWorld()).then(view.worldToPx);
}

}  // namespace platform
