/*
 * Plays keyframe clips on scene objects: play records the start and lists the component with the
 * subsystem, whose advance drives step until the clip ends or is stopped. step moves the head,
 * writes the pose through applyPose and then calls the passed events through fireEvents. Pose and
 * events can both run game code that stops, restarts or frees the component. For that reason step
 * holds a Ref to it and a copy of serial_, and gives up when either shows a change.
 */
#include "platform/anim/Animation.h"

#include <algorithm>
#include <cmath>

#include "platform/anim/Animations.h"
#include "platform/core/Registry.h"
#include "platform/core/Runtime.h"
#include "platform/core/Scene.h"

namespace platform {

namespace {

// Field values of clips name assets and objects as scene data does; objects resolve from the
// animated object's scene root.
class ClipReadContext final : public ReadContext {
  public:
    ClipReadContext(Runtime& rt, SceneObject& obj) : rt_(rt), obj_(obj) {}
    Assets& assets() override { return rt_.assets(); }
    // Assigns within the call, so nothing stays pending once a field is read. A missing scene or
    // path throws, which applyPose turns into a log line.
    void resolveObject(const std::string& path, std::function<void(SceneObject&)> assign) override {
        SceneObject* o = obj_.scene() ? obj_.scene()->findPath(path) : nullptr;
        if (!o) throw DataError("no object '" + path + "'");
        assign(*o);
    }

