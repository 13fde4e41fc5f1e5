#pragma once
// Delayed calls by operation name and routines, each owned by a component. The runtime owns one
// scheduler and runs it in the frame (see Runtime.h for where in the frame).
//
// Contract:
// - A delayed call names a registered operation of its component. It is due `delay` seconds of
//   game time after it was asked for (a negative delay counts as 0); repeating calls are due
//   again `interval` seconds after each due time. Calls due in the same frame run in order of
//   due time, then in the order they were asked for. A call asked for while the calls run waits
//   for the next frame's turn.
// - Routines run at once up to their first wait, as a call would; then once a frame, in start
//   order, when their wait is over (next frame, game seconds, real seconds, a condition). A
//   routine started while routines run waits a frame. A routine that throws is stopped with an
//   error line.
// - Both belong to their component: a removed component, or one whose object is destroyed,
//   loses its calls; a routine also stops when its object goes inactive. Stopping a routine
//   from inside itself takes effect when it next yields.
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/Routine.h"

namespace platform {

class Component;
class Runtime;

class Scheduler {
  public:
    explicit Scheduler(Runtime& rt);
    ~Scheduler();
    Scheduler(const Scheduler&) = delete;
    Scheduler& operator=(const Scheduler&) = delete;

    // --- delayed calls ----------------------------------------------------------------------
    void scheduleInvoke(Component& c, std::string_view op, float delay, float interval);
    void cancelInvoke(const Component& c, std::string_view op);  // "" cancels all of c's
    bool isInvoking(const Component& c, std::string_view op) const;
    // Runs the calls due by the runtime's game time now.
    void runInvokes();

    // --- routines ---------------------------------------------------------------------------
    // 0 when the routine is empty or its object is inactive (with an error line).
    RoutineHandle startRoutine(Component& c, Routine routine);
    void stopRoutine(RoutineHandle h);
    void stopRoutines(const Component& c);
    std::size_t routineCount() const;
    // Resumes the routines whose wait is over.
    void runRoutines();
    // Frees every routine at once (the runtime going away).
    void clear();

  private:
    struct Invoke;
    struct RoutineEntry;
    static void stop(RoutineEntry& r);

    Runtime& rt_;
    std::vector<std::unique_ptr<Invoke>> invokes_;
    std::vector<std::unique_ptr<RoutineEntry>> routines_;
    uint64_t nextInvokeId_ = 0;
    RoutineHandle nextRoutineId_ = 0;
};

}  // namespace platform
