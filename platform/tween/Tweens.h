#pragma once
// The tween subsystem: owns every running tween and advances them in the advance phase (after
// delayed calls and routines). See Tween.h for the rules the game relies on.
#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "platform/core/Subsystem.h"
#include "platform/tween/Tween.h"

namespace platform {

enum class TweenKind {
    Position,
    LocalPosition,
    LocalX,
    LocalY,
    Rotation,
    LocalRotation,
    Scale,
    ScaleX,
    ScaleY,
    Float,
    Jump
};

struct TweenState {
    uint64_t id = 0;
    TweenKind kind = TweenKind::Float;
    ObjectRef target;
    bool hasTarget = false;  // a value tween without target lives until it ends
    float duration = 0.0f;
    float delay = 0.0f;
    Ease ease = kDefaultEase;
    int loops = 1;
    LoopKind loopKind = LoopKind::Restart;
    bool realTime = false;
    std::function<void()> onComplete;

    glm::vec3 start{0.0f}, end{0.0f};
    std::optional<glm::vec3> from;
    glm::quat startRot{1, 0, 0, 0}, endRot{1, 0, 0, 0};
    float jumpHeight = 0.0f;
    int jumpCount = 1;
    Space jumpSpace = Space::World;
    std::function<float()> get;
    std::function<void(float)> set;

    bool started = false;
    bool ended = false;
    double delayLeft = 0.0;
    double elapsed = 0.0;  // since the start, delay excluded
};

class Tweens : public Subsystem {
  public:
    // The runtime's tween subsystem, added on first use when the app did not add one.
    static Tweens& of(Runtime& rt);

    Tween add(std::shared_ptr<TweenState> state);
    int killAll(const SceneObject& obj);
    int count(const SceneObject& obj) const;
    std::size_t size() const;
    // Ends `s`; with `complete` it takes its final value and runs its callback first.
    void kill(TweenState& s, bool complete);

    void advance(Runtime& rt, float dt, float realDt) override;

  private:
    void step(TweenState& s, double dt);
    void finish(TweenState& s);
    bool targetGone(const TweenState& s) const;

    std::vector<std::shared_ptr<TweenState>> tweens_;
    uint64_t nextId_ = 0;
};

}  // namespace platform
