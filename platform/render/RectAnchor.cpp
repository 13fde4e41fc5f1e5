#include "platform/render/RectAnchor.h"

#include <algorithm>

#include "platform/core/SceneObject.h"
#include "platform/render/Canvas.h"

namespace platform {

namespace {

// The parent's rectangle (x0, y0, x1, y1 in its local units around its centre) anchoring uses,
// and the whole of it (for stretching).
struct ParentRect {
    glm::vec4 anchorRect;
    glm::vec4 whole;
};

// Containers without a rectangle of their own (a group of buttons, a popup's root) are looked
// through: the element is laid out against the nearest ancestor with one, in its own parent's
// units (the containers' offsets taken off).
std::optional<ParentRect> parentRect(const SceneObject& o) {
    glm::vec2 shift(0.0f);
    for (const SceneObject* p = o.parent(); p; p = p->parent()) {
        const glm::vec4 s(shift, shift);
        if (const Canvas* c = p->getComponent<Canvas>();
            c && c->renderMode == CanvasRenderMode::ScreenSpace) {
            return ParentRect{c->safeRect() - s, c->wholeRect() - s};
        }
        if (p->hasRect()) {
            const glm::vec2 h = p->rectSize() * 0.5f;
            return ParentRect{glm::vec4(-h, h) - s, glm::vec4(-h, h) - s};
        }
        shift += glm::vec2(p->localPosition());
    }
    return std::nullopt;
}

}  // namespace

void RectAnchor::onEnable() {
    if (Canvas* c = Canvas::rootOf(object())) c->follow();  // lays out every anchor under it
    layout();
}

void RectAnchor::layout() {
    SceneObject& o = object();
    const auto pr = parentRect(o);
    if (!pr) return;
    const glm::vec4 r = stretch ? pr->whole : pr->anchorRect;
    if (!scale_) scale_ = o.localScale();
    if (stretch) {
        const glm::vec2 size(r.z - r.x, r.w - r.y);
        if (o.rectSize() != size) o.setRectSize(size);
    } else if (fit) {
        const glm::vec2 size = glm::abs(o.rectSize() * glm::vec2(*scale_));
        float k = 1.0f;
        if (size.x > r.z - r.x) k = std::min(k, (r.z - r.x) / size.x);
        if (size.y > r.w - r.y) k = std::min(k, (r.w - r.y) / size.y);
        const glm::vec3 s(scale_->x * k, scale_->y * k, scale_->z);
        if (o.localScale() != s) o.setLocalScale(s);
    }
    const glm::vec2 a = stretch ? glm::vec2(0.5f) : anchor;
    // Edges keep out of the unsafe strips; what is centred stays at the screen's centre.
    const glm::vec4 w = pr->whole;
    const glm::vec2 at(a.x == 0.5f ? (w.x + w.z) * 0.5f : r.x + a.x * (r.z - r.x),
                       a.y == 0.5f ? (w.y + w.w) * 0.5f : r.y + a.y * (r.w - r.y));
    const glm::vec2 drawn = o.rectSize() * glm::vec2(o.localScale());
    const glm::vec2 target = at + offset + (glm::vec2(0.5f) - (stretch ? glm::vec2(0.5f) : pivot)) * drawn;
    glm::vec3 p = o.localPosition();
    if (!placed_) {
        p.x = target.x;
        p.y = target.y;
    } else {
        p.x += target.x - placed_->x;
        p.y += target.y - placed_->y;
    }
    placed_ = target;
    if (p != o.localPosition()) o.setLocalPosition(p);
}

}  // namespace platform
