#pragma once
// The UI event dispatcher: reads the primary pointer each frame (phase 3), presses and clicks
// buttons, drags scroll views, and answers whether UI lies under a window point, so that the
// input layer can keep such presses from reaching colliders below.
#include <glm/glm.hpp>

#include <functional>
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/SceneObject.h"
#include "platform/core/Subsystem.h"

namespace platform {

class Button;
class Camera;
class ScrollView;
class Component;

struct PointerSample {
    bool held = false;
    glm::vec2 position{0.0f};  // window pixels, y down
    bool repressed = false;    // a new press took the held pointer over (it starts afresh)
};

// A tap of a finger other than the pointer's, ended this frame.
struct OtherTap {
    glm::vec2 position{0.0f};  // window pixels, y down
    int frames = 1;            // frames the finger was down
};

class UiEvents : public Subsystem {
  public:
    static constexpr float kDragThresholdPx = 10.0f;

    // Where the pointer comes from (the input layer, a script, a test). Without a source no
    // UI events happen.
    void setPointerSource(std::function<PointerSample()> source) { source_ = std::move(source); }
    // Taps of other fingers that ended this frame. Each may click a button, one a frame, and
    // none when the pointer held a button (or clicked one) while that finger was down, so two
    // buttons pressed at once never both act.
    void setOtherTapSource(std::function<std::vector<OtherTap>()> source) {
        otherTaps_ = std::move(source);
    }

    // The topmost UI graphic that takes pointer hits at a window point, nullptr when none. With
    // `over`, only among UI drawn over that camera's world (its canvases and later cameras').
    Component* hitGraphic(glm::vec2 windowPx, const Camera* over = nullptr) const;
    // True when UI lies under the point: register this as the input layer's UI blocker.
    bool blocksPointer(glm::vec2 windowPx, const Camera* over = nullptr) const {
        return hitGraphic(windowPx, over) != nullptr;
    }

    // The last button pressed (empty when none or gone).
    SceneObject* currentSelected() const { return selected_.get(); }
    void setSelected(SceneObject* obj) { selected_ = ObjectRef(obj); }

    void dispatchPointer(Runtime& rt) override;
    void advance(Runtime& rt, float dt, float realDt) override;

  private:
    void press(glm::vec2 px);
    void move(glm::vec2 px);
    void release(glm::vec2 px);
    void otherTap(const std::vector<OtherTap>& taps);
    Button* buttonAt(glm::vec2 px) const;
    ScrollView* scrollAt(glm::vec2 px) const;
    float dt_ = 0.0f;

    std::function<PointerSample()> source_;
    std::function<std::vector<OtherTap>()> otherTaps_;
    int framesSinceButton_ = 1 << 20;  // frames since the pointer last held or clicked a button
    bool wasHeld_ = false;
    bool clickedThisFrame_ = false;
    glm::vec2 pressPos_{0.0f}, lastPos_{0.0f};
    CompRef<Button> pressed_;
    CompRef<ScrollView> scroll_;
    CompRef<ScrollView> gliding_;
    bool dragging_ = false;
    bool clickEligible_ = false;
    ObjectRef selected_;
};

}  // namespace platform
