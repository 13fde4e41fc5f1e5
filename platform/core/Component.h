#pragma once
// Base of every behaviour attached to a scene object. The runtime calls the hooks below in the
// frame order described in Runtime.h. Hooks run only while the component is enabled and its
// object is active in hierarchy (creation and destroy hooks excepted).
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <type_traits>

#include "platform/core/Handle.h"
#include "platform/core/Routine.h"

namespace platform {

class SceneObject;
class Collider;
class Collider3D;
class Runtime;
class ComponentKind;

class Component : public WeakTarget {
  public:
    using AnchorBase = Component;

    Component();
    virtual ~Component();

    SceneObject& object() const { return *object_; }
    Runtime& runtime() const;
    // The kind name this component was registered under ("" for unregistered test types).
    const std::string& kindName() const;
    const ComponentKind* kind() const { return kind_; }

    bool enabled() const { return enabled_; }
    void setEnabled(bool enabled);
    bool isActiveAndEnabled() const;
    // Removed components stay in their object's list until the frame ends, but are skipped.
    bool isRemoved() const { return removed_; }
    // Bits a subsystem sets on the kinds it serves, to tell them apart without a cast.
    uint32_t traits() const { return traits_; }

    // --- hooks ----------------------------------------------------------------------------
    virtual void onValidate() {}  // once, right after scene data was loaded into the fields
    virtual void onCreate() {}    // once, when the object is first active
    virtual void onEnable() {}
    virtual void onStart() {}  // once, at the start of the frame after creation
    virtual void onPhysicsTick() {}
    virtual void onFrame() {}
    virtual void onDisable() {}
    virtual void onDestroy() {}
    // Immediate-mode overlay pass, after all cameras drew.
    virtual void onOverlay() {}

    // Physics events; `other` is the collider of the other object.
    // As bits: a component whose type leaves one as the base's no-op is skipped by its events,
    // and an object none of whose components hear one is not walked (every tick raises a stay
    // for each overlap). Known for components made by addComponent<T>() or their registered
    // kind; one made any other way hears them all.
    enum PhysicsHook : uint8_t {
        kOverlapBeginHook = 1,
        kOverlapStayHook = 2,
        kOverlapEndHook = 4,
        kContactBeginHook = 8,
        kOverlapBegin3DHook = 16,
        kOverlapEnd3DHook = 32,
    };
    template <typename C>
    static constexpr uint8_t quietHooksOf();
    bool hears(uint8_t hook) const { return (quietHooks_ & hook) == 0; }
    virtual void onOverlapBegin(Collider& /*other*/) {}
    virtual void onOverlapStay(Collider& /*other*/) {}
    virtual void onOverlapEnd(Collider& /*other*/) {}
    virtual void onContactBegin(Collider& /*other*/) {}
    virtual void onOverlapBegin3D(Collider3D& /*other*/) {}
    virtual void onOverlapEnd3D(Collider3D& /*other*/) {}

    // Pointer on this object's collider: press, then drag steps and a release, all delivered to
    // the object hit at the press.
    virtual void onPointerPress() {}
    virtual void onPointerDrag() {}
    virtual void onPointerRelease() {}

    // --- delayed calls by operation name ---------------------------------------------------
    // Calls the named operation of this component after `delay` seconds of game time. An unknown
    // name is logged as an error when it comes due.
    void invoke(std::string_view operation, float delay);
    void invokeRepeating(std::string_view operation, float delay, float interval);
    void cancelInvoke(std::string_view operation);
    void cancelAllInvokes();
    bool isInvoking(std::string_view operation) const;
    bool isInvokingAny() const;
    // Calls a registered operation now; false (and an error line) when it does not exist.
    bool callOperation(std::string_view operation);

    // --- timed routines --------------------------------------------------------------------
    // Starts a routine owned by this component; it stops when the component or its object is
    // disabled or destroyed.
    RoutineHandle startRoutine(Routine routine);
    void stopRoutine(RoutineHandle handle);
    void stopAllRoutines();

    // Destroys this component (deferred to the frame end).
    void destroySelf();

  protected:
    void addTraits(uint32_t bits) { traits_ |= bits; }

  private:
    // Runs the creation/enable or disable hooks for a change of active-and-enabled state.
    void setEnabledHooks(bool active, Runtime& rt);

    friend class SceneObject;
    friend class Runtime;
    friend class ObjectLifetime;
    friend class ComponentRegistry;
    friend class SceneLoader;

    SceneObject* object_ = nullptr;
    const ComponentKind* kind_ = nullptr;
    uint32_t traits_ = 0;
    uint8_t quietHooks_ = 0;  // PhysicsHook bits its type does not override
    bool enabled_ = true;
    bool removed_ = false;
    bool created_ = false;  // onCreate ran
    bool started_ = false;  // onStart ran
    bool startQueued_ = false;
    bool enabledHookState_ = false;               // onEnable ran without a matching onDisable
    std::size_t runtimeIndex_ = std::size_t(-1);  // slot in the runtime's component list
};

template <typename T>
using CompRef = Ref<T>;

template <typename C>
constexpr uint8_t Component::quietHooksOf() {
    // &C::hook names the class that last declared it: Component's own when C never overrides it
    // (an override C keeps private cannot be named here, and counts as heard).
    using On2D = void (Component::*)(Collider&);
    using On3D = void (Component::*)(Collider3D&);
    uint8_t quiet = 0;
    if constexpr (requires { requires std::is_same_v<decltype(&C::onOverlapBegin), On2D>; })
        quiet |= kOverlapBeginHook;
    if constexpr (requires { requires std::is_same_v<decltype(&C::onOverlapStay), On2D>; })
        quiet |= kOverlapStayHook;
    if constexpr (requires { requires std::is_same_v<decltype(&C::onOverlapEnd), On2D>; })
        quiet |= kOverlapEndHook;
    if constexpr (requires { requires std::is_same_v<decltype(&C::onContactBegin), On2D>; })
        quiet |= kContactBeginHook;
    if constexpr (requires { requires std::is_same_v<decltype(&C::onOverlapBegin3D), On3D>; })
        quiet |= kOverlapBegin3DHook;
    if constexpr (requires { requires std::is_same_v<decltype(&C::onOverlapEnd3D), On3D>; })
        quiet |= kOverlapEnd3DHook;
    return quiet;
}

}  // namespace platform
