#include "platform/render/Screen.h"

#include <algorithm>

namespace platform {

namespace {

// The largest rectangle of `aspect` that fits in `size`, centred in it.
glm::vec4 fitted(glm::vec2 size, float aspect) {
    float w = size.x, h = size.x / aspect;
    if (h > size.y) {
        h = size.y;
        w = h * aspect;
    }
    return glm::vec4((size.x - w) * 0.5f, (size.y - h) * 0.5f, w, h);
}

}  // namespace

void Screen::setWindow(glm::vec2 size) {
    window = glm::max(size, glm::vec2(1.0f));
    const float aspect = std::clamp(window.x / window.y, kMinAspect, kMaxAspect);
    view = fitted(window, aspect);
    design = fitted(glm::vec2(view.z, view.w), kAspect);
    design.x += view.x;
    design.y += view.y;
}

void Screen::setSafeArea(glm::vec4 ltrb) { insets = glm::max(ltrb, glm::vec4(0.0f)); }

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
