/*
 * Carries a component through its lifecycle hooks and forwards its delayed calls, routines and
 * destruction to the current Runtime. Flags record which hooks have run, so creation happens once
 * and onDisable only follows an onEnable. Hooks started here go through guarded, which turns an
 * exception into a log line via reportHookException.
 */
#include "platform/core/Component.h"

#include "platform/core/Guard.h"
#include "platform/core/Runtime.h"

namespace platform {

namespace {
const std::string kNoKind;
}

void reportHookException(Component& c, const char* hook, const char* what) {
    std::string kind = c.kindName().empty() ? "component" : c.kindName();
    log().error("Exception in " + kind + "." + hook + " on '" + c.object().path() + "': " + what);
}

Component::Component() {
    // The anchor keeps a void pointer that Ref::get casts back to AnchorBase, so exactly the
    // Component address must be stored.
    bindAnchor(static_cast<Component*>(this));
}
Component::~Component() = default;

Runtime& Component::runtime() const {
    return *Runtime::current();
}

const std::string& Component::kindName() const {
    return kind_ ? kind_->name : kNoKind;
}

bool Component::isActiveAndEnabled() const {
    return enabled_ && !removed_ && object_ && object_->activeInHierarchy();
}

void Component::setEnabled(bool enabled) {
    if (enabled_ == enabled) return;
    enabled_ = enabled;
    // The new flag is already stored, so on an inactive object it simply waits until
    // setEnabledHooks next runs with active true.
    if (!object_ || !object_->activeInHierarchy() || removed_) return;
    setEnabledHooks(enabled, runtime());
}

void Component::setEnabledHooks(bool active, Runtime& rt) {
    // A hook may destroy this very object (a second manager removing itself): it must stay
    // alive until the checks below are done.
    rt.enterWalk();
    // Leaving in a destructor keeps enter and leave paired across the early returns below.
    struct Leave {
        Runtime& rt;
        ~Leave() { rt.leaveWalk(); }
    } leave{rt};
    if (active) {
        if (!object_->activeInHierarchy() || removed_ || object_->isDestroyed()) return;
        // Creation does not look at enabled_, so a disabled component on an active object still
        // gets onCreate. If that hook calls setEnabled(false), the enabled_ test below then skips
        // onEnable.
        if (!created_) {
            created_ = true;
            guarded(*this, "onCreate", [&] { onCreate(); });
            if (!object_->activeInHierarchy() || removed_ || object_->isDestroyed()) return;
        }
        if (enabled_ && !enabledHookState_) {
            // Set before the hook, so an onEnable that disables its own component still gets the
            // matching onDisable.
            enabledHookState_ = true;
            guarded(*this, "onEnable", [&] { onEnable(); });
            if (!started_ && !startQueued_) rt.queueStart(*this);
        }
    } else if (enabledHookState_) {
        enabledHookState_ = false;
        guarded(*this, "onDisable", [&] { onDisable(); });
        rt.stopRoutines(*this);
    }
}

void Component::invoke(std::string_view operation, float delay) {
    runtime().scheduleInvoke(*this, operation, delay, -1.0f);
}
void Component::invokeRepeating(std::string_view operation, float delay, float interval) {
    runtime().scheduleInvoke(*this, operation, delay, interval);
}
void Component::cancelInvoke(std::string_view operation) {
    if (operation.empty()) return;
    runtime().cancelInvoke(*this, operation);
}
void Component::cancelAllInvokes() {
    runtime().cancelInvoke(*this, "");
}
bool Component::isInvoking(std::string_view operation) const {
    return runtime().isInvoking(*this, operation);
}
bool Component::isInvokingAny() const {
    return runtime().isInvoking(*this, "");
}

bool Component::callOperation(std::string_view operation) {
    return runtime().registry().call(*this, operation);
}

RoutineHandle Component::startRoutine(Routine routine) {
    return runtime().startRoutine(*this, std::move(routine));
}
void Component::stopRoutine(RoutineHandle handle) {
    runtime().stopRoutine(handle);
}
void Component::stopAllRoutines() {
    runtime().stopRoutines(*this);
}

void Component::destroySelf() {
    runtime().destroy(*this);
}

}  // namespace platform
