/*
 * Keeps a screen-space canvas at its camera and chooses the view a canvas is drawn with. follow()
 * runs on enabling and every frame: it gets a view from a usable camera or makes one, derives
 * scale, position and rectangle from it, and lays out the anchored elements again only when their
 * surroundings changed. view() has similar fallbacks, but a world canvas also tries the main
 * camera.
 */
#include "platform/render/Canvas.h"

#include <algorithm>
#include <cmath>

#include "platform/core/SceneObject.h"
#include "platform/render/RectAnchor.h"
#include "platform/render/Screen.h"

namespace platform {

template <>
std::span<const std::pair<const char*, CanvasRenderMode>> enumNames<CanvasRenderMode>() {
    static const std::pair<const char*, CanvasRenderMode> names[] = {
        {"ScreenSpace", CanvasRenderMode::ScreenSpace},
        {"World", CanvasRenderMode::World},
    };
    return names;
}

namespace {

// The tolerance keeps rounding noise from writing the transform again every frame.
bool near(const glm::vec3& a, const glm::vec3& b) {
    return std::abs(a.x - b.x) < 1e-6f && std::abs(a.y - b.y) < 1e-6f &&
           std::abs(a.z - b.z) < 1e-6f;
}

Camera* usableCamera(const CompRef<Camera>& ref) {
    Camera* c = ref.get();
    // A disabled or inactive camera counts as none, so the callers' fallbacks apply.
    return c && c->isActiveAndEnabled() ? c : nullptr;
}

}  // namespace

void Canvas::follow() {
    if (renderMode != CanvasRenderMode::ScreenSpace) return;
    SceneObject& o = object();
    glm::vec3 pos = o.position();
    float half = 5.0f;
    View v;
    if (Camera* cam = usableCamera(camera)) {
        const glm::vec3 cp = cam->object().position();
        // Only x and y follow the camera; the canvas keeps its own z.
        pos = glm::vec3(cp.x, cp.y, pos.z);
        half = cam->orthographicSize;
        v = cameraView(*cam);
    } else {
        v = makeView(glm::vec2(pos), half, glm::vec4(0, 0, 1, 1));
    }
    // World units per canvas unit: a half height of 5 gives 10 / 1000 = 0.01.
    const float s = 2.0f * half / kUnitsHigh;
    glm::vec3 parentScale(1.0f);
    if (o.parent()) parentScale = o.parent()->lossyScale();
    // Dividing by the parent's scale cancels it, leaving s in the world; a parent scale of 0
    // cannot be cancelled, so s is used directly.
    const glm::vec3 local(parentScale.x != 0 ? s / parentScale.x : s,
                          parentScale.y != 0 ? s / parentScale.y : s, 1.0f);
    if (!near(o.localScale(), local)) o.setLocalScale(local);
    if (!near(o.position(), pos)) o.setPosition(pos);
    // Canvas units per pixel: the reference 1500 x 1000 just fits the view.
    const float unitsPerPx = 1.0f / (v.pxPerWorld * s);
    const glm::vec4 vp = v.viewportPx;
    // At 100 pixels per world unit and s = 0.01 one pixel is one canvas unit, so an 1800 x 1000
    // viewport gives an 1800 x 1000 rectangle.
    const glm::vec2 rect(vp.z * unitsPerPx, vp.w * unitsPerPx);
    if (!o.hasRect()) o.setHasRect(true);
    if (o.rectSize() != rect) o.setRectSize(rect);
    // The whole viewport and its safe part in canvas units around the canvas's centre (y up);
    // the centre is the designed area's, which may sit off the viewport's middle.
    const glm::vec2 c = v.worldToPx.apply(glm::vec2(pos));
    // Takes pixel edges with y down; the lower edge y1 becomes the smaller y of the result.
    auto around = [&](float x0, float y0, float x1, float y1) {
        return glm::vec4((x0 - c.x) * unitsPerPx, (c.y - y1) * unitsPerPx, (x1 - c.x) * unitsPerPx,
                         (c.y - y0) * unitsPerPx);
    };
    const glm::vec4 whole = around(vp.x, vp.y, vp.x + vp.z, vp.y + vp.w);
    const glm::vec4 sp = screen().safe();
    const float x0 = std::max(vp.x, sp.x), x1 = std::min(vp.x + vp.z, sp.x + sp.z);
    const float y0 = std::max(vp.y, sp.y), y1 = std::min(vp.y + vp.w, sp.y + sp.w);
    glm::vec4 safe = around(x0, y0, x1, y1);
    // If the safe area misses the viewport, the edges come out crossed, and the whole viewport is
    // used instead.
    if (safe.z < safe.x || safe.w < safe.y) safe = whole;
    // Layout walks the whole subtree, so it is skipped while all three rectangles are unchanged.
    if (rect == laidRect_ && safe == safe_ && whole == whole_) return;
    laidRect_ = rect;
    safe_ = safe;
    whole_ = whole;
    for (RectAnchor* a : o.getComponentsInChildren<RectAnchor>(true))
        if (!a->isRemoved()) a->layout();
}

View Canvas::view() const {
    if (renderMode == CanvasRenderMode::ScreenSpace) {
        if (Camera* cam = usableCamera(camera)) return cameraView(*cam);
        const glm::vec3 p = object().position();
        // Undoes the scale that follow() sets: 0.01 * 1000 * 0.5 is a half height of 5 again.
        return makeView(glm::vec2(p), object().lossyScale().y * kUnitsHigh * 0.5f,
                        glm::vec4(0, 0, 1, 1));
    }
    if (Camera* cam = usableCamera(camera)) return cameraView(*cam);
    if (Camera* cam = Camera::main()) return cameraView(*cam);
    return makeView(glm::vec2(0.0f), 5.0f, glm::vec4(0, 0, 1, 1));
}

Canvas* Canvas::rootOf(const SceneObject& obj) {
    Canvas* found = nullptr;
    // The walk does not stop at the first canvas: each later match replaces it, which leaves the
    // outermost.
    for (const SceneObject* o = &obj; o; o = o->parent())
        if (auto* c = o->getComponent<Canvas>()) found = c;
    return found;
}

}  // namespace platform
