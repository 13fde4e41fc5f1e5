#pragma once
// Root of a UI tree. A screen-space canvas follows its camera: it sits at the camera and scales
// canvas units so that 1000 of them fill the view's height (1500 x 1000 for a full 3:2 view).
// A world canvas keeps its own transform. Children draw in hierarchy order, later on top.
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
    // Places a screen-space canvas at its camera (cheap when nothing moved).
    void follow();
    // Where this canvas's tree is drawn and hit-tested.
    View view() const;
    // The canvas an object belongs to: the outermost canvas among its ancestors (or itself).
    static Canvas* rootOf(const SceneObject& obj);
};

}  // namespace platform
