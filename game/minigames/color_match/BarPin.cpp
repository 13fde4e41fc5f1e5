/*
 * Places a bar so that its foot stays at bottomEdge: with the foot at -2 and a drawn height of 1,
 * y becomes -1.5.
 */
#include "game/minigames/color_match/BarPin.h"

#include <algorithm>

#include "platform/core/SceneObject.h"
#include "platform/render/SpriteRenderer.h"

namespace game {

void BarPin::follow() {
    const auto* fill = object().getComponent<platform::SpriteRenderer>();
    if (!fill) return;
    const float y = bottomEdge + std::max(fill->drawnSize().y, 0.0f) / 2.0f;
    glm::vec3 at = object().localPosition();
    if (at.y != y) object().setLocalPosition({at.x, y, at.z});
}

}  // namespace game
