#pragma once
// Plays the named clips of its `clips` field on its object (see AnimationClip.h), one at a time,
// in scaled game time times `speed`. Clips advance in the advance phase, after tweens: the pose
// is applied first, then the events the play head crossed, in time order. An event calls the
// named operation on every component of the animated object that has it.
//
// `play` always starts the clip from its beginning. A Once clip ends on its last pose; a stop
// leaves the pose where it is. Disabling the component stops it; enabling it plays
// `defaultClip` when `playAutomatically` is set.
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "platform/anim/AnimationClip.h"
#include "platform/core/Component.h"
#include "platform/core/SceneObject.h"

namespace platform {

class Animation : public Component {
  public:
    AnimationClips clips;
    std::string defaultClip;
    bool playAutomatically = true;
    float speed = 1.0f;  // below 0 counts as 0

    // Plays the named clip (`defaultClip` when empty); false with an error line when there is
    // no such clip or the component is not active and enabled.
    bool play(std::string_view name = "");
    void stop();
    bool isPlaying() const { return playing_; }
    bool isPlaying(std::string_view name) const { return playing_ && current_ == name; }
    // The clip playing or played last ("" before the first play).
    const std::string& currentClip() const { return current_; }
    // Seconds into the current clip (within its length).
    float time() const { return float(clipTime_); }

    void Play() { play(); }
    void Stop() { stop(); }
    void PlayClip(std::string name) { play(name); }

    void onEnable() override;
    void onDisable() override;

    // Moves the play head by `dt` seconds of game time (the animation subsystem calls it).
    void step(double dt);

  private:
    friend class Animations;
    void applyPose(const AnimClip& clip, float t);
    SceneObject* target(const AnimClip& clip, std::size_t curve);
    bool fireEvents(const AnimClip& clip, double from, double to, bool atStart, uint64_t serial);
    bool fire(const AnimEvent& e, uint64_t serial);
    void warnOnce(const std::string& text);

    std::string current_;
    bool playing_ = false;
    double head_ = 0.0;               // seconds since play, wrap modes not applied
    double clipTime_ = 0.0;           // within the clip
    uint64_t serial_ = 0;             // bumped on every play and stop
    bool fresh_ = false;              // no step since the play: events at time 0 are due
    std::vector<ObjectRef> targets_;  // per curve of the current clip
    std::set<std::string> warned_;
    bool listed_ = false;  // known to the animation subsystem
};

}  // namespace platform
