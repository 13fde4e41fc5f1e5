#include "platform/app/ServicesOverlay.h"

#include <algorithm>

#include "platform/ads/local/LocalAdsSdk.h"
#include "platform/core/Runtime.h"
#include "platform/input/Input.h"
#include "platform/render/Camera.h"
#include "platform/rate/RatePopup.h"
#include "platform/render/Overlay.h"
#include "platform/render/Screen.h"

namespace platform {

namespace {

// Services stay on top of the game's own overlay drawing (the fader uses -1000).
constexpr int kDepth = -2000;

glm::vec4 toWindow(const ReferenceRect& r) {
    const glm::vec2 a = screen().fromReference({r.x, r.y});
    const glm::vec2 b = screen().fromReference({r.x + r.w, r.y + r.h});
    return {a.x, a.y, b.x - a.x, b.y - a.y};
}

void sprite(Runtime& rt, const char* ref, const ReferenceRect& r, Color c = {}) {
    Overlay::drawTexture(rt.assets().sprite(ref), toWindow(r), c, kDepth);
}

// Window pixels per reference unit.
float referenceScale() {
    return screen().design.w / kReferenceHeight;
}

}  // namespace

glm::vec4 bannerToWindow(const ReferenceRect& b) {
    const Screen& s = screen();
    const float k = referenceScale();
    return {s.view.x, s.safe().y + b.y * k, s.view.z, b.h * k};
}

glm::vec2 bannerReference(const ReferenceRect& b, glm::vec2 px) {
    const float k = referenceScale();
    const glm::vec4 w = bannerToWindow(b);
    return {b.x + (px.x - w.x) / std::max(w.z, 1.0f) * b.w, b.y + (px.y - w.y) / k};
}

// The collider debug view: outlines as short dashes (the overlay draws rectangles only) and
// the name of the object under the pointer logged when it changes.
void ServicesOverlay::drawPhysicsDebug() {
    Runtime& rt = runtime();
    const PhysicsDebugView view = physicsDebugView(rt);
    if (!view.visible) return;
    Camera* cam = Camera::main();
    if (!cam) return;
    for (const auto& seg : view.outlines) {
        const glm::vec2 a = cam->worldToScreen({seg.a, 0.0f}), b = cam->worldToScreen({seg.b, 0.0f});
        const float len = glm::length(b - a);
        const int steps = std::max(1, int(len / 3.0f));
        for (int i = 0; i <= steps; ++i) {
            const glm::vec2 p = a + (b - a) * (float(i) / float(steps));
            Overlay::drawRect({p.x - 1.0f, p.y - 1.0f, 2.0f, 2.0f}, seg.color, kDepth + 1);
        }
    }
    if (view.objectUnderPointer != lastUnderPointer_) {
        lastUnderPointer_ = view.objectUnderPointer;
        if (!lastUnderPointer_.empty()) rt.log().debug("Under pointer: " + lastUnderPointer_);
    }
}

void ServicesOverlay::onOverlay() {
    Runtime& rt = runtime();
    drawPhysicsDebug();
    if (ads) {
        const HouseAdView v = ads->houseAdView();
        if (v.banner) {
            // Nothing on an advert looks like the game's own buttons or coins.
            const glm::vec4 w = bannerToWindow(v.bannerRect);
            const float k = referenceScale();
            Overlay::drawRect(w, Color{0.16f, 0.2f, 0.3f, 0.92f}, kDepth);
            Overlay::drawTexture(rt.assets().sprite("ui/star_burst"),
                                 {w.x + 20 * k, w.y + 8 * k, 74 * k, 74 * k}, Color{}, kDepth);
            Overlay::drawTexture(rt.assets().sprite("ui/speech_bubble"),
                                 {w.x + w.z - 120 * k, w.y + 8 * k, 94 * k, 74 * k}, Color{},
                                 kDepth);
        }
        if (v.fullScreen) {
            Overlay::drawRect(screen().view, Color{0.23f, 0.25f, 0.35f, 0.95f}, kDepth);
            sprite(rt, "ui/panel_card", {300, 150, 900, 700});
            sprite(rt, v.fullScreenKind == AdKind::Rewarded ? "ui/star_burst" : "ui/speech_bubble",
                   {550, 280, 400, 400});
            if (v.fullScreenKind == AdKind::Rewarded && !v.rewardGranted) {
                // The countdown as a shrinking bar: the players cannot read numbers yet.
                const float share = std::clamp(v.countdown / 5.0f, 0.0f, 1.0f);
                Overlay::drawRect(toWindow({450, 740, 600, 40}), Color{0.3f, 0.32f, 0.42f, 1.0f},
                                  kDepth);
                Overlay::drawRect(toWindow({450, 740, 600 * share, 40}),
                                  Color{1.0f, 0.82f, 0.4f, 1.0f}, kDepth);
            }
            // The way out shows all along, the countdown too (closing early pays nothing).
            sprite(rt, "ui/btn_close", v.closeButton);
        }
    }
    if (rate) {
        const RatePopupView v = rate->view();
        if (!v.visible) return;
        Overlay::drawRect(screen().view, Color{0.23f, 0.25f, 0.35f, 0.45f}, kDepth);
        sprite(rt, "ui/panel_card", v.panel);
        sprite(rt, "ui/rate_bird_1", {v.panel.x + v.panel.w / 2 - 70, v.panel.y + 20, 140, 140});
        for (int i = 0; i < 5; ++i)
            sprite(rt, "ui/star_small", v.starRects[i],
                   i < v.stars ? Color{1, 1, 1, 1} : Color{0.55f, 0.58f, 0.65f, 0.8f});
        sprite(rt, "ui/btn_ok", v.send,
               v.sendEnabled ? Color{1, 1, 1, 1} : Color{0.6f, 0.6f, 0.6f, 0.6f});
        // "Later" and "no, thanks" look different: come back again, or a cross for good.
        sprite(rt, "ui/btn_retry", v.later);
        sprite(rt, "ui/btn_no", v.never);
    }
}

}  // namespace platform
