#include "platform/render/Camera.h"

#include "platform/core/Runtime.h"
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
    const float w = viewport.z <= 0 ? 1.0f : viewport.z, h = viewport.w <= 0 ? 1.0f : viewport.w;
    return Screen::kAspect * w / h;
}

glm::vec4 Camera::worldBounds() const {
    const glm::vec3 p = object().position();
    const float hh = orthographicSize, hw = orthographicSize * aspect();
    return glm::vec4(p.x - hw, p.y - hh, p.x + hw, p.y + hh);
}

glm::vec3 Camera::screenToWorld(glm::vec2 px) const {
    const Screen& s = screen();
    // Camera viewport in window pixels (viewport y is measured up from the bottom).
    const float vx = s.view.x + viewport.x * s.view.z;
    const float vw = viewport.z * s.view.z;
    const float vh = viewport.w * s.view.w;
    const float vy = s.view.y + (1.0f - viewport.y - viewport.w) * s.view.w;
    const float u = vw > 0 ? (px.x - vx) / vw : 0.5f;
    const float v = vh > 0 ? 1.0f - (px.y - vy) / vh : 0.5f;
    const glm::vec4 b = worldBounds();
    return glm::vec3(b.x + u * (b.z - b.x), b.y + v * (b.w - b.y), object().position().z);
}

glm::vec2 Camera::worldToScreen(const glm::vec3& world) const {
    const Screen& s = screen();
    const float vx = s.view.x + viewport.x * s.view.z;
    const float vw = viewport.z * s.view.z;
    const float vh = viewport.w * s.view.w;
    const float vy = s.view.y + (1.0f - viewport.y - viewport.w) * s.view.w;
    const glm::vec4 b = worldBounds();
    const float u = (world.x - b.x) / (b.z - b.x);
    const float v = (world.y - b.y) / (b.w - b.y);
    return glm::vec2(vx + u * vw, vy + (1.0f - v) * vh);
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
        if (!lowest || c->depth < lowest->depth ||
            (c->depth == lowest->depth && serial < lowest->object().serial()))
            lowest = c;
    }
    return tagged ? tagged : lowest;
}

}  // namespace platform
