/*
 * Converts between window pixels and world positions for a camera, and finds the main camera. Each
 * conversion asks cameraView() for the view and stores nothing in the camera itself, while main()
 * scans the current runtime's cameras.
 */
#include "platform/render/Camera.h"

#include "platform/core/Runtime.h"
#include "platform/render/Geometry.h"
#include "platform/render/Screen.h"
#include "platform/render/Drawable.h"

namespace platform {

template <>
std::span<const std::pair<const char*, CameraClear>> enumNames<CameraClear>() {
    static const std::pair<const char*, CameraClear> names[] = {
        {"SolidColor", CameraClear::SolidColor},
        {"DepthOnly", CameraClear::DepthOnly},
        {"Nothing", CameraClear::Nothing},
    };
    return names;
}

float Camera::aspect() const {
    const glm::vec4 px = cameraView(*this).viewportPx;
    // A viewport without height has no ratio, so the designed aspect is returned instead of
    // dividing by zero.
    return px.w > 0 ? px.z / px.w : Screen::kAspect;
}

glm::vec4 Camera::worldBounds() const {
    const View v = cameraView(*this);
    const glm::vec3 p = object().position();
    // Half the viewport in world units: 1500 pixels at 100 pixels per unit give 7.5 to each side.
    const float hw = v.viewportPx.z / (2.0f * v.pxPerWorld);
    const float hh = v.viewportPx.w / (2.0f * v.pxPerWorld);
    return glm::vec4(p.x - hw, p.y - hh, p.x + hw, p.y + hh);
}

glm::vec3 Camera::screenToWorld(glm::vec2 px) const {
    const View v = cameraView(*this);
    Affine2 inv;
    // When the view has no inverse, no pixel maps to a world point, and the camera's position is
    // returned.
    if (!v.worldToPx.inverse(inv)) return object().position();
    return glm::vec3(inv.apply(px), object().position().z);
}

glm::vec2 Camera::worldToScreen(const glm::vec3& world) const {
    return cameraView(*this).worldToPx.apply(glm::vec2(world));
}

Camera* Camera::main() {
    Runtime* rt = Runtime::current();
    if (!rt) return nullptr;
    Camera* tagged = nullptr;
    Camera* lowest = nullptr;
    // The first in creation order among the tagged, else among the lowest.
    for (Drawable* d : Drawables::list(*rt, Drawables::kCameras)) {
        if (!Drawables::drawsNow(*d)) continue;
        auto* c = static_cast<Camera*>(d);
        const uint64_t serial = c->object().serial();
        if (c->object().compareTag("MainCamera") &&
            (!tagged || serial < tagged->object().serial()))
            tagged = c;
        // Equal depths go to the smaller serial, so the result does not depend on the order of the
        // list.
        if (!lowest || c->depth < lowest->depth ||
            (c->depth == lowest->depth && serial < lowest->object().serial()))
            lowest = c;
    }
    return tagged ? tagged : lowest;
}

}  // namespace platform
