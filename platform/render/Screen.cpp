#include "platform/render/Screen.h"

#include <algorithm>

namespace platform {

void Screen::setWindow(glm::vec2 size) {
    window = glm::max(size, glm::vec2(1.0f));
    float w = window.x, h = window.x / kAspect;
    if (h > window.y) {
        h = window.y;
        w = h * kAspect;
    }
    view = glm::vec4((window.x - w) * 0.5f, (window.y - h) * 0.5f, w, h);
}

glm::vec2 Screen::fromReference(glm::vec2 ref) const {
    return glm::vec2(view.x + ref.x / 1500.0f * view.z, view.y + ref.y / 1000.0f * view.w);
}

glm::vec2 Screen::toReference(glm::vec2 px) const {
    return glm::vec2((px.x - view.x) / view.z * 1500.0f, (px.y - view.y) / view.w * 1000.0f);
}

Screen& screen() {
    static Screen s;
    return s;
}

}  // namespace platform
