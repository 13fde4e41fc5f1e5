#pragma once
// Keeps a UI element at its place relative to the screen's edges, corners or centre.
//
// The layout model. A screen-space canvas is scaled so that the reference 1500 x 1000 canvas
// units (the designed 3:2 area) just fit the view; a wider screen gives the canvas more units
// across, a taller one more units up (2334 x 1000 at 21:9, 1500 x 1125 at 4:3). An element
// with a RectAnchor places its pivot at a point of its parent's rectangle plus an offset:
//
//   pivot point = parent point at `anchor` + `offset`
//
// `anchor` and `pivot` are fractions (0,0 bottom left, 1,1 top right, 0.5,0.5 centre) of the
// parent's rectangle and of the element's own rectangle; `offset` is in canvas units. For an
// element directly under a screen-space canvas the parent's rectangle is the canvas minus the
// safe-area insets, so nothing anchored to an edge sits under a notch (an element centred on
// an axis stays at the screen's centre on it). Containers without a
// rectangle of their own are looked through (their offsets taken off), so one button of a
// group can keep to another corner than the group. `stretch` makes the
// element cover the whole canvas instead (dimming veils, tap shields). `fit` scales it down,
// never up, so that it stays within the safe rectangle (popups and panels).
//
// Elements without a RectAnchor keep their place relative to the parent's centre: the room's
// furnishings, which belong to the designed area. When the canvas changes size (a resize, a
// turn to fullscreen) the element moves by the change of its anchor point, so a tween or a
// game rule that moved it keeps its offset.
#include <optional>

#include <glm/glm.hpp>

#include "platform/core/Component.h"

namespace platform {

class RectAnchor : public Component {
  public:
    glm::vec2 anchor{0.5f, 0.5f};
    glm::vec2 pivot{0.5f, 0.5f};
    glm::vec2 offset{0.0f, 0.0f};
    bool stretch = false;
    bool fit = false;

    void onEnable() override;
    // Places the element for its parent's current rectangle (cheap when nothing changed).
    void layout();

  private:
    std::optional<glm::vec2> placed_;  // the pivot target of the last layout
    std::optional<glm::vec3> scale_;   // the element's own scale before any fitting
};

}  // namespace platform
