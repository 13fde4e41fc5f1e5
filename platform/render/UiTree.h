#pragma once
// Walks UI trees in drawing order; shared by the renderer and the UI event dispatcher so that
// what is hit is exactly what is seen on top.
#include <functional>
#include <optional>
#include <span>
#include <utility>
#include <vector>

#include "platform/render/Geometry.h"

namespace platform {

class Runtime;
class Canvas;
class Component;
class Camera;
class SceneObject;

struct UiVisit {
    Component* element;             // an Image, a Text or a ScrollView
    Affine2 toPx;                   // the element's local canvas units to window pixels
    std::optional<glm::vec4> clip;  // pixel rectangle it is clipped to
    uint64_t index;                 // position in the canvas's drawing order
};

// Visits the active, enabled Images, Texts and ScrollViews under `canvas` in hierarchy order.
// Lines and particle effects inside the canvas are visited too when `withEffects` is set (they
// draw in hierarchy order with the UI; they never take pointer hits).
void walkCanvas(Canvas& canvas, const View& view, const std::function<void(const UiVisit&)>& fn,
                bool withEffects = false);

// Whether walkCanvas visits this component (when enabled, on an active object).
bool isUiElement(const Component& c, bool withEffects = false);

// For every object that walkCanvas visits inside one of the `scopes` subtrees (the scopes
// themselves included; `scopes` sorted by address), the index its first element gets, appended
// to `out` in walk order. It only counts, and stops after the last scope it gets into: the cost
// is the part of the canvas up to there, however many scopes are asked for.
void canvasOrderWithin(Canvas& canvas, std::span<const SceneObject* const> scopes,
                       std::vector<std::pair<const SceneObject*, uint64_t>>& out);

// Root canvases in the order they draw, each with the camera it draws with (null: over every
// camera). World canvases without a camera are listed once, with the main camera.
struct CanvasEntry {
    Canvas* canvas;
    Camera* camera;
};
std::vector<CanvasEntry> canvasesInDrawOrder(Runtime& rt, const std::vector<Camera*>& cameras);

// Enabled cameras on active objects, ascending depth then creation order.
std::vector<Camera*> camerasInDrawOrder(Runtime& rt);

}  // namespace platform
