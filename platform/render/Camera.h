#pragma once
// Orthographic camera. Its designed view is `orthographicSize` world units above and below its
// position and 1.5 times that to each side (3:2); it always shows all of that, at the same
// scale, and on a wider or taller screen more world around it (see Screen.h). Cameras draw in
// ascending `depth`; each clears as its `clear` setting says.
#include <glm/glm.hpp>

#include "platform/core/Component.h"
#include "platform/core/Fields.h"
#include "platform/render/Color.h"
#include "platform/render/Drawable.h"

namespace platform {

enum class CameraClear { SolidColor, DepthOnly, Nothing };
template <>
std::span<const std::pair<const char*, CameraClear>> enumNames<CameraClear>();

class Camera : public Drawable {
  public:
    Camera() : Drawable(draw_traits::kCamera) {}
    float orthographicSize = 5.0f;  // half the designed view height, world units
    float depth = 0.0f;
    CameraClear clear = CameraClear::SolidColor;
    Color background{0.55f, 0.85f, 1.0f, 1.0f};
    // Part of the game view this camera draws into (x, y, width, height in 0..1, y up).
    glm::vec4 viewport{0.0f, 0.0f, 1.0f, 1.0f};

    // Width over height of what the camera shows (1.5 on a 3:2 screen).
    float aspect() const;
    // Window pixels (y down) to world; z is the camera's own depth.
    glm::vec3 screenToWorld(glm::vec2 px) const;
    glm::vec2 worldToScreen(const glm::vec3& world) const;
    // World rectangle the camera shows: min x, min y, max x, max y.
    glm::vec4 worldBounds() const;

    // The main camera: the first enabled camera on an object tagged "MainCamera", else the
    // enabled camera with the lowest depth; nullptr when none.
    static Camera* main();
};

}  // namespace platform
