#pragma once
// A horizontal scroll view: dragging over it moves `content` sideways, kept within the view's
// rectangle, with a little glide after release. Its children draw clipped to its rectangle.
#include "platform/core/Component.h"
#include "platform/core/Fields.h"
#include "platform/render/Drawable.h"

namespace platform {

class ScrollView : public Component {
  public:
    ScrollView() { addTraits(draw_traits::kScrollView); }
    ObjectRef content;       // a child whose local x moves
    bool horizontal = true;  // code switches it off to freeze scrolling (e.g. while dragging)
    bool inertia = true;
    float decelerationRate = 0.135f;  // velocity kept after one second of glide
    bool clip = true;

    // Scroll position 0 (left end) .. 1 (right end); 0 when the content fits.
    float normalizedPosition() const;
    void setNormalizedPosition(float t);
    // Moves the content by `dx` canvas units, clamped; returns the distance moved.
    float scrollBy(float dx);
    void glide(float dt);

  private:
    friend class UiEvents;
    float velocity_ = 0.0f;  // canvas units per second
    // Content x range that keeps the view covered.
    bool limits(float& minX, float& maxX) const;
};

}  // namespace platform
