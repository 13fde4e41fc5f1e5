/*
 * Moves the content along x within a range that limits() works out afresh on each call, so size
 * changes need no notification. Drags and glides share the clamping in scrollBy(), whose return
 * value tells glide() when an end is reached.
 */
#include "platform/render/ScrollView.h"

#include <algorithm>
#include <cmath>

#include "platform/core/SceneObject.h"

namespace platform {

bool ScrollView::limits(float& minX, float& maxX) const {
    SceneObject* c = content.get();
    if (!c) return false;
    // The content sits in this object's local space (it is a child, or a child of a child
    // with no offset); its rectangle must cover the view's.
    const float viewW = object().rectSize().x;
    const float contentW = c->rectSize().x * std::abs(c->localScale().x);
    // With a view 1000 wide, content 1600 wide may move from -300 to 300, while content 600 wide
    // is pinned at -200.
    if (contentW <= viewW) {
        minX = maxX = -viewW * 0.5f + contentW * 0.5f;  // left-aligned
    } else {
        maxX = -viewW * 0.5f + contentW * 0.5f;
        minX = viewW * 0.5f - contentW * 0.5f;
    }
    return true;
}

float ScrollView::scrollBy(float dx) {
    SceneObject* c = content.get();
    float lo, hi;
    if (!c || !limits(lo, hi)) return 0.0f;
    glm::vec3 p = c->localPosition();
    const float before = p.x;
    p.x = std::clamp(p.x + dx, lo, hi);
    if (p.x != before) c->setLocalPosition(p);
    return p.x - before;
}

float ScrollView::normalizedPosition() const {
    SceneObject* c = content.get();
    float lo, hi;
    // Content that fits has an empty range, which must not become a divisor.
    if (!c || !limits(lo, hi) || hi - lo < 1e-4f) return 0.0f;
    return std::clamp((hi - c->localPosition().x) / (hi - lo), 0.0f, 1.0f);
}

void ScrollView::setNormalizedPosition(float t) {
    SceneObject* c = content.get();
    float lo, hi;
    if (!c || !limits(lo, hi)) return;
    glm::vec3 p = c->localPosition();
    // Position runs against x: the left end, 0, is the greatest x.
    p.x = hi - std::clamp(t, 0.0f, 1.0f) * (hi - lo);
    c->setLocalPosition(p);
    velocity_ = 0.0f;
}

void ScrollView::glide(float dt) {
    if (!inertia || !horizontal || std::abs(velocity_) < 1.0f || dt <= 0.0f) {
        velocity_ = 0.0f;
        return;
    }
    const float moved = scrollBy(velocity_ * dt);
    if (moved == 0.0f) velocity_ = 0.0f;  // hit an end
    // Raising the rate to dt makes the decay independent of frame rate: two half-second steps keep
    // 0.135 of the speed, as one full second does.
    velocity_ *= std::pow(std::clamp(decelerationRate, 0.0f, 1.0f), dt);
}

}  // namespace platform
