#pragma once
// The runtime: loaded scenes, the frame loop, time, the log, the seeded random source, the
// component registry, assets, delayed calls and routines, and the engine subsystems.
//
// One frame (`frame(realDt)`):
//   1. subsystems read input; pending start hooks run;
//   2. zero or more physics ticks of the fixed step: physics-tick hooks, then each subsystem's
//      physicsStep (the physics world steps and raises overlap/contact events);
//   3. pointer-on-collider and UI events;
//   4. frame-tick hooks;
//   5. due delayed calls, then due routines; then subsystems advance (tweens, clips, ...);
//   6. render and the overlay pass;
//   7. deferred destructions, then pending scene loads and unloads take effect.
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/Assets.h"
#include "platform/core/Log.h"
#include "platform/core/Random.h"
#include "platform/core/Registry.h"
#include "platform/core/Scene.h"
#include "platform/core/SceneObject.h"
#include "platform/core/Subsystem.h"
#include "platform/core/Time.h"

namespace platform {

class ObjectLifetime;
class Scheduler;

enum class LoadMode { Single, Additive };

// Progress of an asynchronous scene load or unload.
struct SceneOperation {
    std::string scene;
    bool isDone = false;
    bool failed = false;
    float progress = 0.0f;
    std::function<void()> completed;  // runs once, when done (also on failure)
};

class Runtime {
  public:
    explicit Runtime(uint64_t seed = 1);
    ~Runtime();
    Runtime(const Runtime&) = delete;
    Runtime& operator=(const Runtime&) = delete;

    // The runtime being ticked or most recently created (components reach it through this).
    static Runtime* current();

    Time& time() { return time_; }
    const Time& time() const { return time_; }
    Log& log() { return log_; }
    Random& random() { return random_; }
    ComponentRegistry& registry() { return registry_; }
    Assets& assets() { return assets_; }

    // --- subsystems -----------------------------------------------------------------------
    // The app installs the engine's modules (physics, input, rendering, the settings store, ...);
    // one added during a phase takes part from the next phase on.
    template <typename T>
    T* addSubsystem(std::unique_ptr<T> s) {
        T* raw = s.get();
        subsystems_.push_back(std::move(s));
        return raw;
    }
    template <typename T>
    T* subsystem() const {
        for (const auto& s : subsystems_)
            if (auto* t = dynamic_cast<T*>(s.get())) return t;
        return nullptr;
    }

    // --- the frame ------------------------------------------------------------------------
    // Advances one frame by `realDt` seconds of real time (clamped to maxDeltaTime).
    void frame(float realDt);
    // Runs `frames` frames of 1/60 s (tests, headless play).
    void runFrames(int frames, float dt = 1.0f / 60.0f);
    // Runs frames of 1/60 s until `seconds` of real time passed.
    void runSeconds(float seconds, float dt = 1.0f / 60.0f);
    bool inFrame() const { return inFrame_; }

    // --- scenes ---------------------------------------------------------------------------
    // Folder of scene data files (<scene name>.json).
    void setSceneFolder(std::string folder) { sceneFolder_ = std::move(folder); }
    const std::string& sceneFolder() const { return sceneFolder_; }
    // Requests a load; it takes effect at the end of the current frame (at once when called
    // outside a frame). Returns false and logs when the scene cannot be read; nothing of it
    // stays loaded and the loaded scenes are untouched.
    bool loadScene(std::string_view name, LoadMode mode = LoadMode::Single);
    // Loads over the coming frames; done a frame after the request at the earliest.
    std::shared_ptr<SceneOperation> loadSceneAsync(std::string_view name, LoadMode mode);
    std::shared_ptr<SceneOperation> unloadSceneAsync(std::string_view name);
    // Builds a scene from data at once (tests); false on error, with nothing loaded.
    bool loadSceneFromJson(std::string_view name, const Json& data, LoadMode mode,
                           std::string_view fileLabel = "");
    // Creates an empty scene (tests, tools); it becomes active if none is.
    Scene& createScene(std::string_view name);
    Scene* findScene(std::string_view name) const;
    // Loaded scenes in load order; the persistent scene (objects surviving loads) first when it
    // holds anything.
    std::vector<Scene*> scenes() const;
    Scene* activeScene() const;
    std::string activeSceneName() const;
    void setActiveScene(Scene& s) { active_ = &s; }
    Scene& persistentScene() { return *persistent_; }

