/*
 * Turns queued mouse, finger and key events into one pointer's state for the frame, then passes
 * that pointer to the colliders. The inject calls settle at once which source owns the pointer,
 * judging by held_ and captured_ as they stand, while the position and press flags change only
 * when readInput drains the queue. dispatchPointer must run after readInput in the same frame,
 * because it acts on the flags just set. It picks an object at a press and keeps it as the target
 * for drags until the release.
 */
#include "platform/input/Input.h"

#include <algorithm>

#include "platform/core/Guard.h"
#include "platform/core/Runtime.h"
#include "platform/core/SceneObject.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Picking.h"
#include "platform/render/Camera.h"

namespace platform {

Input& Input::of(Runtime& rt) {
    if (auto* in = rt.subsystem<Input>()) return *in;
    return *rt.addSubsystem(std::make_unique<Input>());
}

glm::vec3 Input::worldPosition() const {
    if (const Camera* cam = Camera::main()) return cam->screenToWorld(position_);
    return glm::vec3(position_, 0.0f);
}

void Input::setMultiTouchEnabled(bool on) {
    multiTouch_ = on;
    // Only the primary finger survives; if the mouse drives the pointer there is none, so all the
    // touches go. A dropped finger that lifts later finds no entry and makes no tap.
    if (!on && touches_.size() > 1)
        std::erase_if(touches_,
                      [&](const Touch& t) { return !fingerPrimary_ || t.id != primaryFinger_; });
}

void Input::injectPress(glm::vec2 px) {
    if (fingerPrimary_ && held_ && !captured_) {
        // A finger resting with nothing taken (a palm) gives the pointer up to the new press.
        fingerPrimary_ = false;
        mouseDown_ = true;
        queue_.push_back({Ev::Repress, px});
        return;
    }
    if (!fingerPrimary_) mouseDown_ = true;
    queue_.push_back({Ev::Press, px});
}
void Input::injectMove(glm::vec2 px) {
    queue_.push_back({Ev::Move, px});
}
void Input::injectRelease() {
    if (!fingerPrimary_) mouseDown_ = false;
    // A finger took the pointer over from the mouse: its drag is the finger's to end.
    if (fingerPrimary_ && handedToFinger_) return;
    queue_.push_back({Ev::Release, {}});
}
void Input::injectBack() {
    queue_.push_back({Ev::Back, {}});
}
void Input::injectDebugToggle() {
    queue_.push_back({Ev::Debug, {}});
}

void Input::injectTouchDown(int64_t finger, glm::vec2 px) {
    if (!multiTouch_ && !touches_.empty()) return;
    // The next readInput raises frame_ by one before it handles this event, hence the + 1.
    touches_.push_back({finger, px, px, frame_ + 1});
    if (!fingerPrimary_ && !mouseDown_) {
        fingerPrimary_ = true;
        handedToFinger_ = false;
        primaryFinger_ = finger;
        queue_.push_back({Ev::Press, px});
    } else if (held_ && !captured_) {
        // The pointer's press took nothing (a palm resting before the hand reached for an
        // item): the new finger becomes the pointer, so the finger that starts a drag owns it.
        handedToFinger_ = mouseDown_;
        mouseDown_ = false;
        fingerPrimary_ = true;
        primaryFinger_ = finger;
        queue_.push_back({Ev::Repress, px});
    }
}

void Input::injectTouchMove(int64_t finger, glm::vec2 px) {
    for (Touch& t : touches_)
        if (t.id == finger) t.px = px;
    if (fingerPrimary_ && finger == primaryFinger_) queue_.push_back({Ev::Move, px});
}

void Input::injectTouchUp(int64_t finger) {
    const bool primary = fingerPrimary_ && finger == primaryFinger_;
    // Runs before the touch is erased, as it needs the down point and frame. Slip is the straight
    // distance from there to the last position. Both end frames count: down in frame 5 and up in
    // frame 7 gives 7 - 5 + 1 = 3.
    for (const Touch& t : touches_)
        if (t.id == finger && !primary && glm::length(t.px - t.downPx) <= kTapSlopPx)
            queue_.push_back({Ev::OtherTap, t.px, int(frame_ + 1 - t.downFrame) + 1});
    std::erase_if(touches_, [&](const Touch& t) { return t.id == finger; });
    if (primary) {
        fingerPrimary_ = false;
        handedToFinger_ = false;
        queue_.push_back({Ev::Release, {}});
    }
}

void Input::readInput(Runtime&) {
    // These flags describe one frame only, so they are cleared before the queue is read.
    pressed_ = repressed_ = released_ = back_ = false;
    otherTaps_.clear();
    ++frame_;
    for (const Queued& q : queue_) {
        switch (q.ev) {
            case Ev::Press:
                position_ = q.px;
                // A press while already held moves the pointer but is not a new press.
                if (!held_) held_ = pressed_ = true;
                break;
            case Ev::Repress:
                position_ = q.px;
                // A takeover counts as a press although the pointer is already held, so
                // dispatchPointer picks again. A release earlier in the same batch is dropped.
                held_ = pressed_ = repressed_ = true;
                released_ = false;
                break;
            case Ev::Move:
                position_ = q.px;
                break;
            case Ev::Release:
                // A press and release in one batch leave held_ false with both pressed_ and
                // released_ true.
                if (held_) {
                    held_ = false;
                    released_ = true;
                    captured_ = false;
                }
                break;
            case Ev::Back:
                // The taker is asked once for each queued back key, and a true answer hides that
                // one from backPressed().
                if (!backTaker_ || !backTaker_()) back_ = true;
                break;
            case Ev::Debug:
                debugView_ = !debugView_;
                break;
            case Ev::OtherTap:
                otherTaps_.push_back({q.px, q.frames});
                break;
        }
    }
    queue_.clear();
}

namespace {
void sendAll(const ObjectRef& target, const char* hook, void (Component::*fn)()) {
    SceneObject* o = target.get();
    for (std::size_t i = 0; o && i < o->components().size(); ++i) {
        Component* c = o->components()[i].get();
        if (c->isActiveAndEnabled()) guarded(*c, hook, [&] { (c->*fn)(); });
        // A hook may destroy the object or change its components, so the handle is resolved again
        // and the size reread before each step.
        o = target.get();
    }
}
}  // namespace

void Input::dispatchPointer(Runtime& rt) {
    if (pressed_) {
        // Cleared before picking, so a press that hits nothing has no object to drag or release.
        target_.reset();
        const PointerPick pick = pickAt(rt, position_, uiBlocker_);
        // A press UI took (a button) keeps its finger as a drag does.
        if (pick.uiTook) captured_ = true;
        if (pick.object) {
            target_ = ObjectRef(*pick.object);
            captured_ = true;
            sendAll(target_, "onPointerPress", &Component::onPointerPress);
        }
    } else if (held_ && target_) {
        sendAll(target_, "onPointerDrag", &Component::onPointerDrag);
    }
    // Not an else branch: a quick tap gets its press and release in the same frame.
    if (released_ && target_) {
        const ObjectRef t = target_;
        // Cleared before the hooks run, so pressedObject() is already null inside
        // onPointerRelease.
        target_.reset();
        sendAll(t, "onPointerRelease", &Component::onPointerRelease);
    }
}

PhysicsDebugView physicsDebugView(Runtime& rt) {
    // Looks the input up without Input::of, so asking for the view never adds one.
    const Input* in = rt.subsystem<Input>();
    if (!in || !in->debugViewOn()) return {};
    return physicsDebugView(rt, true, glm::vec2(in->worldPosition()));
}

}  // namespace platform
