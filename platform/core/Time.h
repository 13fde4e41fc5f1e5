#pragma once
// Game time, real time and the device's local clock.
#include <cstdint>
#include <ctime>
#include <optional>
#include <string>

namespace platform {

struct ClockTime {
    int hour = 0, minute = 0, second = 0;
};

// The clock a run starts with unless told otherwise: ten past ten, hands spread apart.
inline constexpr ClockTime kFixedClock{10, 10, 0};

// "HH:MM" or "HH:MM:SS" (hours 0 to 23); nothing for anything else.
std::optional<ClockTime> parseClockTime(const std::string& text);

// Where the device's clock is read: seconds since the epoch, std::time by default. Tests put a
// fake here to play runs "started" at different times; nullptr restores the system's.
using SystemClockSource = std::time_t (*)();
void setSystemClockSource(SystemClockSource source);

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

    // The local clock. A set clock runs on from the set time with the frames' real time, so
    // the same frames show the same time on every run; it starts set to kFixedClock. Only the
    // window and the browser page switch to the device's clock.
    ClockTime localClock() const;
    void setLocalClock(ClockTime t);
    // The calendar in whole seconds since the epoch, for waits that must last across restarts:
    // the device's in a window and the browser page; a set clock counts from a fixed day at its
    // set time, so the same frames read the same seconds on every run.
    int64_t calendarSeconds() const;
    void useSystemClock() { clockSet_ = false; }
    bool usesSystemClock() const { return !clockSet_; }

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
    bool clockSet_ = true;
    int clockBaseSeconds_ = kFixedClock.hour * 3600 + kFixedClock.minute * 60 + kFixedClock.second;
    double clockBaseReal_ = 0.0;
};

}  // namespace platform
