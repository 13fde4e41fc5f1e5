/*
 * Owns the running tweens and moves them on once per advance. Each step uses up the delay,
 * captures the start value on the first real step, then turns elapsed time into eased progress and
 * writes the property, or finishes and runs the callback. Ending a tween just marks it; the list
 * is swept after the loop in advance, so callbacks may add and kill while it runs. Property access
 * and callbacks go through one guard that logs an exception and ends that tween alone.
 */
#include "platform/tween/Tweens.h"

#include <cmath>
#include <exception>
#include <string>

#include "platform/core/Runtime.h"

namespace platform {

namespace {

constexpr double kTimeEpsilon = 1e-6;  // float frame steps summed in double land a hair short

// Fixes the start value, taking an explicit one over the property's current one. One-axis and
// float kinds keep it in x, even for y properties, to match how the end is stored.
void begin(TweenState& s, SceneObject* o) {
    const auto& f = s.from;
    switch (s.kind) {
        case TweenKind::Position:
            s.start = f.value_or(o->position());
            break;
        case TweenKind::LocalPosition:
            s.start = f.value_or(o->localPosition());
            break;
        case TweenKind::LocalX:
            s.start.x = f ? f->x : o->localPosition().x;
            break;
        case TweenKind::LocalY:
            s.start.x = f ? f->x : o->localPosition().y;
            break;
        case TweenKind::Rotation:
            s.startRot = f ? glm::quat(glm::radians(*f)) : o->rotation();
            break;
        case TweenKind::LocalRotation:
            s.startRot = f ? glm::quat(glm::radians(*f)) : o->localRotation();
            break;
        case TweenKind::Scale:
            s.start = f.value_or(o->localScale());
            break;
        case TweenKind::ScaleX:
            s.start.x = f ? f->x : o->localScale().x;
            break;
        case TweenKind::ScaleY:
            s.start.x = f ? f->x : o->localScale().y;
            break;
        case TweenKind::Float:
            // Without a getter or an explicit start, a float tween begins at 0.
            s.start.x = f ? f->x : (s.get ? s.get() : 0.0f);
            break;
        case TweenKind::Jump:
            s.start = f.value_or(s.jumpSpace == Space::World ? o->position() : o->localPosition());
            break;
    }
}

// Puts the property at eased progress p (0 start, 1 end; Back and Elastic leave 0..1).
void apply(TweenState& s, SceneObject* o, float p) {
    const float x = s.start.x + (s.end.x - s.start.x) * p;
    switch (s.kind) {
        case TweenKind::Position:
            o->setPosition(glm::mix(s.start, s.end, p));
            break;
        case TweenKind::LocalPosition:
            o->setLocalPosition(glm::mix(s.start, s.end, p));
            break;
        case TweenKind::LocalX:
        case TweenKind::LocalY: {
            // The vector is read afresh and one component replaced, so an x and a y tween can run
            // on the same object without undoing each other.
            glm::vec3 lp = o->localPosition();
            lp[s.kind == TweenKind::LocalX ? 0 : 1] = x;
            o->setLocalPosition(lp);
            break;
        }
        case TweenKind::Rotation:
            o->setRotation(glm::slerp(s.startRot, s.endRot, p));
            break;
        case TweenKind::LocalRotation:
            o->setLocalRotation(glm::slerp(s.startRot, s.endRot, p));
            break;
        case TweenKind::Scale:
            o->setLocalScale(glm::mix(s.start, s.end, p));
            break;
        case TweenKind::ScaleX:
        case TweenKind::ScaleY: {
            glm::vec3 sc = o->localScale();
            sc[s.kind == TweenKind::ScaleX ? 0 : 1] = x;
            o->setLocalScale(sc);
            break;
        }
        case TweenKind::Float:
            if (s.set) s.set(x);
            break;
        case TweenKind::Jump: {
            glm::vec3 pos = glm::mix(s.start, s.end, p);
            // Each of the jumps is a parabola over its share of the path, peaking at `height`.
            const float along = std::clamp(p, 0.0f, 1.0f) * float(std::max(1, s.jumpCount));
            // The fraction is the place within the current arc. With 2 jumps of height 50, p =
            // 0.25 gives along 0.5 and a rise of 50 * 4 * 0.5 * 0.5 = 50, the peak; p = 0.5 gives
            // fraction 0, a landing halfway.
            float frac = along - std::floor(along);
            if (p >= 1.0f) frac = 0.0f;
            pos.y += s.jumpHeight * 4.0f * frac * (1.0f - frac);
            if (s.jumpSpace == Space::World)
                o->setPosition(pos);
            else
                o->setLocalPosition(pos);
            break;
        }
    }
}

// Linear progress of the last cycle's end: an even count of ping-pong cycles ends at the start.
float finalProgress(const TweenState& s) {
    // Two ping-pong cycles end at 0, three at 1. An endless tween completed by a kill ends at 1.
    return (s.loopKind == LoopKind::PingPong && s.loops > 0 && s.loops % 2 == 0) ? 0.0f : 1.0f;
}

void reportTweenError(const TweenState& s, const char* what) {
    std::string where;
    if (SceneObject* o = s.target.get()) where = " on '" + o->path() + "'";
    log().error(std::string("Exception in tween") + where + ": " + what);
}

// Returns false after a throw, with the tween already marked as ended, so callers must stop
// working on it.
template <typename F>
bool guardedTween(TweenState& s, F&& fn) {
    try {
        fn();
        return true;
    } catch (const std::exception& e) {
        reportTweenError(s, e.what());
    } catch (...) {
        reportTweenError(s, "unknown exception");
    }
    s.ended = true;
    return false;
}

}  // namespace

Tweens& Tweens::of(Runtime& rt) {
    // The subsystem is created at first use, so no setup call is needed before starting a tween.
    if (auto* t = rt.subsystem<Tweens>()) return *t;
    return *rt.addSubsystem(std::make_unique<Tweens>());
}

Tween Tweens::add(std::shared_ptr<TweenState> state) {
    state->id = ++nextId_;
    std::weak_ptr<TweenState> weak = state;
    tweens_.push_back(std::move(state));
    return Tween(std::move(weak));
}

bool Tweens::targetGone(const TweenState& s) const {
    // A tween never linked to an object cannot lose its target and runs until it finishes or is
    // killed.
    if (!s.hasTarget) return false;
    SceneObject* o = s.target.get();
    return !o || o->isDestroyed();
}

int Tweens::killAll(const SceneObject& obj) {
    int n = 0;
    for (auto& s : tweens_)
        if (!s->ended && s->hasTarget && s->target.get() == &obj) {
            // Marked, not erased: this may be called from a callback while advance is walking the
            // list by index.
            s->ended = true;
            ++n;
        }
    return n;
}

int Tweens::count(const SceneObject& obj) const {
    int n = 0;
    for (const auto& s : tweens_)
        if (!s->ended && s->hasTarget && s->target.get() == &obj) ++n;
    return n;
}

std::size_t Tweens::size() const {
    std::size_t n = 0;
    for (const auto& s : tweens_)
        if (!s->ended) ++n;
    return n;
}

void Tweens::finish(TweenState& s) {
    // Null for a value tween without a target; apply does not use the object for that kind.
    SceneObject* o = s.target.get();
    if (!guardedTween(s, [&] { apply(s, o, applyEase(s.ease, finalProgress(s))); })) return;
    // Marked before the callback runs, so a kill of this same tween from inside it returns at
    // once. Moving the callback out keeps it from running twice.
    s.ended = true;
    if (auto cb = std::move(s.onComplete)) guardedTween(s, cb);
}

void Tweens::kill(TweenState& s, bool complete) {
    if (s.ended) return;
    if (!complete || targetGone(s)) {
        s.ended = true;
        return;
    }
    // A tween killed while still delayed has no start value yet, and the final write needs one: an
    // even ping-pong count ends exactly there.
    if (!s.started) {
        s.started = true;
        if (!guardedTween(s, [&] { begin(s, s.target.get()); })) return;
    }
    finish(s);
}

void Tweens::step(TweenState& s, double dt) {
    if (s.delayLeft > 0.0) {
        if (dt + kTimeEpsilon < s.delayLeft) {
            s.delayLeft -= dt;
            return;
        }
        // Time beyond the delay is not lost: 0.1 s left and a step of 0.25 s put 0.15 s into the
        // tween.
        dt = std::max(0.0, dt - s.delayLeft);
        s.delayLeft = 0.0;
    }
    SceneObject* o = s.target.get();
    if (!s.started) {
        // Set before the start is read, so a getter that calls from() or delay() on its own tween
        // changes nothing.
        s.started = true;
        if (!guardedTween(s, [&] {
                begin(s, o);
                // An explicit start is written first, so a setter receives it before the first
                // eased value of the same step.
                if (s.from) apply(s, o, 0.0f);
            }))
            return;
    }
    s.elapsed += dt;
    const double d = s.duration;
    // The margin lets steps that sum to just under the total finish in this frame instead of one
    // later. A finite tween of zero length meets the test on its first step.
    if (s.loops > 0 && s.elapsed + kTimeEpsilon >= d * s.loops) {
        finish(s);
        return;
    }
    if (d <= 0.0) {  // an endless zero-length tween just holds its end
        guardedTween(s, [&] { apply(s, o, 1.0f); });
        return;
    }
    // With d = 1 and 1.25 elapsed, the cycle is 1 and t is 0.25; ping-pong runs odd cycles
    // backwards, giving 0.75. Elapsed time is kept whole, so no remainder is lost between cycles.
    const double cycles = s.elapsed / d;
    const auto cycle = int64_t(std::floor(cycles));
    float t = float(cycles - double(cycle));
    if (s.loopKind == LoopKind::PingPong && cycle % 2 == 1) t = 1.0f - t;
    guardedTween(s, [&] { apply(s, o, applyEase(s.ease, t)); });
}

void Tweens::advance(Runtime&, float dt, float realDt) {
    // Tweens added by callbacks below wait for the next frame.
    const std::size_t n = tweens_.size();
    for (std::size_t i = 0; i < n; ++i) {
        // Holds its own reference, because a callback that adds a tween may reallocate the list
        // during the step.
        std::shared_ptr<TweenState> s = tweens_[i];
        if (s->ended) continue;
        if (targetGone(*s)) {
            s->ended = true;
            continue;
        }
        const float step = s->realTime ? realDt : dt;
        // Nothing happens on a zero step, so a new tween neither uses up its delay nor captures
        // its start while frozen.
        if (!(step > 0.0f)) continue;  // time scale 0 freezes game-time tweens
        this->step(*s, step);
    }
    // The one place entries leave the list, after the loop, so the indices above stay valid;
    // handles to the erased tweens go empty once no one else holds the state.
    std::erase_if(tweens_, [](const auto& s) { return s->ended; });
}

}  // namespace platform
