#pragma once
// Root of a UI tree. A screen-space canvas follows its camera: it sits at the camera and scales
// canvas units so that the reference 1500 x 1000 just fits the view (the designed 3:2 area);
// its rectangle is the whole view, wider or taller than that on other screen shapes, and the
// elements anchored to it keep to their edges (RectAnchor.h has the layout model). A world canvas
// keeps its own transform. Children draw in hierarchy order, later on top.
#include "platform/core/Component.h"
#include "platform/core/Fields.h"
#include "platform/render/Drawable.h"
#include "platform/render/Camera.h"
#include "platform/render/Geometry.h"

namespace platform {

enum class CanvasRenderMode { ScreenSpace, World };
template <>
std::span<const std::pair<const char*, CanvasRenderMode>> enumNames<CanvasRenderMode>();

class Canvas : public Drawable {
  public:
    Canvas() : Drawable(draw_traits::kCanvas) {}
    static constexpr float kUnitsHigh = 1000.0f;

    CanvasRenderMode renderMode = CanvasRenderMode::ScreenSpace;
    // The camera it draws with. A screen-space canvas without one draws over every camera,
    // covering the whole game view.
    CompRef<Camera> camera;
    int sortingOrder = 0;

    void onEnable() override {
        Drawable::onEnable();
        follow();
    }
    // Every frame, drawn or not: the game reads the anchored layout after a resize too.
    void onFrame() override { follow(); }
    // Places a screen-space canvas at its camera and lays out its anchored elements when its
    // size or the safe area changed (cheap when nothing moved).
    void follow();
    // The safe part of the canvas (outside the notch strips): x0, y0, x1, y1 in canvas units
    // around its centre, y up.
    glm::vec4 safeRect() const { return safe_; }
    // The whole view in the same units: centred on the canvas unless the designed area moved
    // out of a top or bottom unsafe strip (Screen.h).
    glm::vec4 wholeRect() const { return whole_; }
    // Where this canvas's tree is drawn and hit-tested.
    View view() const;
    // The canvas an object belongs to: the outermost canvas among its ancestors (or itself).
    static Canvas* rootOf(const SceneObject& obj);

  private:
    glm::vec2 laidRect_{0.0f};
    glm::vec4 safe_{-750.0f, -500.0f, 750.0f, 500.0f};
    glm::vec4 whole_{-750.0f, -500.0f, 750.0f, 500.0f};
};

}  // namespace platform
