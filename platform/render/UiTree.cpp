#include "platform/render/UiTree.h"

#include <algorithm>

#include "platform/core/Runtime.h"
#include "platform/render/Canvas.h"
#include "platform/render/Image.h"
#include "platform/render/LineRenderer.h"
#include "platform/render/ParticleSystem.h"
#include "platform/render/ScrollView.h"
#include "platform/render/Text.h"

namespace platform {

namespace {

std::optional<glm::vec4> intersect(const std::optional<glm::vec4>& a, const glm::vec4& b) {
    if (!a) return b;
    const float x0 = std::max(a->x, b.x), y0 = std::max(a->y, b.y);
    const float x1 = std::min(a->x + a->z, b.x + b.z), y1 = std::min(a->y + a->w, b.y + b.w);
    return glm::vec4(x0, y0, std::max(0.0f, x1 - x0), std::max(0.0f, y1 - y0));
}

void walk(SceneObject& o, const View& view, std::optional<glm::vec4> clip, uint64_t& index,
          const std::function<void(const UiVisit&)>& fn, bool withEffects) {
    if (!o.activeInHierarchy() || o.isDestroyed()) return;
    const Affine2 m = objectToPx(o, view);
    for (const auto& c : o.components()) {
        if (c->isRemoved() || !c->enabled()) continue;
        Component* comp = c.get();
        if (auto* sv = dynamic_cast<ScrollView*>(comp)) {
            fn(UiVisit{comp, m, clip, index++});
            if (sv->clip)
                clip = intersect(clip, quadBounds(mapRect(m, glm::vec2(0), o.rectSize())));
        } else if (dynamic_cast<Image*>(comp) || dynamic_cast<Text*>(comp)) {
            fn(UiVisit{comp, m, clip, index++});
        } else if (withEffects && (dynamic_cast<LineRenderer*>(comp) || dynamic_cast<ParticleSystem*>(comp))) {
            fn(UiVisit{comp, m, clip, index++});
        }
    }
    // Children may be reordered by a callback; walk a snapshot of references.
    std::vector<ObjectRef> kids;
    kids.reserve(o.childCount());
    for (const auto& ch : o.children()) kids.emplace_back(ch.get());
    for (const auto& k : kids)
        if (SceneObject* ch = k.get()) walk(*ch, view, clip, index, fn, withEffects);
}

}  // namespace

void walkCanvas(Canvas& canvas, const View& view, const std::function<void(const UiVisit&)>& fn,
                bool withEffects) {
    uint64_t index = 0;
    walk(canvas.object(), view, std::nullopt, index, fn, withEffects);
}

std::vector<Camera*> camerasInDrawOrder(Runtime& rt) {
    std::vector<Camera*> cams;
    for (Camera* c : rt.findAll<Camera>())
        if (c->isActiveAndEnabled()) cams.push_back(c);
    std::stable_sort(cams.begin(), cams.end(), [](Camera* a, Camera* b) {
        if (a->depth != b->depth) return a->depth < b->depth;
        return a->object().serial() < b->object().serial();
    });
    return cams;
}

std::vector<CanvasEntry> canvasesInDrawOrder(Runtime& rt, const std::vector<Camera*>& cameras) {
    std::vector<Canvas*> roots;
    for (Canvas* c : rt.findAll<Canvas>())
        if (c->isActiveAndEnabled() && Canvas::rootOf(c->object()) == c) roots.push_back(c);
    auto bySorting = [](Canvas* a, Canvas* b) {
        if (a->sortingOrder != b->sortingOrder) return a->sortingOrder < b->sortingOrder;
        return a->object().serial() < b->object().serial();
    };
    std::stable_sort(roots.begin(), roots.end(), bySorting);
    std::vector<CanvasEntry> out;
    Camera* mainCam = Camera::main();
    for (Camera* cam : cameras) {
        for (Canvas* c : roots)
            if (c->renderMode == CanvasRenderMode::World &&
                (c->camera.get() == cam || (!c->camera && cam == mainCam)))
                out.push_back({c, cam});
        for (Canvas* c : roots)
            if (c->renderMode == CanvasRenderMode::ScreenSpace && c->camera.get() == cam)
                out.push_back({c, cam});
    }
    for (Canvas* c : roots) {
        if (c->renderMode != CanvasRenderMode::ScreenSpace) continue;
        Camera* cam = c->camera.get();
        if (!cam) out.push_back({c, nullptr});
    }
    return out;
}

}  // namespace platform
