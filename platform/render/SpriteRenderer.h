#pragma once
// A sprite in the world. Its natural size is the sprite's size in canvas units (100 to a
// world unit); a sliced sprite draws at `size` (world units) with its border kept unstretched.
#include <glm/glm.hpp>

#include "platform/core/Component.h"
#include "platform/core/Fields.h"
#include "platform/render/Color.h"
#include "platform/render/Drawable.h"

namespace platform {

enum class SpriteDrawMode { Simple, Sliced };
template <>
std::span<const std::pair<const char*, SpriteDrawMode>> enumNames<SpriteDrawMode>();

class SpriteRenderer : public Drawable {
  public:
    SpriteRenderer() : Drawable(draw_traits::kSprite) {}
    const Sprite* sprite = nullptr;
    Color color;
    bool flipX = false;
    bool flipY = false;
    int sortingOrder = 0;  // draw order: higher draws on top; ties by creation order
    SpriteDrawMode drawMode = SpriteDrawMode::Simple;
    glm::vec2 size{1.0f, 1.0f};  // drawn size of a sliced sprite, world units
    // Unstretched border of a sliced sprite: left, bottom, right, top, in the sprite's canvas
    // units.
    glm::vec4 border{0.0f};

    // The size drawn, world units (the natural size unless sliced).
    glm::vec2 drawnSize() const;
};

}  // namespace platform