    // --- objects (the rules are in ObjectLifetime.h) ----------------------------------------
    // Creates an object at the root of `scene` (the active scene when null), or under parent.
    SceneObject& createObject(std::string name, SceneObject* parent = nullptr,
                              Scene* scene = nullptr);
    // Deep copy of `original` with its subtree and components; references inside the subtree
    // point at the copies. The copy's name is the original's + "(Clone)". It goes under
    // `parent` (or the original's parent) at the given world position when one is given.
    SceneObject& instantiate(const SceneObject& original, SceneObject* parent = nullptr,
                             std::optional<glm::vec3> position = std::nullopt,
                             std::optional<glm::quat> rotation = std::nullopt);
    // Deferred destruction: marked at once, freed at the end of the frame (or after `delay`
    // seconds of game time).
    void destroy(SceneObject& obj, float delay = 0.0f);
    void destroy(Component& c);
    // Frees at once outside a frame and any walk; otherwise falls back to deferred.
    void destroyImmediate(SceneObject& obj);

    // --- lookups (active objects only unless includeInactive) ------------------------------
    SceneObject* find(std::string_view name, bool includeInactive = false) const;
    std::vector<SceneObject*> findAllWithTag(std::string_view tag,
                                             bool includeInactive = false) const;
    SceneObject* findWithTag(std::string_view tag) const;
    template <typename T>
    T* findFirst(bool includeInactive = false) const {
        T* found = nullptr;
        forEachObject(
            [&](SceneObject& o) {
                if (found) return;
                if (auto* c = o.getComponent<T>()) found = c;
            },
            includeInactive);
        return found;
    }
    template <typename T>
    std::vector<T*> findAll(bool includeInactive = false) const {
        std::vector<T*> out;
        forEachObject(
            [&](SceneObject& o) {
                for (auto* c : o.getComponents<T>()) out.push_back(c);
            },
            includeInactive);
        return out;
    }
    // The first component registered under `kind` (for game folders that must not include the
    // component's header).
    Component* findFirstOfKind(std::string_view kind, bool includeInactive = false) const;
    // Walks every live object of every loaded scene in hierarchy order.
    void forEachObject(const std::function<void(SceneObject&)>& fn,
                       bool includeInactive = true) const;
    std::size_t objectCount() const;

    // --- scheduling (used by Component; the rules are in Scheduler.h) -----------------------
    void scheduleInvoke(Component& c, std::string_view op, float delay, float interval);
    void cancelInvoke(const Component& c, std::string_view op);  // "" cancels all of c's
    bool isInvoking(const Component& c, std::string_view op) const;
    RoutineHandle startRoutine(Component& c, Routine routine);
    void stopRoutine(RoutineHandle h);
    void stopRoutines(const Component& c);
    std::size_t routineCount() const;

    // --- internals shared with SceneObject / loader -----------------------------------------
    uint64_t nextSerial() { return ++serial_; }
    void componentAdded(Component& c);
    void queueStart(Component& c);
    // Runs creation/enable hooks of every active component under `root` (after a load).
    void activateTree(SceneObject& root);
    bool walking() const { return walkDepth_ > 0; }
    // Brackets code that runs hooks on objects it keeps using afterwards: destructions asked
    // for inside wait until the outermost bracket closes (or the frame ends).
    void enterWalk() { ++walkDepth_; }
    void leaveWalk();

  private:
    friend class ObjectLifetime;  // the walk depth and the subsystems
    struct PendingLoad;

    void runStarts();
    void runPhysicsTicks();
    void runFrameHooks();
    void applySceneChanges();
    void unloadSceneNow(Scene& s);
    std::unique_ptr<Scene> buildScene(std::string_view name, std::string* errorOut);
    bool installScene(std::unique_ptr<Scene> scene, LoadMode mode);
    // By index: a subsystem installed during a phase must not invalidate the walk.
    template <typename F>
    void eachSubsystem(F&& f) {
        for (std::size_t i = 0; i < subsystems_.size(); ++i) f(*subsystems_[i]);
    }

    Time time_;
    Log log_;
    Random random_;
    ComponentRegistry registry_;
    Assets assets_;
    std::vector<std::unique_ptr<Subsystem>> subsystems_;

    std::vector<std::unique_ptr<Scene>> scenes_;
    std::unique_ptr<Scene> persistent_;
    Scene* active_ = nullptr;
    std::string sceneFolder_;

    std::vector<Component*> walk_;  // snapshot reused by the hook walks
    std::vector<Ref<Component>> startQueue_;
    std::unique_ptr<Scheduler> scheduler_;  // delayed calls and routines
    std::unique_ptr<ObjectLifetime> lifetime_;  // creation, destroy queues, component list
    std::vector<std::unique_ptr<PendingLoad>> pendingLoads_;
    uint64_t serial_ = 0;
    int walkDepth_ = 0;
    bool inFrame_ = false;
    Runtime* previous_ = nullptr;
};

inline Runtime& runtime() {
    return *Runtime::current();
}

}  // namespace platform
