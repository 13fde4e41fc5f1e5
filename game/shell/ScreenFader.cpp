/*
 * Moves the cover's alpha one step on each overlay pass and then draws it, so a fade advances only
 * while overlay passes run.
 */
#include "game/shell/ScreenFader.h"

#include <algorithm>

#include "platform/core/Runtime.h"
#include "platform/render/Overlay.h"

namespace game {

using namespace platform;

CompRef<ScreenFader> ScreenFader::instance;

void ScreenFader::onCreate() {
    instance = CompRef<ScreenFader>(this);
}

void ScreenFader::onOverlay() {
    a += float(FadingDirection) * FadingSpeed * runtime().time().deltaTime();
    // With the defaults a goes from 1 to 0 in 1.25 seconds; the clamp lets a reversed direction
    // take effect at once.
    a = std::clamp(a, 0.0f, 1.0f);
    const glm::vec2 size = Overlay::screenSize();
    const glm::vec4 rect(0.0f, 0.0f, size.x, size.y);
    if (FadingTexture)
        Overlay::drawTexture(FadingTexture, rect, Color{1.0f, 1.0f, 1.0f, a}, Depth);
    else
        Overlay::drawRect(rect, Color{0.0f, 0.0f, 0.0f, a}, Depth);
}

}  // namespace game
