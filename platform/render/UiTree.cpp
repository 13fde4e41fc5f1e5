/*
 * Works out drawing order: cameras first, then root canvases, then the elements of one canvas,
 * parents before children. walkCanvas reports each element with its transform, clip and index,
 * while canvasOrderWithin repeats the traversal only to count. The two must skip the same objects
 * and components or their indices drift apart, and they agree only for walks without effects,
 * which the count leaves out. Equal camera depths and sorting orders are settled by object serial,
 * which keeps the order stable.
 */
#include "platform/render/UiTree.h"

#include <algorithm>
#include <functional>

#include "platform/core/Runtime.h"
#include "platform/render/Canvas.h"
#include "platform/render/Image.h"
#include "platform/render/LineRenderer.h"
#include "platform/render/ParticleSystem.h"
#include "platform/render/ScrollView.h"
#include "platform/render/Text.h"
#include "platform/render/Drawable.h"

namespace platform {

namespace {

// Rectangles are x, y, width, height, and an empty `a` means no clip yet. Without overlap the size
// is zero, not negative: 0 to 10 and 15 to 20 give x 15, width 0.
std::optional<glm::vec4> intersect(const std::optional<glm::vec4>& a, const glm::vec4& b) {
    if (!a) return b;
    const float x0 = std::max(a->x, b.x), y0 = std::max(a->y, b.y);
    const float x1 = std::min(a->x + a->z, b.x + b.z), y1 = std::min(a->y + a->w, b.y + b.w);
    return glm::vec4(x0, y0, std::max(0.0f, x1 - x0), std::max(0.0f, y1 - y0));
}

// Bits, since a scroll view is both an element to visit and a source of clipping.
enum ElementKind : uint8_t { kUiElement = 1, kEffect = 2, kScrollView = 4 };

uint8_t elementKind(const Component& c) {
    const uint32_t t = c.traits();
    uint8_t k = 0;
    if (t & draw_traits::kUiGraphic) k |= kUiElement;
    if (t & draw_traits::kScrollView) k |= kUiElement | kScrollView;
    if (t & draw_traits::kEffect) k |= kEffect;
    return k;
}

// Registered components of one list that draw now, in creation order.
template <typename T>
std::vector<T*> registered(Runtime& rt, Drawables::List list) {
    std::vector<T*> out;
    // The cast is unchecked, so `list` must be one that holds only T.
    for (Drawable* d : Drawables::list(rt, list))
        if (Drawables::drawsNow(*d)) out.push_back(static_cast<T*>(d));
    std::sort(out.begin(), out.end(),
              [](T* a, T* b) { return a->object().serial() < b->object().serial(); });
    return out;
}

struct Walker {
    const View& view;
    const std::function<void(const UiVisit&)>& fn;
    bool withEffects;
    uint64_t index = 0;
    std::vector<std::vector<ObjectRef>> kidsAt;  // the children snapshot of each depth, reused

    // `clip` is passed by value, so what a scroll view cuts off applies to its own subtree and not
    // to its siblings.
    void walk(SceneObject& o, std::optional<glm::vec4> clip, std::size_t depth) {
        if (!o.activeInHierarchy() || o.isDestroyed()) return;
        const Affine2 m = objectToPx(o, view);
        for (const auto& c : o.components()) {
            if (c->isRemoved() || !c->enabled()) continue;
            Component* comp = c.get();
            const uint8_t kind = elementKind(*comp);
            if (!(kind & kUiElement) && !(withEffects && (kind & kEffect))) continue;
            // Reported before the clip is narrowed: a scroll view is itself clipped only by those
            // above it, while later components on its object and its children get the smaller
            // rectangle. Effects use up an index too when they are visited.
            fn(UiVisit{comp, m, clip, index++});
            if ((kind & kScrollView) && static_cast<ScrollView*>(comp)->clip)
                clip = intersect(clip, quadBounds(mapRect(m, glm::vec2(0), o.rectSize())));
        }
        // Children may be reordered by a callback; walk a snapshot of references.
        if (kidsAt.size() <= depth) kidsAt.resize(depth + 1);
        // References are kept in place of pointers because a callback may destroy a child before
        // its turn; that child then gives null and is passed over.
        kidsAt[depth].clear();
        for (const auto& ch : o.children()) kidsAt[depth].emplace_back(ch.get());
        // Deeper levels may grow kidsAt: index it afresh each time.
        for (std::size_t i = 0; i < kidsAt[depth].size(); ++i)
            if (SceneObject* ch = kidsAt[depth][i].get()) walk(*ch, clip, depth + 1);
    }
};

// Mirrors walk(): the same objects in the same order, counting elements only.
struct OrderCount {
    std::span<const SceneObject* const> scopes;  // sorted by address
    std::size_t ahead = 0;                       // scopes the walk has still to get into
    uint64_t index = 0;
    std::vector<std::pair<const SceneObject*, uint64_t>>* out = nullptr;

