/*
 * Runs delayed operations, called by name, and coroutines on behalf of components. Both kinds sit
 * in lists of separately allocated entries, and runInvokes and runRoutines each make one pass over
 * theirs, resuming or calling what is due by the runtime's clocks. The code they run may schedule,
 * cancel or stop other entries, so during a pass entries are only flagged, and the lists are
 * pruned at its end. The scheduler owns the coroutine frames and destroys them by hand.
 */
#include "platform/core/Scheduler.h"

#include <algorithm>

#include "platform/core/Component.h"
#include "platform/core/Guard.h"
#include "platform/core/Runtime.h"

namespace platform {

struct Scheduler::Invoke {
    uint64_t id;
    Ref<Component> target;
    // Only compared, never dereferenced, as the component may be gone; `target` is the way to
    // reach it.
    const Component* raw;
    std::string op;
    double due;
    float interval;  // < 0: once
    bool cancelled = false;
};

struct Scheduler::RoutineEntry {
    RoutineHandle id;
    Ref<Component> owner;
    const Component* raw;
    Routine::Handle h;
    // True while the coroutine executes; its frame must not be destroyed then, only when
    // suspended.
    bool running = false;
    bool stopped = false;
};

void Scheduler::scheduleInvoke(Component& c, std::string_view op, float delay, float interval) {
    auto inv = std::make_unique<Invoke>();
    inv->id = ++nextInvokeId_;
    inv->target = Ref<Component>(&c);
    inv->raw = &c;
    inv->op = std::string(op);
    // A negative delay counts as zero.
    inv->due = rt_.time().time() + std::max(0.0f, delay);
    inv->interval = interval;
    invokes_.push_back(std::move(inv));
}

void Scheduler::cancelInvoke(const Component& c, std::string_view op) {
    // Flagged, not erased, because runInvokes may be holding pointers to the entries. An empty
    // `op` cancels every call of the component.
    for (auto& inv : invokes_)
        if (inv->raw == &c && (op.empty() || inv->op == op)) inv->cancelled = true;
}

bool Scheduler::isInvoking(const Component& c, std::string_view op) const {
    return std::any_of(invokes_.begin(), invokes_.end(), [&](const auto& inv) {
        // The reference is checked as well as the address, since a new component may occupy the
        // memory of a deleted one.
        return !inv->cancelled && inv->raw == &c && inv->target.get() == &c &&
               (op.empty() || inv->op == op);
    });
}

void Scheduler::runInvokes() {
    if (invokes_.empty()) return;
    // Due calls run in order of due time, then of scheduling.
    std::vector<Invoke*> due;
    for (auto& inv : invokes_)
        if (!inv->cancelled && inv->due <= rt_.time().time() + 1e-9) due.push_back(inv.get());
    std::stable_sort(due.begin(), due.end(), [](const Invoke* a, const Invoke* b) {
        return a->due != b->due ? a->due < b->due : a->id < b->id;
    });
    for (Invoke* inv : due) {
        // An operation run earlier in this pass may have cancelled this one.
        if (inv->cancelled) continue;
        Component* c = inv->target.get();
        if (!c || c->isRemoved() || c->object().isDestroyed()) {
            inv->cancelled = true;
            continue;
        }
        // Counting from the due time avoids drift: due 1.0 with interval 0.5 and run at 1.2, the
        // next is 1.5, not 1.7. After a long frame it still runs once per pass. An interval of 0
        // means once, like a negative one.
        if (inv->interval > 0.0f) {
            inv->due += inv->interval;
        } else {
            // Set before the call, so that the operation no longer sees itself as pending and can
            // schedule itself anew.
            inv->cancelled = true;
        }
        rt_.registry().call(*c, inv->op);
    }
    std::erase_if(invokes_, [](const auto& inv) { return inv->cancelled || !inv->target; });
}

RoutineHandle Scheduler::startRoutine(Component& c, Routine routine) {
    // 0 stands for a routine that was not started; one that finishes in its first run still
    // returns its own id.
    if (!routine.valid()) return 0;
    if (!c.object().activeInHierarchy() || c.isRemoved()) {
        rt_.log().error("Routine not started: '" + c.object().path() + "' is inactive");
        return 0;
    }
    auto e = std::make_unique<RoutineEntry>();
    e->id = ++nextRoutineId_;
    e->owner = Ref<Component>(&c);
    e->raw = &c;
    e->h = routine.release();
    RoutineEntry* raw = e.get();
    routines_.push_back(std::move(e));
    // Runs at once up to its first wait, as a call would.
    raw->running = true;
    raw->h.resume();
    raw->running = false;
    if (raw->h.promise().error) {
        try {
            std::rethrow_exception(raw->h.promise().error);
        } catch (const std::exception& ex) {
            reportHookException(c, "routine", ex.what());
        } catch (...) {
            reportHookException(c, "routine", "unknown exception");
        }
        raw->stopped = true;
    }
    if (raw->h.done()) raw->stopped = true;
    // Copied now, because the erase below frees the entry.
    const RoutineHandle id = raw->id;
    // During a frame or a walk the entry stays for runRoutines to remove, as erasing here could
    // shift the list under a running loop.
    if (raw->stopped && !rt_.walking() && !rt_.inFrame()) {
        raw->h.destroy();
        raw->h = {};
        std::erase_if(routines_, [&](const auto& r) { return r.get() == raw; });
    }
    return id;
}

// A running routine (stopping itself) is freed when it next yields.
void Scheduler::stop(RoutineEntry& r) {
    r.stopped = true;
    // The emptied handle marks the frame as gone; the entry itself stays, since the callers are
    // iterating over the list.
    if (!r.running && r.h) {
        r.h.destroy();
        r.h = {};
    }
}

void Scheduler::stopRoutine(RoutineHandle h) {
    for (auto& r : routines_)
        if (r->id == h && !r->stopped) stop(*r);
}

void Scheduler::stopRoutines(const Component& c) {
    for (auto& r : routines_)
        if (r->raw == &c && !r->stopped) stop(*r);
}

std::size_t Scheduler::routineCount() const {
    return std::size_t(std::count_if(routines_.begin(), routines_.end(),
                                     [](const auto& r) { return !r->stopped; }));
}

void Scheduler::runRoutines() {
    const std::size_t n = routines_.size();  // routines started while resuming wait a frame
    for (std::size_t i = 0; i < n && i < routines_.size(); ++i) {
        // The entry keeps its address even if a resumed routine starts others and the list
        // reallocates.
        RoutineEntry* r = routines_[i].get();
        if (r->stopped || !r->h) continue;
        Component* owner = r->owner.get();
        // An inactive owner ends its routines for good; they do not continue when it is activated
        // again.
        if (!owner || owner->isRemoved() || !owner->object().activeInHierarchy()) {
            r->stopped = true;
            continue;
        }
        auto& p = r->h.promise();
        bool due = false;
        switch (p.wait) {
            case WaitKind::None:
            case WaitKind::NextFrame:
                due = true;
                break;
            case WaitKind::GameSeconds:
                due = rt_.time().time() + 1e-9 >= p.until;
                break;
            case WaitKind::RealSeconds:
                due = rt_.time().realTime() + 1e-9 >= p.until;
                break;
            case WaitKind::Condition: {
                try {
                    // A missing condition, or one that throws, counts as met, so the routine does
                    // not wait forever.
                    due = !p.condition || p.condition();
                } catch (...) {
                    due = true;
                }
                break;
            }
        }
        if (!due) continue;
        // Cleared before resuming, because the routine sets its next wait while it runs; clearing
        // afterwards would erase that.
        p.wait = WaitKind::None;
        p.condition = nullptr;
        r->running = true;
        r->h.resume();
        r->running = false;
        if (p.error) {
            try {
                std::rethrow_exception(p.error);
            } catch (const std::exception& ex) {
                reportHookException(*owner, "routine", ex.what());
            } catch (...) {
                reportHookException(*owner, "routine", "unknown exception");
            }
            r->stopped = true;
        }
        if (r->h.done()) r->stopped = true;
    }
    // Frames of routines that ended in the loop are destroyed here, then their entries go, along
    // with those stop() had already emptied.
    for (auto& r : routines_)
        if (r->stopped && r->h && !r->running) {
            r->h.destroy();
            r->h = {};
        }
    std::erase_if(routines_, [](const auto& r) { return r->stopped && !r->h; });
}

Scheduler::Scheduler(Runtime& rt) : rt_(rt) {}

Scheduler::~Scheduler() {
    clear();
}

void Scheduler::clear() {
    // Handles do not free their frames, so this comes before the entries are dropped.
    for (auto& r : routines_)
        if (r->h) r->h.destroy();
    routines_.clear();
    invokes_.clear();
}

}  // namespace platform
