#include "platform/render/Canvas.h"

#include <cmath>

#include "platform/core/SceneObject.h"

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

bool near(const glm::vec3& a, const glm::vec3& b) {
    return std::abs(a.x - b.x) < 1e-6f && std::abs(a.y - b.y) < 1e-6f &&
           std::abs(a.z - b.z) < 1e-6f;
}

Camera* usableCamera(const CompRef<Camera>& ref) {
    Camera* c = ref.get();
    return c && c->isActiveAndEnabled() ? c : nullptr;
}

}  // namespace

void Canvas::follow() {
    if (renderMode != CanvasRenderMode::ScreenSpace) return;
    SceneObject& o = object();
    glm::vec3 pos = o.position();
    float half = 5.0f, aspect = 1.5f;
    if (Camera* cam = usableCamera(camera)) {
        const glm::vec3 cp = cam->object().position();
        pos = glm::vec3(cp.x, cp.y, pos.z);
        half = cam->orthographicSize;
        aspect = cam->aspect();
    }
    const float s = 2.0f * half / kUnitsHigh;
    glm::vec3 parentScale(1.0f);
    if (o.parent()) parentScale = o.parent()->lossyScale();
    const glm::vec3 local(parentScale.x != 0 ? s / parentScale.x : s,
                          parentScale.y != 0 ? s / parentScale.y : s, 1.0f);
    if (!near(o.localScale(), local)) o.setLocalScale(local);
    if (!near(o.position(), pos)) o.setPosition(pos);
    const glm::vec2 rect(kUnitsHigh * aspect, kUnitsHigh);
    if (!o.hasRect()) o.setHasRect(true);
    if (o.rectSize() != rect) o.setRectSize(rect);
}

View Canvas::view() const {
    if (renderMode == CanvasRenderMode::ScreenSpace) {
        if (Camera* cam = usableCamera(camera)) return cameraView(*cam);
        const glm::vec3 p = object().position();
        return makeView(glm::vec2(p), object().lossyScale().y * kUnitsHigh * 0.5f,
                        glm::vec4(0, 0, 1, 1));
    }
    if (Camera* cam = usableCamera(camera)) return cameraView(*cam);
    if (Camera* cam = Camera::main()) return cameraView(*cam);
    return makeView(glm::vec2(0.0f), 5.0f, glm::vec4(0, 0, 1, 1));
}

Canvas* Canvas::rootOf(const SceneObject& obj) {
    Canvas* found = nullptr;
    for (const SceneObject* o = &obj; o; o = o->parent())
        if (auto* c = o->getComponent<Canvas>()) found = c;
    return found;
}

}  // namespace platform
