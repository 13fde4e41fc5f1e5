/*
 * Recomputes the bar's local x from its drawn width, at start and on every frame.
 */
#include "game/minigames/match_card/TimeBarPin.h"

#include <algorithm>

#include "platform/core/SceneObject.h"
#include "platform/render/SpriteRenderer.h"

namespace game {

void TimeBarPin::place() {
    const auto* bar = object().getComponent<platform::SpriteRenderer>();
    if (!bar) return;
    glm::vec3 p = object().localPosition();
    // With leftEdge -2 and width 3, x is -0.5; a negative width counts as 0.
    const float x = leftEdge + std::max(bar->drawnSize().x, 0.0f) * 0.5f;
    if (p.x == x) return;
    p.x = x;
    object().setLocalPosition(p);
}

}  // namespace game
