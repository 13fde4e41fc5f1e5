#pragma once
// A UI button. A click is a press and a release over the same interactable button; each
// entry of `onClick` then calls a registered operation (in order), then code listeners run.
#include <functional>
#include <string>
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Fields.h"
#include "platform/render/Color.h"
#include "platform/render/Drawable.h"
#include "platform/render/Image.h"

namespace platform {

// One call bound to a button in scene data: the operation `op` of the component of kind `kind`
// on `target` (the first component offering `op` when no kind is given). The pseudo kind
// "SceneObject" offers "SetActive" (a true/false argument) on the target object itself.
struct UiCall {
    ObjectRef target;
    std::string kind;
    std::string op;
    Json arg;             // the argument, null when none
    ObjectRef argObject;  // for operations taking a scene object
    static void describe(FieldList& f);
};

class Button : public Drawable {
  public:
    Button() : Drawable(draw_traits::kButton) {}
    bool interactable = true;
    CompRef<Image> targetGraphic;  // the image tinted; none: the image on this object
    Color normalColor{1.0f, 1.0f, 1.0f, 1.0f};
    Color pressedColor{0.78f, 0.78f, 0.78f, 1.0f};
    Color disabledColor{0.78f, 0.78f, 0.78f, 0.5f};
    std::vector<UiCall> onClick;

    // Code listeners, run after the scene-data calls.
    void addListener(std::function<void()> fn) { listeners_.push_back(std::move(fn)); }
    void removeAllListeners() { listeners_.clear(); }

    // Runs the click: the calls, then the listeners. Faults in a call become error lines.
    void click();
    // The tint multiplied into the target graphic's colour as it draws.
    Color tint() const;
    bool pressed() const { return pressed_; }
    Image* graphic() const;

  private:
    friend class UiEvents;
    bool pressed_ = false;  // held down with the pointer over it
    std::vector<std::function<void()>> listeners_;
};

}  // namespace platform
