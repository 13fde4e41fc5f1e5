#pragma once
// The window and the game view inside it. The game view always has the aspect 3:2; on other
// window shapes it is letterboxed (centred, bars on two sides). Screen coordinates are window
// pixels with y down, as the pointer reports them.
#include <glm/glm.hpp>

namespace platform {

struct Screen {
    static constexpr float kAspect = 1.5f;
    glm::vec2 window{1500.0f, 1000.0f};            // window size in pixels
    glm::vec4 view{0.0f, 0.0f, 1500.0f, 1000.0f};  // game view x, y, width, height in pixels

    // Recomputes the letterboxed game view for a window size.
    void setWindow(glm::vec2 size);
    // Converts a point of the reference 1500 x 1000 view (scripts) to window pixels.
    glm::vec2 fromReference(glm::vec2 ref) const;
    glm::vec2 toReference(glm::vec2 px) const;
};

// The screen of the running game (one per process).
Screen& screen();

}  // namespace platform
