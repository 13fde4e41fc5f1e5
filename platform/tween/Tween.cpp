/*
 * Builds the state of each tween and gives the fluent handle that adjusts it. The tween functions
 * fill a TweenState with its kind, target and end value, then hand it to the runtime's Tweens,
 * which owns it and does the moving. The handle holds just a weak reference, so every call locks
 * it first and does nothing once the state is gone. Settings come after the state is already in
 * the list and must reach it before its first step where they affect the start.
 */
#include "platform/tween/Tween.h"

#include <algorithm>

#include "platform/core/Runtime.h"
#include "platform/tween/Tweens.h"

namespace platform {

template <>
std::span<const std::pair<const char*, LoopKind>> enumNames<LoopKind>() {
    // Static because the returned span points into it.
    static const std::pair<const char*, LoopKind> names[] = {
        {"Restart", LoopKind::Restart},
        {"PingPong", LoopKind::PingPong},
    };
    return names;
}

namespace {

// Settings apply only before the first advance; later they would jump the property.
TweenState* unstarted(const std::weak_ptr<TweenState>& w) {
    // The lock is released on return, so the raw pointer relies on the tween list still owning the
    // state.
    auto s = w.lock();
    return s && !s->ended && !s->started ? s.get() : nullptr;
}

}  // namespace

Tween& Tween::ease(Ease e) {
    // Not held back after the start, since each step reads the curve anew; a change in mid-run can
    // make the property jump.
    if (auto s = state_.lock()) s->ease = e;
    return *this;
}

Tween& Tween::delay(float seconds) {
    if (auto* s = unstarted(state_)) {
        s->delay = std::max(0.0f, seconds);
        s->delayLeft = s->delay;
    }
    return *this;
}

Tween& Tween::loops(int cycles, LoopKind kind) {
    if (auto s = state_.lock()) {
        // Any negative count means endless, and 0 becomes a single cycle.
        s->loops = cycles < 0 ? -1 : std::max(1, cycles);
        s->loopKind = kind;
    }
    return *this;
}

Tween& Tween::from(float value) {
    // Fills x alone, so on a whole-vector tween from(2) starts at (2, 0, 0), not at 2 on every
    // axis.
    return from(glm::vec3(value, 0.0f, 0.0f));
}

Tween& Tween::from(const glm::vec3& value) {
    if (auto* s = unstarted(state_)) s->from = value;
    return *this;
}

Tween& Tween::onComplete(std::function<void()> fn) {
    if (auto s = state_.lock(); s && !s->ended) s->onComplete = std::move(fn);
    return *this;
}

Tween& Tween::realTime(bool real) {
    if (auto s = state_.lock()) s->realTime = real;
    return *this;
}

Tween& Tween::target(SceneObject& obj) {
    // Value tweens only: for the other kinds the target is the very object being moved, and the
    // start and end values belong to it.
    if (auto s = state_.lock(); s && !s->ended && s->kind == TweenKind::Float) {
        s->target = ObjectRef(obj);
        s->hasTarget = true;
    }
    return *this;
}

void Tween::kill(bool complete) {
    auto s = state_.lock();
    if (!s || s->ended) return;
    // Without a runtime the final value and the callback are skipped even when `complete` is set.
    if (Runtime* rt = Runtime::current())
        Tweens::of(*rt).kill(*s, complete);
    else
        s->ended = true;
}

bool Tween::isActive() const {
    auto s = state_.lock();
    return s && !s->ended;
}

float Tween::progress() const {
    auto s = state_.lock();
    if (!s || s->ended) return -1.0f;
    // An endless tween has no total to measure against, and a zero duration would divide by zero;
    // both report 0.
    if (s->loops < 0 || s->duration <= 0.0f) return 0.0f;
    // Three cycles of 2 s with 3 s elapsed give 3 / 6 = 0.5. Ping-pong cycles count forward too,
    // and the cap hides a last step that overshoots.
    return float(std::min(1.0, s->elapsed / (double(s->duration) * s->loops)));
}

namespace tween {

namespace {

std::shared_ptr<TweenState> make(TweenKind kind, SceneObject* obj, float duration) {
    auto s = std::make_shared<TweenState>();
    s->kind = kind;
    if (obj) {
        s->target = ObjectRef(obj);
        s->hasTarget = true;
    }
    s->duration = std::max(0.0f, duration);
    return s;
}

Tween start(std::shared_ptr<TweenState> s) {
    Runtime* rt = Runtime::current();
    // With no runtime the state is dropped here and the caller gets an empty handle, on which
    // chained settings are harmless.
    if (!rt) return Tween();
    return Tweens::of(*rt).add(std::move(s));
}

Tween vectorTween(TweenKind kind, SceneObject& obj, const glm::vec3& target, float duration) {
    auto s = make(kind, &obj, duration);
    s->end = target;
    return start(std::move(s));
}

Tween rotationTween(TweenKind kind, SceneObject& obj, const glm::vec3& euler, float duration) {
    auto s = make(kind, &obj, duration);
    // Converted once to a quaternion, so turns beyond a full circle are lost: 370 degrees ends
    // like 10.
    s->endRot = glm::quat(glm::radians(euler));
    return start(std::move(s));
}

// One-axis tweens keep their number in x whatever axis they drive; the kind decides where it is
// written.
Tween axisTween(TweenKind kind, SceneObject& obj, float target, float duration) {
    return vectorTween(kind, obj, glm::vec3(target, 0.0f, 0.0f), duration);
}

}  // namespace

Tween moveTo(SceneObject& obj, const glm::vec3& target, float duration) {
    return vectorTween(TweenKind::Position, obj, target, duration);
}
Tween moveLocal(SceneObject& obj, const glm::vec3& target, float duration) {
    return vectorTween(TweenKind::LocalPosition, obj, target, duration);
}
Tween moveLocalX(SceneObject& obj, float x, float duration) {
    return axisTween(TweenKind::LocalX, obj, x, duration);
}
Tween moveLocalY(SceneObject& obj, float y, float duration) {
    return axisTween(TweenKind::LocalY, obj, y, duration);
}
Tween rotateTo(SceneObject& obj, const glm::vec3& eulerDegrees, float duration) {
    return rotationTween(TweenKind::Rotation, obj, eulerDegrees, duration);
}
Tween rotateLocal(SceneObject& obj, const glm::vec3& eulerDegrees, float duration) {
    return rotationTween(TweenKind::LocalRotation, obj, eulerDegrees, duration);
}
Tween scaleTo(SceneObject& obj, const glm::vec3& scale, float duration) {
    return vectorTween(TweenKind::Scale, obj, scale, duration);
}
Tween scaleTo(SceneObject& obj, float uniform, float duration) {
    return scaleTo(obj, glm::vec3(uniform), duration);
}
Tween scaleX(SceneObject& obj, float x, float duration) {
    return axisTween(TweenKind::ScaleX, obj, x, duration);
}
Tween scaleY(SceneObject& obj, float y, float duration) {
    return axisTween(TweenKind::ScaleY, obj, y, duration);
}

Tween floatTo(SceneObject& obj, std::function<float()> get, std::function<void(float)> set,
              float target, float duration) {
    auto s = make(TweenKind::Float, &obj, duration);
    s->get = std::move(get);
    s->set = std::move(set);
    s->end.x = target;
    return start(std::move(s));
}

Tween jump(SceneObject& obj, Space space, const glm::vec3& target, float height, int jumpCount,
           float duration) {
    auto s = make(TweenKind::Jump, &obj, duration);
    s->end = target;
    s->jumpSpace = space;
    s->jumpHeight = height;
    // At least one arc, so a count of 0 or less still jumps once.
    s->jumpCount = std::max(1, jumpCount);
    return start(std::move(s));
}

Tween value(float from, float to, float duration, std::function<void(float)> onUpdate) {
    auto s = make(TweenKind::Float, nullptr, duration);
    // An explicit start stands in for a getter, which this tween does not have.
    s->from = glm::vec3(from, 0.0f, 0.0f);
    s->set = std::move(onUpdate);
    s->end.x = to;
    return start(std::move(s));
}

int killAll(SceneObject& obj) {
    Runtime* rt = Runtime::current();
    return rt ? Tweens::of(*rt).killAll(obj) : 0;
}

int count(const SceneObject& obj) {
    Runtime* rt = Runtime::current();
    return rt ? Tweens::of(*rt).count(obj) : 0;
}

}  // namespace tween

}  // namespace platform