    // false: past the last scope, nothing more is wanted.
    bool visit(const SceneObject& o, bool inScope) {
        if (!o.activeInHierarchy() || o.isDestroyed()) return true;
        const bool scope =
            std::binary_search(scopes.begin(), scopes.end(), &o, std::less<const SceneObject*>{});
        // Relies on `ahead` having been counted with the same activity tests as this walk;
        // otherwise the walk would stop too early or run on to the end.
        if (scope) --ahead;
        const bool here = inScope || scope;
        bool first = true;
        for (const auto& c : o.components()) {
            if (c->isRemoved() || !c->enabled() || !(elementKind(*c) & kUiElement))
                continue;
            // Only an object's first element is recorded, though each one advances the index: an
            // Image at 4 and a Text at 5 give one entry, 4. An object without elements gets none.
            if (here && first) out->emplace_back(&o, index);
            first = false;
            ++index;
        }
        for (const auto& ch : o.children())
            if (!visit(*ch, here)) return false;
        // Only the top of an outermost scope can end the walk, and only with no scope ahead.
        // Inside a scope the rest of it is still wanted; outside, one may yet come.
        return inScope || !here || ahead > 0;
    }
};

// Whether walk() from `root` gets to `o` (every object on the way active and not being
// destroyed); false when `o` is not under `root`.
bool walkReaches(const SceneObject& root, const SceneObject& o) {
    for (const SceneObject* p = &o; p; p = p->parent()) {
        if (!p->activeInHierarchy() || p->isDestroyed()) return false;
        if (p == &root) return true;
    }
    return false;
}

}  // namespace

bool isUiElement(const Component& c, bool withEffects) {
    const uint8_t kind = elementKind(c);
    return (kind & kUiElement) || (withEffects && (kind & kEffect));
}

void canvasOrderWithin(Canvas& canvas, std::span<const SceneObject* const> scopes,
                       std::vector<std::pair<const SceneObject*, uint64_t>>& out) {
    const SceneObject& root = canvas.object();
    OrderCount count{scopes, 0, 0, &out};
    // With this set the walk starts in scope and never stops early, whatever `ahead` holds.
    bool all = false;  // a scope holds the whole canvas
    // A scope the walk cannot reach is not counted, as waiting for it would drag the walk through
    // the whole canvas.
    for (const SceneObject* s : scopes) {
        if (s == &root || s->isAncestorOf(&root))
            all = true;
        else if (walkReaches(root, *s))
            ++count.ahead;
    }
    if (!all && count.ahead == 0) return;
    count.visit(root, all);
}

void walkCanvas(Canvas& canvas, const View& view, const std::function<void(const UiVisit&)>& fn,
                bool withEffects) {
    Walker w{view, fn, withEffects, 0, {}};
    w.walk(canvas.object(), std::nullopt, 0);
}

std::vector<Camera*> camerasInDrawOrder(Runtime& rt) {
    std::vector<Camera*> cams;
    for (Camera* c : registered<Camera>(rt, Drawables::kCameras)) cams.push_back(c);
    std::stable_sort(cams.begin(), cams.end(), [](Camera* a, Camera* b) {
        if (a->depth != b->depth) return a->depth < b->depth;
        return a->object().serial() < b->object().serial();
    });
    return cams;
}

std::vector<CanvasEntry> canvasesInDrawOrder(Runtime& rt, const std::vector<Camera*>& cameras) {
    std::vector<Canvas*> roots;
    // Only a canvas that is its own root gets an entry; a nested one is reached by the walk of its
    // root.
    for (Canvas* c : registered<Canvas>(rt, Drawables::kCanvases))
        if (Canvas::rootOf(c->object()) == c) roots.push_back(c);
    auto bySorting = [](Canvas* a, Canvas* b) {
        if (a->sortingOrder != b->sortingOrder) return a->sortingOrder < b->sortingOrder;
        return a->object().serial() < b->object().serial();
    };
    std::stable_sort(roots.begin(), roots.end(), bySorting);
    std::vector<CanvasEntry> out;
    Camera* mainCam = Camera::main();
    // For cameras A then B the order is A's world canvases, A's screen canvases, B's world, B's
    // screen. A canvas whose camera is set but not in `cameras` is not listed at all.
    for (Camera* cam : cameras) {
        for (Canvas* c : roots)
            if (c->renderMode == CanvasRenderMode::World &&
                (c->camera.get() == cam || (!c->camera && cam == mainCam)))
                out.push_back({c, cam});
        for (Canvas* c : roots)
            if (c->renderMode == CanvasRenderMode::ScreenSpace && c->camera.get() == cam)
                out.push_back({c, cam});
    }
    // Screen canvases without a camera go last, which puts them over everything above.
    for (Canvas* c : roots) {
        if (c->renderMode != CanvasRenderMode::ScreenSpace) continue;
        Camera* cam = c->camera.get();
        if (!cam) out.push_back({c, nullptr});
    }
    return out;
}

}  // namespace platform
