#pragma once
// The immediate-mode overlay pass: after every camera drew, each active component's onOverlay
// runs and may draw textures here. Rectangles are window pixels (x, y, w, h; y down). Lower
// depth draws later (on top); equal depths keep call order. Calls outside the pass are ignored.
#include <glm/glm.hpp>

#include <vector>

#include "platform/core/Assets.h"
#include "platform/core/Fields.h"
#include "platform/render/Color.h"

namespace platform {

class Overlay {
  public:
    static void drawTexture(const Sprite* sprite, const glm::vec4& rect, Color color,
                            int depth = 0);
    // A plain rectangle of `color`.
    static void drawRect(const glm::vec4& rect, Color color, int depth = 0);
    // Window size in pixels.
    static glm::vec2 screenSize();
    static bool inPass();

    struct Command {
        const Sprite* sprite;
        glm::vec4 rect;
        Color color;
        int depth;
    };
    // Used by the renderer: open the pass, then take its commands in drawing order.
    static void begin();
    static std::vector<Command> end();
};

}  // namespace platform