  private:
    Runtime& rt_;
    SceneObject& obj_;
};

constexpr double kMaxCyclesPerStep = 1000.0;  // a tiny looping clip after a long stall

}  // namespace

// Both checks come before any member changes, so a refused play leaves a running clip as it was.
// The first pose waits for the next step.
bool Animation::play(std::string_view name) {
    // Copied because the view may point into current_, as with play(currentClip()), and current_
    // is assigned below.
    const std::string clipName(name.empty() ? std::string_view(defaultClip) : name);
    const AnimClip* clip = clips.find(clipName);
    if (!clip) {
        log().error("Animation on '" + object().path() + "' has no clip '" + clipName + "'");
        return false;
    }
    if (!isActiveAndEnabled()) {
        log().error("Animation on '" + object().path() + "' cannot play '" + clipName +
                    "': it is inactive");
        return false;
    }
    current_ = clipName;
    playing_ = true;
    head_ = clipTime_ = 0.0;
    fresh_ = true;
    ++serial_;
    targets_.assign(clip->curves.size(), ObjectRef());
    if (!listed_) Animations::of(runtime()).add(*this);
    return true;
}

void Animation::stop() {
    playing_ = false;
    ++serial_;
}

void Animation::onEnable() {
    if (playAutomatically && !defaultClip.empty()) play();
}

void Animation::onDisable() {
    stop();
}

// The text is the key and stays in warned_ across plays, so a curve failing in every frame logs
// one line.
void Animation::warnOnce(const std::string& text) {
    if (warned_.insert(text).second) log().error(text);
}

// Caches found objects only: a missing path is searched again at the next step, so an object
// created later is picked up. A destroyed target is looked up afresh.
SceneObject* Animation::target(const AnimClip& clip, std::size_t i) {
    if (i >= targets_.size()) targets_.resize(clip.curves.size());
    if (SceneObject* o = targets_[i].get(); o && !o->isDestroyed()) return o;
    const std::string& path = clip.curves[i].path;
    SceneObject* o = path.empty() ? &object() : object().findChild(path);
    if (!o) {
        warnOnce("Animation on '" + object().path() + "': clip '" + clip.name +
                 "' has no object '" + path + "'");
        return nullptr;
    }
    targets_[i] = ObjectRef(o);
    return o;
}

void Animation::applyPose(const AnimClip& clip, float t) {
    for (std::size_t i = 0; i < clip.curves.size(); ++i) {
        const AnimCurve& c = clip.curves[i];
        SceneObject* o = target(clip, i);
        if (!o) continue;
        // The first key decides for the whole curve whether z was given. readCurve refuses an
        // empty key list, so front exists.
        const int dims = c.keys.front().dims;
        switch (c.property) {
            case AnimProperty::LocalPosition: {
                glm::vec3 v = sampleVector(c, t);
                if (dims < 3) v.z = o->localPosition().z;
                o->setLocalPosition(v);
                break;
            }
            case AnimProperty::LocalPositionX:
            case AnimProperty::LocalPositionY: {
                glm::vec3 p = o->localPosition();
                p[c.property == AnimProperty::LocalPositionX ? 0 : 1] = sampleVector(c, t).x;
                o->setLocalPosition(p);
                break;
            }
            case AnimProperty::LocalEuler:
                o->setLocalEuler(sampleVector(c, t));
                break;
            case AnimProperty::LocalScale: {
                glm::vec3 v = sampleVector(c, t);
                if (dims == 2) v.z = o->localScale().z;
                o->setLocalScale(v);
                break;
            }
            case AnimProperty::Active: {
                const bool on = sampleVector(c, t).x > 0.5f;
                // Changing activity runs hooks, so it is done on a real change and not in every
                // frame.
                if (o->activeSelf() != on) o->setActive(on);
                break;
            }
            case AnimProperty::Field: {
                Component* comp = o->getComponentByKind(c.component);
                const FieldDesc* f =
                    comp && comp->kind() ? comp->kind()->fields.find(c.field) : nullptr;
                if (!f) {
                    warnOnce("Animation on '" + object().path() + "': '" + o->path() + "' has no " +
                             c.component + "." + c.field);
                    break;
                }
                ClipReadContext ctx(runtime(), *o);
                try {
                    // The sampled value is read the way scene data is, with names resolved through
                    // ctx. A refused value is logged and the remaining curves still apply.
                    f->read(comp, sampleJson(c, t, f->typeName == "integer"), ctx);
                } catch (const std::exception& e) {
                    warnOnce("Animation on '" + object().path() + "': " + c.component + "." +
                             c.field + ": " + e.what());
                }
                break;
            }
        }
    }
}

// False tells the caller to stop firing because the playback changed or the object went. An
// operation that no component has is a warning and returns true.
bool Animation::fire(const AnimEvent& e, uint64_t serial) {
    Runtime& rt = runtime();
    // An operation may add or free components, or free this object outright.
    const Ref<Animation> self(this);
    // Collected first as references that can turn null, since an operation may change the
    // component list while this loop runs.
    std::vector<Ref<Component>> comps;
    for (const auto& c : object().components())
        if (!c->isRemoved()) comps.emplace_back(c.get());
    bool found = false;
    for (const auto& ref : comps) {
        Component* c = ref.get();
        if (!c || c->isRemoved()) continue;
        const ComponentKind* k = c->kind() ? c->kind() : rt.registry().findByType(typeid(*c));
        if (!k || !k->findOp(e.op)) continue;
        found = true;
        rt.registry().call(*c, e.op, OpArg{e.arg, {}});
        // The event played or stopped a clip, or destroyed this object.
        if (!self || serial_ != serial || object().isDestroyed()) return false;
    }
    if (!found)
        warnOnce("Animation event '" + e.op + "' of clip '" + current_ + "' on '" +
                 object().path() + "': no component has this operation");
    return true;
}

// Splits the head's move into clip cycles and fires the part in each. For a Loop of length 1, a
// step from 0.9 to 2.3 gives (0.9, 1], (0, 1] and (0, 0.3].
bool Animation::fireEvents(const AnimClip& clip, double from, double to, bool atStart,
                           uint64_t serial) {
    if (clip.events.empty()) return true;
    const double len = clip.length;
    auto fireRange = [&](double a, double b, bool backward) {
        // Forward: times in (a, b]; backward (clip time running down): times in [a, b).
        if (!backward) {
            for (const auto& e : clip.events) {
                // The open lower end keeps an event on the border of two steps from firing twice;
                // atStart admits time 0 in the first step.
                const bool in =
                    (e.time > a || (atStart && a <= 0.0 && e.time == 0.0f)) && e.time <= b;
                if (in && !fire(e, serial)) return false;
            }
        } else {
            for (auto it = clip.events.rbegin(); it != clip.events.rend(); ++it)
                if (it->time >= a && it->time < b && !fire(*it, serial)) return false;
        }
        return true;
    };
    if (clip.wrap == WrapMode::Once || len <= 0.0) return fireRange(from, std::min(to, len), false);
    // A very long step keeps its latest cycles: with length 0.25, going from 0 to 500 ends in
    // cycle 2000, so the loop begins at 1000 and earlier events are dropped.
    const double first = std::max(std::floor(from / len), std::floor(to / len) - kMaxCyclesPerStep);
    for (double k = first; k <= std::floor(to / len); k += 1.0) {
        const double a = std::max(from - k * len, 0.0), b = std::min(to - k * len, len);
        // Empty parts are skipped, except in a first step that does not move (speed 0), which
        // still owes the events at time 0.
        if (b <= a && !(atStart && k == 0.0)) continue;
        const bool backward = clip.wrap == WrapMode::PingPong && std::fmod(k, 2.0) == 1.0;
        // A backward part is mirrored: with length 1, head 1.2 to 1.5 is clip time 0.8 down to
        // 0.5, fired as [0.5, 0.8).
        const bool ok = backward ? fireRange(len - b, len - a, true) : fireRange(a, b, false);
        if (!ok) return false;
    }
    return true;
}

void Animation::step(double dt) {
    if (!playing_) return;
    const AnimClip* clip = clips.find(current_);
    if (!clip) {
        playing_ = false;
        return;
    }
    const uint64_t serial = serial_;
    // Cleared before hooks and events run, so that a play made by one of them can set it again for
    // its own first step.
    const bool fresh = std::exchange(fresh_, false);
    const double len = clip->length;
    const double from = head_;
    head_ += dt * std::max(0.0f, speed);
    bool ended = false;
    if (clip->wrap == WrapMode::Once || len <= 0.0) {
        // A clip of length 0 has no cycles to divide by, so it ends in its first step whatever its
        // wrap mode.
        ended = head_ >= len;
        clipTime_ = std::min(head_, len);
    } else {
        // Odd PingPong cycles run backward: length 2 and head 2.5 give cycle 1 with 0.5 done, so
        // clip time 1.5.
        const double cycle = std::floor(head_ / len);
        const double f = head_ - cycle * len;
        const bool back = clip->wrap == WrapMode::PingPong && std::fmod(cycle, 2.0) == 1.0;
        clipTime_ = back ? len - f : f;
    }
    const Ref<Animation> self(this);
    applyPose(*clip, float(clipTime_));  // activity changes run hooks, which may stop or free us
    if (!self || serial_ != serial) return;
    if (!fireEvents(*clip, from, head_, fresh, serial)) return;
    // Left until after the events, so operations called at the clip's end still find isPlaying()
    // true.
    if (ended) playing_ = false;
}

// ---- subsystem -------------------------------------------------------------------------------

Animations& Animations::of(Runtime& rt) {
    if (auto* a = rt.subsystem<Animations>()) return *a;
    return *rt.addSubsystem(std::make_unique<Animations>());
}

void Animations::add(Animation& a) {
    if (a.listed_) return;
    a.listed_ = true;
    animations_.emplace_back(&a);
}

void Animations::advance(Runtime&, float dt, float) {
    const std::size_t n = animations_.size();  // those added by events start next frame
    // Uses an index because a play inside step can append to animations_ and move its storage.
    for (std::size_t i = 0; i < n; ++i) {
        Animation* a = animations_[i].get();
        if (!a || !a->playing_ || !a->isActiveAndEnabled() || !(dt > 0.0f)) continue;
        a->step(dt);
    }
    // Removal waits until the loop is over so that its indexes hold. Clearing listed_ lets a later
    // play add the component again.
    std::erase_if(animations_, [](const Ref<Animation>& r) {
        Animation* a = r.get();
        if (a && a->playing_) return false;
        if (a) a->listed_ = false;
        return true;
    });
}

void registerAnimKinds(ComponentRegistry& registry) {
    // Clip events find operations by these names, so a clip can stop or replace itself with "Stop"
    // or "PlayClip"; fire then sees serial_ changed and drops the remaining events.
    registry.add<Animation>("Animation", [](KindBuilder<Animation>& k) {
        k.field("clips", &Animation::clips);
        k.field("defaultClip", &Animation::defaultClip);
        k.field("playAutomatically", &Animation::playAutomatically);
        k.field("speed", &Animation::speed);
        k.op("Play", &Animation::Play);
        k.op("Stop", &Animation::Stop);
        k.op("PlayClip", &Animation::PlayClip);
    });
}

}  // namespace platform
