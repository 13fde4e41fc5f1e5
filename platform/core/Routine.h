#pragma once
// Timed routines: C++20 coroutines that wait for game time, real time, one frame or a condition,
// resumed by the runtime between frames (never on another thread). A routine belongs to the
// component that started it and is destroyed with it.
//
//   platform::Routine Fan::spinUp() {
//       co_await platform::WaitSeconds{0.5f};
//       ...
//   }
//   startRoutine(spinUp());
#include <coroutine>
#include <cstdint>
#include <exception>
#include <functional>
#include <utility>

namespace platform {

using RoutineHandle = uint64_t;

enum class WaitKind { None, GameSeconds, RealSeconds, NextFrame, Condition };

class Routine {
  public:
    struct promise_type {
        WaitKind wait = WaitKind::None;
        double until = 0.0;  // game or real time, by `wait`
        std::function<bool()> condition;
        std::exception_ptr error;

        Routine get_return_object() {
            return Routine(std::coroutine_handle<promise_type>::from_promise(*this));
        }
        std::suspend_always initial_suspend() noexcept { return {}; }
        std::suspend_always final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception() { error = std::current_exception(); }
    };
    using Handle = std::coroutine_handle<promise_type>;

    Routine() = default;
    explicit Routine(Handle h) : h_(h) {}
    Routine(Routine&& o) noexcept : h_(std::exchange(o.h_, {})) {}
    Routine& operator=(Routine&& o) noexcept {
        if (this != &o) {
            if (h_) h_.destroy();
            h_ = std::exchange(o.h_, {});
        }
        return *this;
    }
    Routine(const Routine&) = delete;
    Routine& operator=(const Routine&) = delete;
    ~Routine() {
        if (h_) h_.destroy();
    }

    Handle release() { return std::exchange(h_, {}); }
    bool valid() const { return bool(h_); }

  private:
    Handle h_{};
};

// Time of the current runtime, for the awaitables below.
double routineGameTime();
double routineRealTime();

// Waits `seconds` of scaled game time (frozen while the time scale is 0). A wait of 0 or less
// resumes in the next frame.
struct WaitSeconds {
    float seconds;
    bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::Handle h) const noexcept {
        h.promise().wait = WaitKind::GameSeconds;
        h.promise().until = routineGameTime() + double(seconds);
    }
    void await_resume() const noexcept {}
};

// Waits `seconds` of real time, whatever the time scale.
struct WaitRealSeconds {
    float seconds;
    bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::Handle h) const noexcept {
        h.promise().wait = WaitKind::RealSeconds;
        h.promise().until = routineRealTime() + double(seconds);
    }
    void await_resume() const noexcept {}
};

// Resumes in the next frame.
struct NextFrame {
    bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::Handle h) const noexcept { h.promise().wait = WaitKind::NextFrame; }
    void await_resume() const noexcept {}
};

// Resumes in the first frame at which `condition` holds (checked once a frame).
struct WaitUntil {
    std::function<bool()> condition;
    bool await_ready() const { return condition && condition(); }
    void await_suspend(Routine::Handle h) {
        h.promise().wait = WaitKind::Condition;
        h.promise().condition = std::move(condition);
    }
    void await_resume() const noexcept {}
};

}  // namespace platform
