#pragma once
// Pointer and keys. One primary pointer: the mouse, or the first finger down while the mouse is
// up (later fingers are counted only while multi-touch is on). The primary finger owns the
// pointer, and so any drag it started, until it lifts: other fingers never press, move or
// release it, whether they rest (a palm) or move. But a press that a frame has seen take nothing
// (no collider, no UI, no drag that called capturePointer) is a resting palm: the next finger or
// mouse press takes the pointer over, so the finger that starts a drag owns it. A later finger
// that goes down and up without sliding is a tap for the UI (`otherTaps`), so a second hand can
// press a button. Events are queued by inject*() (the SDL reader in sdl/, scripts, tests) and
// take effect in the next frame's input phase, so a press is seen by the whole frame that read it.
//
// Pointer on colliders: at a press the topmost collider under the pointer gets onPointerPress on
// every component of its object; while held, each later frame sends onPointerDrag to that
// object, and the release sends onPointerRelease to it. A UI blocker that claims the press point
// keeps the press (and so the drag and release) off the colliders.
#include <glm/glm.hpp>

#include <functional>
#include <string>
#include <vector>

#include "platform/core/Handle.h"
#include "platform/core/Subsystem.h"
#include "platform/physics/Picking.h"

namespace platform {

class Camera;
class SceneObject;

class Input : public Subsystem {
  public:
    // The runtime's input, added on first use when the app did not add one.
    static Input& of(Runtime& rt);

    bool held() const { return held_; }
    glm::vec2 position() const { return position_; }  // window pixels, y down
    bool pressedThisFrame() const { return pressed_; }
    // The press of this frame took the held pointer over from a finger that had taken nothing.
    bool repressedThisFrame() const { return repressed_; }
    bool releasedThisFrame() const { return released_; }
    // The pointer in world space through the main camera (its own position without one).
    glm::vec3 worldPosition() const;
    bool backPressed() const { return back_; }
    // Fingers currently down (1 at most while multi-touch is off).
    int touchCount() const { return int(touches_.size()); }
    // Taps of fingers other than the primary one that ended in this frame's input (window
    // pixels, in the order they lifted).
    struct Tap {
        glm::vec2 px;
        int frames;  // input frames the finger was down
    };
    const std::vector<Tap>& otherTaps() const { return otherTaps_; }
    // A finger other than the primary that slides farther than this is no tap.
    static constexpr float kTapSlopPx = 30.0f;

    bool multiTouchEnabled() const { return multiTouch_; }
    void setMultiTouchEnabled(bool on);

    // When it returns true for the press point, UI on top took the press.
    void setUiBlocker(std::function<bool(glm::vec2)> blocker) {
        uiBlocker_ = [b = std::move(blocker)](glm::vec2 px, const Camera*) { return b(px); };
    }
    // The same, asked per camera: does UI drawn over this camera's world take the point? UI of a
    // room beneath a mini-game's camera then keeps no press from the game's colliders.
    // Asked when the back key goes down: true when something over the game (a full-screen
    // advert) took it, and then the game never sees it.
    void setBackTaker(std::function<bool()> taker) { backTaker_ = std::move(taker); }
    void setLayeredUiBlocker(std::function<bool(glm::vec2, const Camera*)> blocker) {
        uiBlocker_ = std::move(blocker);
    }
    // The current press started something (a drag) and keeps its finger until it lifts. Reset
    // at the release.
    void capturePointer() { captured_ = held_; }
    // The current press took something (a collider's drag, a button): it keeps its finger.
    bool pointerCaptured() const { return captured_; }
    // The object that got the current press, if any.
    SceneObject* pressedObject() const { return target_.get(); }

    // --- event sources (window pixels) ---------------------------------------------------------
    void injectPress(glm::vec2 px);
    void injectMove(glm::vec2 px);
    void injectRelease();
    void injectBack();
    void injectTouchDown(int64_t finger, glm::vec2 px);
    void injectTouchMove(int64_t finger, glm::vec2 px);
    void injectTouchUp(int64_t finger);
    void injectDebugToggle();

    // The collider outline view (F1).
    bool debugViewOn() const { return debugView_; }
    void setDebugView(bool on) { debugView_ = on; }

    void readInput(Runtime& rt) override;
    void dispatchPointer(Runtime& rt) override;

  private:
    enum class Ev { Press, Repress, Move, Release, Back, Debug, OtherTap };
    struct Queued {
        Ev ev;
        glm::vec2 px{0.0f};
        int frames = 0;
    };
    struct Touch {
        int64_t id;
        glm::vec2 px;
        glm::vec2 downPx;
        int64_t downFrame;
    };

    std::vector<Queued> queue_;
    std::vector<Touch> touches_;
    int64_t primaryFinger_ = 0;
    bool fingerPrimary_ = false;  // a finger (not the mouse) drives the pointer
    bool mouseDown_ = false;      // the mouse (or a script's pointer) holds the pointer
    bool handedToFinger_ = false;  // the primary finger took the pointer from the mouse
    bool captured_ = false;        // the current press took something
    std::vector<Tap> otherTaps_;
    int64_t frame_ = 0;  // input frames read
    bool multiTouch_ = true;
    bool held_ = false, pressed_ = false, repressed_ = false, released_ = false, back_ = false;
    std::function<bool()> backTaker_;
    glm::vec2 position_{0.0f};
    bool debugView_ = false;
    std::function<bool(glm::vec2, const Camera*)> uiBlocker_;
    ObjectRef target_;
};

// The collider debug view as this input sees it: shown while its toggle is on, the pointer
// through the main camera (see physics/Picking.h).
PhysicsDebugView physicsDebugView(Runtime& rt);

}  // namespace platform
