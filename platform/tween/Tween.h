#pragma once
// Tweens: a property of a scene object (or any float) driven from its value at the start to a
// target over a duration.
//
//   tween::scaleY(panel, 0.8f, 1.0f).onComplete([] { ... });
//   tween::jump(item, Space::Local, spot, 50.0f, 1, 1.0f).ease(Ease::Linear);
//
// Rules:
// - A tween starts from the property's value when its delay has run out (or from `from(v)`).
// - It advances in the advance phase of the frame, in scaled game time unless `realTime()`;
//   time scale 0 freezes it. Tweens created by a completion callback start on the next frame.
// - Several tweens may drive the same property; each frame they apply in creation order, so
//   the newest wins while it runs.
// - A tween whose target object is destroyed (or whose scene unloads) stops without completing.
//   `tween::killAll(obj)` stops every tween of `obj` without completing.
// - Completion callbacks run in the advance phase; they may start and kill tweens freely. A
//   callback that throws is logged and its tween ends.
// - Settings (`ease`, `delay`, `loops`, `from`, `realTime`) count when made before the tween's
//   first advance, which is how the fluent calls right after creation are used.
#include <glm/glm.hpp>

#include <functional>
#include <memory>

#include "platform/core/SceneObject.h"
#include "platform/tween/Ease.h"

namespace platform {

enum class LoopKind { Restart, PingPong };
enum class Space { World, Local };

struct TweenState;

// A handle to a running tween. It goes empty (every call a no-op) when the tween ends.
class Tween {
  public:
    Tween() = default;
    explicit Tween(std::weak_ptr<TweenState> s) : state_(std::move(s)) {}

    Tween& ease(Ease e);
    Tween& delay(float seconds);
    // `cycles` runs in all (-1: endlessly, never completing). PingPong runs every second cycle
    // backwards, so an even count ends at the start value.
    Tween& loops(int cycles, LoopKind kind = LoopKind::Restart);
    // Start value instead of the property's current one (Euler degrees for rotations; for a
    // one-axis tween only x counts).
    Tween& from(float value);
    Tween& from(const glm::vec3& value);
    Tween& onComplete(std::function<void()> fn);
    Tween& realTime(bool real = true);
    // Links the tween to an object: it ends with it and `killAll(obj)` reaches it (value tweens).
    Tween& target(SceneObject& obj);
    // Stops the tween. With `complete` the property jumps to its final value and the completion
    // callback runs first.
    void kill(bool complete = false);

    bool isActive() const;
    // Linear progress 0..1 over all cycles (0 while delayed), -1 once ended.
    float progress() const;

  private:
    std::weak_ptr<TweenState> state_;
};

namespace tween {

Tween moveTo(SceneObject& obj, const glm::vec3& target, float duration);
Tween moveLocal(SceneObject& obj, const glm::vec3& target, float duration);
Tween moveLocalX(SceneObject& obj, float x, float duration);
Tween moveLocalY(SceneObject& obj, float y, float duration);
// Turns by the shortest way to the orientation given by Euler angles in degrees.
Tween rotateTo(SceneObject& obj, const glm::vec3& eulerDegrees, float duration);
Tween rotateLocal(SceneObject& obj, const glm::vec3& eulerDegrees, float duration);
// Local scale.
Tween scaleTo(SceneObject& obj, const glm::vec3& scale, float duration);
Tween scaleTo(SceneObject& obj, float uniform, float duration);
Tween scaleX(SceneObject& obj, float x, float duration);
Tween scaleY(SceneObject& obj, float y, float duration);
// Any float property owned by `obj` (an image's fill amount, a colour's alpha). The tween ends
// with `obj`; `get` and `set` must not outlive what they touch on their own, so capture a
// component through CompRef and test it, never as a raw pointer.
Tween floatTo(SceneObject& obj, std::function<float()> get, std::function<void(float)> set,
              float target, float duration);
inline Tween fill(SceneObject& obj, std::function<float()> get, std::function<void(float)> set,
                  float target, float duration) {
    return floatTo(obj, std::move(get), std::move(set), target, duration);
}
// Moves to `target` along `jumpCount` arcs, each rising `height` above the straight path
// (units of the space: local units for Space::Local).
Tween jump(SceneObject& obj, Space space, const glm::vec3& target, float height, int jumpCount,
           float duration);
// A plain value handed to `onUpdate` every frame; no target unless `.target(obj)`.
Tween value(float from, float to, float duration, std::function<void(float)> onUpdate);

// Stops every tween of `obj` without completing; returns how many.
int killAll(SceneObject& obj);
// Running (or delayed) tweens of `obj`.
int count(const SceneObject& obj);

}  // namespace tween

template <>
std::span<const std::pair<const char*, LoopKind>> enumNames<LoopKind>();

}  // namespace platform
