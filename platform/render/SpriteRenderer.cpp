/*
 * Supplies the draw mode names and the size a sprite covers.
 */
#include "platform/render/SpriteRenderer.h"

namespace platform {

template <>
std::span<const std::pair<const char*, SpriteDrawMode>> enumNames<SpriteDrawMode>() {
    static const std::pair<const char*, SpriteDrawMode> names[] = {
        {"Simple", SpriteDrawMode::Simple},
        {"Sliced", SpriteDrawMode::Sliced},
    };
    return names;
}

glm::vec2 SpriteRenderer::drawnSize() const {
    if (drawMode == SpriteDrawMode::Sliced) return size;
    // A 250 x 100 sprite covers 2.5 x 1 units; without a sprite the size is 1 x 1.
    return sprite ? sprite->size / 100.0f : glm::vec2(1.0f);
}

}  // namespace platform
