/*
 * Decides each frame whether a moving button may move and whether it may be tapped. collect stores
 * handles to the other buttons; update compares their canvas rectangles with the mover's and
 * switches its taps off while it covers a usable one. The mover's rectangle, widened by a margin,
 * is then tested against a held finger to give the return value. collect has to run first, and
 * again when the room's buttons change, since update looks at the stored list alone.
 */
#include "game/monetization/GiveWay.h"

#include "platform/core/Runtime.h"
#include "platform/input/Input.h"
#include "platform/render/Canvas.h"
#include "platform/render/Image.h"
#include "platform/overlay/ReferenceRect.h"
#include "platform/render/Screen.h"

namespace game {

using namespace platform;

glm::vec4 canvasRectOf(const SceneObject& o) {
    glm::vec2 centre{0.0f};
    glm::vec2 scale{1.0f};
    for (const SceneObject* s = &o; s && !s->getComponent<Canvas>(); s = s->parent()) {
        const glm::vec3 p = s->localPosition(), k = s->localScale();
        // Each step moves the point into the parent's space: a child at x 10 under a parent at x
        // 100 with scale 2 ends at 100 + 10 * 2 = 120. The canvas's own transform is left out.
        centre = glm::vec2(p) + centre * glm::vec2(k);
        scale *= glm::vec2(k);
    }
    return {centre, o.rectSize() * glm::abs(scale)};
}

namespace {
// How near a held finger the mover stops (canvas units: about a fingertip).
constexpr float kFingerMargin = 80.0f;

bool within(const SceneObject& o, const SceneObject& root) {
    for (const SceneObject* s = &o; s; s = s->parent())
        if (s == &root) return true;
    return false;
}

bool overlap(const glm::vec4& a, const glm::vec4& b) {
    // Compares doubled centre distances with summed sizes. Touching edges do not count: widths 100
    // and 60 at distance 80 give 160 < 160, which is false.
    return std::abs(a.x - b.x) * 2.0f < a.z + b.z && std::abs(a.y - b.y) * 2.0f < a.w + b.w;
}
}  // namespace

void GiveWay::collect(Runtime& rt, const SceneObject& mover) {
    others_.clear();
    for (Button* b : rt.findAll<Button>())
        if (!within(b->object(), mover)) others_.emplace_back(b);
}

bool GiveWay::update(Runtime& rt, SceneObject& mover) {
    const glm::vec4 mine = canvasRectOf(mover);
    bool covers = false;
    for (const auto& ref : others_) {
        const Button* b = ref.get();
        if (!b || !b->interactable || !b->isActiveAndEnabled()) continue;
        const glm::vec4 r = canvasRectOf(b->object());
        if (r.z > 0.0f && r.w > 0.0f && overlap(mine, r)) {
            covers = true;
            break;
        }
    }
    // Written only when the state changes, so other code's settings on the mover are not
    // overwritten every frame.
    if (covers != givingWay_) {
        givingWay_ = covers;
        if (auto* button = mover.getComponent<Button>()) button->interactable = !covers;
        if (auto* image = mover.getComponent<Image>()) image->raycastTarget = !covers;
    }
    // Held still only where it counts: near the pressed finger (so what it draws from the
    // random source stays the same everywhere else).
    const Input& input = Input::of(rt);
    if (!input.held() || !mover.activeInHierarchy()) return true;
    const glm::vec2 ref = screen().toReference(input.position());
    // Shifts the origin to the centre of the reference screen and turns y upwards, to match the
    // rectangles.
    const glm::vec2 finger{ref.x - kReferenceWidth / 2.0f, kReferenceHeight / 2.0f - ref.y};
    // A mover 100 wide is held while the finger is within 100 / 2 + 80 = 130 units of its centre
    // on x and similarly close on y; being far on one axis is enough to move.
    return std::abs(finger.x - mine.x) * 2.0f > mine.z + 2.0f * kFingerMargin ||
           std::abs(finger.y - mine.y) * 2.0f > mine.w + 2.0f * kFingerMargin;
}

}  // namespace game
