#pragma once
// Where two recorded frames differ on the screen, so that only those parts are drawn again.
// Each draw of a frame gets its pixel bounds (inside its clip) and the clip it is drawn under;
// the draws of the new frame are paired with the old frame's by who drew them (DrawList::Source),
// and the bounds of every draw that appeared, disappeared, changed or changed its order among
// the others, old place and new, are what must be redrawn. A pixel outside all of them is
// covered by the same draws, in the same order, in both frames, so it keeps its value. Replaying the whole new frame clipped to those areas gives the picture of
// a full redraw as long as clipping does not change what a draw puts inside the clip: an area
// grows over every draw the backend calls clip-sensitive that it would cut.
#include <glm/glm.hpp>

#include <optional>
#include <span>
#include <vector>

#include "platform/render/DrawList.h"

namespace platform {

class DirtyAreas {
  public:
    using Area = glm::ivec4;  // x0, y0, x1, y1 in window pixels, x1 and y1 excluded

    struct Box {
        Area area{0};   // empty for clips and for draws that draw nothing
        Area cover{0};  // the pixels it sets whatever lay below (an opaque copy or fill)
        glm::vec4 clip{0.0f};
        bool clipped = false;
        bool sensitive = false;
    };
    struct Frame {
        std::vector<Box> boxes;  // one per command of the list
        glm::ivec2 size{0};      // the output size it was drawn at
        bool bounded = false;    // every draw's bounds were known
    };

    // Most areas a frame is redrawn in; more are merged.
    static constexpr std::size_t kMaxAreas = 6;
    // Above this share of the output a frame is redrawn whole.
    static constexpr float kMaxShare = 0.6f;

    // The boxes of `list`, drawn at `size` through `be` (which lays out texts).
    static Frame measure(const DrawList& list, RenderBackend& be, glm::ivec2 size);
    // The areas to redraw to turn `before` into `after` (the backend also redraws `extra`,
    // x, y, w, h); nullopt when the whole frame should be drawn instead.
    static std::optional<std::vector<Area>> changed(const DrawList& before, const Frame& b,
                                                    const DrawList& after, const Frame& a,
                                                    std::span<const glm::vec4> extra);
    // Replays the commands of `list` that draw inside `area` (clips always), but for those whose
    // part in it an opaque draw above covers. Returns the pixels of their parts in it (bounds).
    static long long replayWithin(const DrawList& list, const Frame& f, const Area& area,
                             RenderBackend& be);
};

}  // namespace platform
