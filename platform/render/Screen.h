#pragma once
// The window and the game view inside it.
//
// The game is designed for a 3:2 area (the reference 1500 x 1000 canvas units, 15 x 10 world
// units). The drawn view fills the window at every aspect from 4:3 to 21:9; only beyond that
// range is it letterboxed (centred, bars on two sides). Inside the view the designed 3:2 area
// (`design`) is the largest 3:2 rectangle that fits, centred: wide windows show more to the
// sides, tall ones more above and below, and the designed area is always wholly visible at
// the same scale in both axes.
//
// Screen coordinates are window pixels with y down, as the pointer reports them. Script and
// overlay "reference" coordinates (1500 x 1000, y down) map onto the designed area.
//
// Safe area: insets in window pixels (left, top, right, bottom) that a child must not be asked
// to tap (notches, rounded corners, a home bar). The platform layer sets them (the browser build
// from its safe-area insets, the desktop from `--safe-area`); UI anchored to the screen keeps
// inside. The designed area also keeps out of a top or bottom strip, moving and shrinking into
// the safe height, as far as every scene's art still covers the whole view around it
// (`kArtOverscan`): a room's item strip, anchored above a home bar, then still leaves the front
// of the floor clear. Beyond that (a 21:9 phone, whose width the art just covers) it keeps to
// the view and may reach into the strip. Side strips leave it alone: the wide shapes have room
// to the sides.
#include <glm/glm.hpp>

namespace platform {

struct Screen {
    static constexpr float kAspect = 1.5f;             // the designed area
    static constexpr float kMinAspect = 4.0f / 3.0f;   // tallest shape filled without bars
    static constexpr float kMaxAspect = 21.0f / 9.0f;  // widest shape filled without bars
    // How far the art of every scene reaches around the designed area, in reference units: to
    // each side and above and below (tools/artgen/rooms/widen.py draws on -420 -65 2340 1130).
    static constexpr glm::vec2 kArtOverscan{420.0f, 65.0f};
    glm::vec2 window{1500.0f, 1000.0f};            // window size in pixels
    glm::vec4 view{0.0f, 0.0f, 1500.0f, 1000.0f};  // drawn view x, y, width, height in pixels
    glm::vec4 design{0.0f, 0.0f, 1500.0f, 1000.0f};  // the 3:2 designed area inside the view
    glm::vec4 insets{0.0f};  // safe-area insets in window pixels: left, top, right, bottom

    // Recomputes the view and the designed area for a window size.
    void setWindow(glm::vec2 size);
    // Sets the safe-area insets (negative values count as 0) and places the designed area again.
    void setSafeArea(glm::vec4 leftTopRightBottom);
    // The part of the view outside the unsafe strips: x, y, width, height in pixels.
    glm::vec4 safe() const;
    // Converts a point of the reference 1500 x 1000 designed area (scripts) to window pixels.
    glm::vec2 fromReference(glm::vec2 ref) const;
    glm::vec2 toReference(glm::vec2 px) const;

  private:
    void place();
};

// The screen of the running game (one per process).
Screen& screen();

}  // namespace platform
