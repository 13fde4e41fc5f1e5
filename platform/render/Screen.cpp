/*
 * Turns a window size and safe-area insets into pixel rectangles and maps points through them.
 * Both setters store their input and then run place(), which derives the view first and the
 * designed area from it. The conversions and safe() only read the stored result.
 */
#include "platform/render/Screen.h"

#include <algorithm>

namespace platform {

namespace {

// The largest rectangle of `aspect` that fits in `size`, centred in it.
glm::vec4 fitted(glm::vec2 size, float aspect) {
    // Full width is tried first, then full height: 1600 x 900 at aspect 1.5 would need a height of
    // 1067, so it becomes 1350 x 900 at x 125.
    float w = size.x, h = size.x / aspect;
    if (h > size.y) {
        h = size.y;
        w = h * aspect;
    }
    return glm::vec4((size.x - w) * 0.5f, (size.y - h) * 0.5f, w, h);
}

}  // namespace

void Screen::setWindow(glm::vec2 size) {
    // At least one pixel each way, so place() never divides by zero.
    window = glm::max(size, glm::vec2(1.0f));
    place();
}

void Screen::setSafeArea(glm::vec4 ltrb) {
    insets = glm::max(ltrb, glm::vec4(0.0f));
    place();
}

void Screen::place() {
    const float aspect = std::clamp(window.x / window.y, kMinAspect, kMaxAspect);
    view = fitted(window, aspect);
    design = fitted(glm::vec2(view.z, view.w), kAspect);
    design.x += view.x;
    design.y += view.y;
    const float top = std::max(view.y, insets.y);
    const float bottom = std::min(view.y + view.w, window.y - insets.w);
    if (design.y >= top && design.y + design.w <= bottom) return;
    // Into the safe height, but never so small that the art around it leaves part of the view
    // bare, and never out of the view.
    const glm::vec2 art = glm::vec2(1500.0f, 1000.0f) + 2.0f * kArtOverscan;
    const float least = std::max(view.z * 1000.0f / art.x, view.w * 1000.0f / art.y);
    // A 1500 x 1000 window with a bottom inset of 40 has `least` near 885, so h becomes 960 and
    // the area 1440 x 960 at x 30.
    const float h = std::min(design.w, std::max(bottom - top, least));
    const float reach = h * kArtOverscan.y / 1000.0f;  // the art above and below it
    float y = bottom - top >= h ? std::clamp(design.y, top, bottom - h)
                                : top + (bottom - top - h) * 0.5f;
    // A y less than lo would bare the view's bottom edge or leave its top; one greater than hi
    // would do the reverse.
    const float lo = std::max(view.y, view.y + view.w - h - reach);
    const float hi = std::max(lo, std::min(view.y + view.w - h, view.y + reach));
    y = std::clamp(y, lo, hi);
    design = glm::vec4(view.x + (view.z - h * kAspect) * 0.5f, y, h * kAspect, h);
}

glm::vec4 Screen::safe() const {
    const float x0 = std::max(view.x, insets.x), y0 = std::max(view.y, insets.y);
    const float x1 = std::min(view.x + view.z, window.x - insets.z);
    const float y1 = std::min(view.y + view.w, window.y - insets.w);
    return glm::vec4(x0, y0, std::max(0.0f, x1 - x0), std::max(0.0f, y1 - y0));
}

glm::vec2 Screen::fromReference(glm::vec2 ref) const {
    return glm::vec2(design.x + ref.x / 1500.0f * design.z,
                     design.y + ref.y / 1000.0f * design.w);
}

glm::vec2 Screen::toReference(glm::vec2 px) const {
    return glm::vec2((px.x - design.x) / design.z * 1500.0f,
                     (px.y - design.y) / design.w * 1000.0f);
}

Screen& screen() {
    static Screen s;
    return s;
}

}  // namespace platform
