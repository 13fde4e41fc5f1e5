/*
 * Finds the camera drawn on top in a scene and maps window pixels onto a plane in front of a
 * camera.
 */
#include "platform/render/CameraLookups.h"

#include "platform/core/SceneObject.h"

namespace platform {

Camera* topCamera(const Scene& scene, std::optional<glm::vec2> showing) {
    Camera* best = nullptr;
    for (const auto& r : scene.roots())
        for (Camera* cam : r->getComponentsInChildren<Camera>()) {
            if (!cam->isActiveAndEnabled()) continue;
            if (showing) {
                const glm::vec4 b = cam->worldBounds();
                const glm::vec2 p = *showing;
                // Points exactly on the edge of the view still count as shown.
                if (p.x < b.x || p.x > b.z || p.y < b.y || p.y > b.w) continue;
            }
            if (!best || cam->depth > best->depth) best = cam;
        }
    return best;
}

glm::vec3 screenToWorld(const Camera& cam, glm::vec2 px, float distance) {
    glm::vec3 p = cam.screenToWorld(px);
    // Replaces the camera's own z: a camera at z -10 with distance 10 gives z 0.
    p.z = cam.object().position().z + distance;
    return p;
}

}  // namespace platform
