#pragma once
// Game time, real time and the device's local clock.
#include <cstdint>

namespace platform {

struct ClockTime {
    int hour = 0, minute = 0, second = 0;
};

class Time {
  public:
    // Seconds of scaled game time of this frame (the fixed step inside physics ticks).
    float deltaTime() const { return inPhysicsTick_ ? fixedDeltaTime_ : deltaTime_; }
    float unscaledDeltaTime() const { return unscaledDeltaTime_; }
    double time() const { return time_; }          // scaled game time since start
    double realTime() const { return realTime_; }  // real seconds since start
    float timeScale() const { return timeScale_; }
    void setTimeScale(float s) { timeScale_ = s < 0.0f ? 0.0f : s; }
    float fixedDeltaTime() const { return fixedDeltaTime_; }
    void setFixedDeltaTime(float dt) { fixedDeltaTime_ = dt > 0.0f ? dt : 0.02f; }
    // Longest frame the game advances by at once; longer real frames are clamped.
    float maxDeltaTime() const { return maxDeltaTime_; }
    uint64_t frameCount() const { return frameCount_; }
    bool inPhysicsTick() const { return inPhysicsTick_; }

    // The device's local clock. By default the system's; a set clock runs on from the set time
    // with real time (tests and scripts set it).
    ClockTime localClock() const;
    void setLocalClock(ClockTime t);
    void useSystemClock() { clockSet_ = false; }

  private:
    friend class Runtime;
    float deltaTime_ = 0.0f;
    float unscaledDeltaTime_ = 0.0f;
    double time_ = 0.0;
    double realTime_ = 0.0;
    float timeScale_ = 1.0f;
    float fixedDeltaTime_ = 0.02f;
    float maxDeltaTime_ = 1.0f / 3.0f;
    double physicsTime_ = 0.0;  // game time the physics ticks have reached
    uint64_t frameCount_ = 0;
    bool inPhysicsTick_ = false;
    bool clockSet_ = false;
    int clockBaseSeconds_ = 0;
    double clockBaseReal_ = 0.0;
};

}  // namespace platform
