/*
 * Turns pointer samples into button clicks, selection and scrolling by hit-testing the UI from the
 * top down. dispatchPointer compares each sample with the last held state and calls press, move or
 * release, which share the pressed button, the scroll view and the drag flags of one press.
 * Passing the drag threshold takes the press from the button and gives it to the scroll view.
 * After a drag, release hands the view to advance, which lets it glide until its velocity is zero.
 * Taps of other fingers come last, since they depend on how recently the pointer had a button.
 */
#include "platform/render/UiEvents.h"

#include <algorithm>
#include <vector>

#include "platform/core/Runtime.h"
#include "platform/render/Button.h"
#include "platform/render/Canvas.h"
#include "platform/render/Image.h"
#include "platform/render/ScrollView.h"
#include "platform/render/Text.h"
#include "platform/render/UiTree.h"

namespace platform {

namespace {

bool inRect(const glm::vec4& r, glm::vec2 p) {
    return p.x >= r.x && p.y >= r.y && p.x <= r.x + r.z && p.y <= r.y + r.w;
}

bool takesHits(const Component* c) {
    if (auto* img = dynamic_cast<const Image*>(c)) return img->raycastTarget;
    if (auto* txt = dynamic_cast<const Text*>(c)) return txt->raycastTarget;
    return false;
}

// Visits, topmost first, every UI element whose rectangle (and clip) contains `px`; stops when
// `fn` returns true. With `over`, only UI drawn over that camera's world: its own canvases and
// those of the cameras drawn after it.
template <typename F>
void topmostFirst(glm::vec2 px, F&& fn, const Camera* over = nullptr) {
    Runtime* rt = Runtime::current();
    if (!rt) return;
    const auto cams = camerasInDrawOrder(*rt);
    auto canvases = canvasesInDrawOrder(*rt, cams);
    for (auto& e : canvases) e.canvas->follow();
    const auto overAt = std::find(cams.begin(), cams.end(), over);
    // A canvas without a camera lies over all of them and so counts. Otherwise its camera must be
    // `over` or come after it; if `over` is not among the drawn cameras, only canvases without a
    // camera are left.
    auto drawnOver = [&](const Camera* cam) {
        if (!over || !cam) return true;
        return std::find(overAt, cams.end(), cam) != cams.end();
    };
    std::vector<UiVisit> hits;
    for (auto it = canvases.rbegin(); it != canvases.rend(); ++it) {
        if (!drawnOver(it->camera)) continue;
        const View view = it->camera ? cameraView(*it->camera) : it->canvas->view();
        if (!inRect(view.viewportPx, px)) continue;
        hits.clear();
        walkCanvas(*it->canvas, view, [&](const UiVisit& v) {
            if (v.clip && !inRect(*v.clip, px)) return;
            if (rectContains(v.toPx, glm::vec2(0.0f), v.element->object().rectSize(), px))
                hits.push_back(v);
        });
        // The walk runs from bottom to top, so its hits are gathered first and offered in reverse.
        for (auto h = hits.rbegin(); h != hits.rend(); ++h)
            if (fn(*h->element)) return;
    }
}

// The nearest one wins, starting with `o` itself; a disabled one is passed over and the search
// goes on upwards.
template <typename T>
T* enabledInParents(SceneObject* o) {
    for (; o; o = o->parent())
        for (T* t : o->getComponents<T>())
            if (t->enabled()) return t;
    return nullptr;
}

}  // namespace

Component* UiEvents::hitGraphic(glm::vec2 px, const Camera* over) const {
    Component* found = nullptr;
    topmostFirst(
        px,
        [&](Component& c) {
            if (!takesHits(&c)) return false;
            found = &c;
            return true;
        },
        over);
    return found;
}

// The topmost graphic decides alone: if neither it nor its parents carry an enabled button, a
// button beneath it is not found.
Button* UiEvents::buttonAt(glm::vec2 px) const {
    Component* g = hitGraphic(px);
    return g ? enabledInParents<Button>(&g->object()) : nullptr;
}

ScrollView* UiEvents::scrollAt(glm::vec2 px) const {
    // The scroll view above the topmost graphic; over a bare scroll view, the view itself.
    ScrollView* found = nullptr;
    topmostFirst(px, [&](Component& c) {
        if (takesHits(&c)) {
            found = enabledInParents<ScrollView>(&c.object());
            return true;
        }
        if (auto* sv = dynamic_cast<ScrollView*>(&c)) {
            found = sv;
            return true;
        }
        return false;
    });
    return found;
}

void UiEvents::dispatchPointer(Runtime& rt) {
    dt_ = rt.time().unscaledDeltaTime();
    if (!source_) return;
    const PointerSample s = source_();
    clickedThisFrame_ = false;
    // A takeover skips release, so the old button is let up here without a click.
    if (s.held && (!wasHeld_ || s.repressed)) {
        if (Button* b = pressed_.get()) b->pressed_ = false;
        press(s.position);
    } else if (s.held) {
        if (s.position != lastPos_) move(s.position);
    } else if (wasHeld_) {
        // The final position counts as a move first, so a drag that passes the threshold in this
        // very frame still cancels the click.
        if (s.position != lastPos_) move(s.position);
        release(s.position);
    }
    wasHeld_ = s.held;
    // The cap keeps the count from overflowing during long idle spells.
    if (pressed_ || clickedThisFrame_)
        framesSinceButton_ = 0;
    else if (framesSinceButton_ < (1 << 20))
        ++framesSinceButton_;
    if (otherTaps_)
        if (const std::vector<OtherTap> taps = otherTaps_(); !taps.empty()) otherTap(taps);
}

void UiEvents::otherTap(const std::vector<OtherTap>& taps) {
    for (const OtherTap& t : taps) {
        // With the last button 3 frames ago, a tap that lasted 5 frames overlapped it and is
        // dropped, while one of 2 frames goes on.
        if (framesSinceButton_ < t.frames) continue;  // the pointer had a button meanwhile
        Button* b = buttonAt(t.position);
        if (!b || !b->interactable || !b->isActiveAndEnabled()) continue;
        selected_ = ObjectRef(b->object());
        // Counts as button use, so another finger that was down during this click cannot click in
        // a later frame.
        framesSinceButton_ = 0;
        b->click();
        return;
    }
}

void UiEvents::press(glm::vec2 px) {
    pressPos_ = lastPos_ = px;
    dragging_ = false;
    gliding_.reset();
    Button* b = buttonAt(px);
    // Kept even when the button is not interactable: it will not click, but it still holds off
    // other fingers' taps.
    pressed_ = CompRef<Button>(b);
    clickEligible_ = b && b->interactable;
    if (clickEligible_) {
        b->pressed_ = true;
        selected_ = ObjectRef(b->object());
    }
    ScrollView* sv = scrollAt(px);
    scroll_ = CompRef<ScrollView>(sv);
    if (sv) sv->velocity_ = 0.0f;
}

void UiEvents::move(glm::vec2 px) {
    const glm::vec2 last = lastPos_;
    lastPos_ = px;
    Button* b = pressed_.get();
    // Sliding off the button lets it up and sliding back presses it again, until a drag begins.
    if (b && b->interactable && clickEligible_) b->pressed_ = buttonAt(px) == b;
    ScrollView* sv = scroll_.get();
    if (!sv) return;
    // Measured from where the press began, so slow movement adds up. Once begun, a drag lasts
    // until release, even if the pointer comes back.
    if (!dragging_ && glm::length(px - pressPos_) > kDragThresholdPx) {
        dragging_ = true;
        // A drag belongs to the scroll view: the press will not click.
        clickEligible_ = false;
        if (b) b->pressed_ = false;
    }
    if (!dragging_ || !sv->horizontal || !sv->isActiveAndEnabled()) {
        sv->velocity_ = 0.0f;
        return;
    }
    Canvas* canvas = Canvas::rootOf(sv->object());
    if (!canvas) return;
    Affine2 inv;
    // The pixel step is mapped back into the view's own units. A transform without an inverse,
    // such as one of zero scale, scrolls nothing.
    if (!objectToPx(sv->object(), canvas->view()).inverse(inv)) return;
    const float dx = inv.applyVector(px - last).x;
    const float moved = sv->scrollBy(dx);
    const float v = dt_ > 0.0f ? moved / dt_ : 0.0f;
    // Averaging evens out jerky samples: from rest, a steady 800 units a second gives 400, 600,
    // then 700.
    sv->velocity_ = sv->velocity_ * 0.5f + v * 0.5f;
}

void UiEvents::release(glm::vec2 px) {
    if (Button* b = pressed_.get()) {
        b->pressed_ = false;
        // Checked again because the button may have been disabled or covered since the press.
        if (clickEligible_ && b->interactable && b->isActiveAndEnabled() && buttonAt(px) == b) {
            clickedThisFrame_ = true;
            b->click();
        }
    }
    // Must come before scroll_ is reset. A press that never became a drag leaves nothing gliding.
    if (dragging_) gliding_ = scroll_;
    pressed_.reset();
    scroll_.reset();
    dragging_ = false;
    clickEligible_ = false;
}

void UiEvents::advance(Runtime&, float, float realDt) {
    if (ScrollView* sv = gliding_.get()) {
        if (sv->isActiveAndEnabled()) sv->glide(realDt);
        if (sv->velocity_ == 0.0f) gliding_.reset();
    }
}

}  // namespace platform
