#pragma once
// Camera lookups for games drawn over a host scene with cameras of their own: the host's main
// camera looks at the room far away, so the pointer must go through the game's camera.
#include <optional>

#include <glm/glm.hpp>

#include "platform/core/Scene.h"
#include "platform/render/Camera.h"

namespace platform {

// Of the scene's enabled cameras, the one drawn on top (greatest depth; the first in hierarchy
// order among equals). With `showing`, only cameras whose view holds that world point count.
// nullptr when none.
Camera* topCamera(const Scene& scene, std::optional<glm::vec2> showing = std::nullopt);

// Window pixel (y down) to world through `cam`, on the plane `distance` world units in front of
// the camera (0: at the camera's own depth).
glm::vec3 screenToWorld(const Camera& cam, glm::vec2 px, float distance = 0.0f);

}  // namespace platform
