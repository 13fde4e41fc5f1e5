/*
 * Drives the game one frame at a time, owns the scenes and answers lookups over their objects,
 * while scheduling and object lifetime are forwarded to two helpers. A frame reads input, runs
 * starts, physics ticks, frame hooks and timed work, lets the subsystems advance and render, and
 * only then frees objects and changes scenes. The frame flag and the walk depth tell the lifetime
 * code whether a destroyed object can be freed at once. Scene requests that must wait sit in a
 * pending list that is worked off near the frame's end.
 */
#include "platform/core/Runtime.h"

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <fstream>

#include "platform/core/Guard.h"
#include "platform/core/ObjectLifetime.h"
#include "platform/core/SceneLoader.h"
#include "platform/core/Scheduler.h"

namespace platform {

namespace {
// The runtime behind log() and the routine clocks. The constructor sets it, and each frame sets it
// again for its own length, so several runtimes can take turns.
Runtime* gCurrent = nullptr;
Log gFallbackLog;
}  // namespace

Log& log() {
    return gCurrent ? gCurrent->log() : gFallbackLog;
}
double routineGameTime() {
    return gCurrent ? gCurrent->time().time() : 0.0;
}
double routineRealTime() {
    return gCurrent ? gCurrent->time().realTime() : 0.0;
}

struct Runtime::PendingLoad {
    std::string name;
    LoadMode mode = LoadMode::Single;
    bool unload = false;
    // An unload whose scene a single load has already replaced: done, nothing left to unload.
    bool replaced = false;
    // Compared with the frame count near the frame's end: the current count means this frame, one
    // more means the next.
    uint64_t readyAtFrame = 0;
    std::shared_ptr<SceneOperation> op;
    std::unique_ptr<Scene> built;  // synchronous loads are built at request time
};

Runtime::Runtime(uint64_t seed) : random_(seed), scheduler_(std::make_unique<Scheduler>(*this)),
      lifetime_(std::make_unique<ObjectLifetime>(*this)) {
    // Kept so the destructor can make the earlier runtime current again.
    previous_ = gCurrent;
    gCurrent = this;
    persistent_ = std::make_unique<Scene>("DontDestroyOnLoad");
    persistent_->persistent_ = true;
    // Counting as loaded from the start, it lets objects created in it become active at once. It
    // stays out of scenes_, so a single load does not unload it.
    persistent_->loaded_ = true;
#ifdef HOSPITAL_SOURCE_DIR
    sceneFolder_ = std::string(HOSPITAL_SOURCE_DIR) + "/scenes";
#endif
}

Runtime::~Runtime() {
    Runtime* saved = gCurrent;
    // The hooks run below may call log(), which must reach this runtime even if another one is
    // current.
    gCurrent = this;
    // Scenes go first so that destroy hooks still see the subsystems.
    for (auto& s : scenes_) unloadSceneNow(*s);
    scenes_.clear();
    if (persistent_) unloadSceneNow(*persistent_);
    scheduler_->clear();
    subsystems_.clear();
    // If this runtime was the current one, its predecessor takes over; otherwise the other runtime
    // stays current.
    gCurrent = (saved == this) ? previous_ : saved;
}

Runtime* Runtime::current() {
    return gCurrent;
}

// ---- the frame -------------------------------------------------------------------------------

void Runtime::frame(float realDt) {
    Runtime* saved = gCurrent;
    gCurrent = this;
    inFrame_ = true;
    // The negated comparison also catches NaN, which fails every ordering test. Negative, NaN and
    // infinite steps all become 0.
    if (!(realDt >= 0.0f) || !std::isfinite(realDt)) realDt = 0.0f;
    // The clamp keeps a long stall from becoming one huge game step, while real time still moves
    // by the full amount. With a maximum of 0.1 and a time scale of 0.5, a realDt of 0.4 adds 0.05
    // to game time and 0.4 to real time.
    const float clamped = std::min(realDt, time_.maxDeltaTime_);
    time_.unscaledDeltaTime_ = clamped;
    time_.deltaTime_ = clamped * time_.timeScale_;
    time_.realTime_ += realDt;
    time_.time_ += time_.deltaTime_;
    ++time_.frameCount_;

    eachSubsystem([&](Subsystem& s) { s.readInput(*this); });
    // Must come before the ticks and frame hooks, which skip components that have not started. A
    // component queued later in the frame starts in the next one.
    runStarts();
    runPhysicsTicks();
    eachSubsystem([&](Subsystem& s) { s.dispatchPointer(*this); });
    runFrameHooks();
    scheduler_->runInvokes();
    scheduler_->runRoutines();
    eachSubsystem(
        [&](Subsystem& s) { s.advance(*this, time_.deltaTime_, time_.unscaledDeltaTime_); });
    eachSubsystem([&](Subsystem& s) { s.render(*this); });
    // The first flush clears what the frame destroyed before scenes change; the second takes what
    // the load and unload hooks destroyed. Compaction follows both, as each can leave holes.
    lifetime_->flush();
    applySceneChanges();
    lifetime_->flush();
    lifetime_->compact();
    eachSubsystem([&](Subsystem& s) { s.endFrame(*this); });
    inFrame_ = false;
    // If no runtime was current before, this one stays current.
    gCurrent = saved ? saved : this;
}

void Runtime::runFrames(int frames, float dt) {
    for (int i = 0; i < frames; ++i) frame(dt);
}

void Runtime::runSeconds(float seconds, float dt) {
    // Measures real time, so a time scale of 0 cannot stall the loop; dt must be positive for it
    // to end. The small margin keeps rounding from adding a frame: 1 second in steps of 0.25 runs
    // four frames.
    const double end = time_.realTime_ + seconds - 1e-6;
    while (time_.realTime_ < end) frame(dt);
}

void Runtime::queueStart(Component& c) {
    c.startQueued_ = true;
    startQueue_.emplace_back(&c);
}

void Runtime::runStarts() {
    if (startQueue_.empty()) return;
    // The queue is taken over first, so a component queued by an onStart hook waits for the next
    // frame.
    auto queue = std::move(startQueue_);
    startQueue_.clear();
    ++walkDepth_;
    for (auto& ref : queue) {
        Component* c = ref.get();
        if (!c) continue;
        c->startQueued_ = false;
        // An inactive component leaves the queue without starting; with its flag cleared it can be
        // queued again.
        if (c->started_ || !c->isActiveAndEnabled()) continue;
        c->started_ = true;
        guarded(*c, "onStart", [&] { c->onStart(); });
    }
    --walkDepth_;
}

void Runtime::runPhysicsTicks() {
    // Runs as many fixed ticks as game time has covered and carries the rest over. With a step of
    // 0.02 and physics time at 0, a game time of 0.05 gives ticks at 0.02 and 0.04 and leaves
    // 0.01. The margin in the condition absorbs rounding.
    const float step = time_.fixedDeltaTime_;
    while (time_.physicsTime_ + step <= time_.time_ + 1e-7) {
        time_.physicsTime_ += step;
        time_.inPhysicsTick_ = true;
        // A hook can add components and so reallocate the live list, hence the copy. Its pointers
        // stay valid because nothing destroyed in a frame is freed before the frame's end.
        walk_.assign(lifetime_->components().begin(), lifetime_->components().end());
        ++walkDepth_;
        for (Component* c : walk_)
            if (c && c->started_ && c->isActiveAndEnabled())
                guarded(*c, "onPhysicsTick", [&] { c->onPhysicsTick(); });
        --walkDepth_;
        // Subsystems step after the hooks, so they work with what the hooks changed in this tick.
        eachSubsystem([&](Subsystem& s) { s.physicsStep(*this, step); });
        time_.inPhysicsTick_ = false;
    }
}

void Runtime::runFrameHooks() {
    // Components added during the walk are not in this copy and wait for a later frame. The state
    // is tested just before each call, since an earlier hook may have disabled the component.
    walk_.assign(lifetime_->components().begin(), lifetime_->components().end());
    ++walkDepth_;
    for (Component* c : walk_)
        if (c && c->started_ && c->isActiveAndEnabled())
            guarded(*c, "onFrame", [&] { c->onFrame(); });
    --walkDepth_;
}

// ---- scheduling: see Scheduler.h ------------------------------------------------------------

void Runtime::scheduleInvoke(Component& c, std::string_view op, float delay, float interval) {
    scheduler_->scheduleInvoke(c, op, delay, interval);
}
void Runtime::cancelInvoke(const Component& c, std::string_view op) {
    scheduler_->cancelInvoke(c, op);
}
bool Runtime::isInvoking(const Component& c, std::string_view op) const {
    return scheduler_->isInvoking(c, op);
}
RoutineHandle Runtime::startRoutine(Component& c, Routine routine) {
    return scheduler_->startRoutine(c, std::move(routine));
}
void Runtime::stopRoutine(RoutineHandle h) {
    scheduler_->stopRoutine(h);
}
void Runtime::stopRoutines(const Component& c) {
    scheduler_->stopRoutines(c);
}
std::size_t Runtime::routineCount() const {
    return scheduler_->routineCount();
}

// ---- objects ---------------------------------------------------------------------------------

Scene& Runtime::createScene(std::string_view name) {
    auto s = std::make_unique<Scene>(std::string(name));
    s->loaded_ = true;
    Scene* raw = s.get();
    scenes_.push_back(std::move(s));
    // Only the first scene becomes active this way; later ones do not take over.
    if (!active_) active_ = raw;
    return *raw;
}

// ---- objects: see ObjectLifetime.h -------------------------------------------------------

SceneObject& Runtime::createObject(std::string name, SceneObject* parent, Scene* scene) {
    return lifetime_->createObject(std::move(name), parent, scene);
}
SceneObject& Runtime::instantiate(const SceneObject& original, SceneObject* parent,
                                  std::optional<glm::vec3> position,
                                  std::optional<glm::quat> rotation) {
    return lifetime_->instantiate(original, parent, position, rotation);
}
void Runtime::activateTree(SceneObject& root) {
    lifetime_->activateTree(root);
}
void Runtime::componentAdded(Component& c) {
    lifetime_->componentAdded(c);
}
void Runtime::destroy(SceneObject& obj, float delay) {
    lifetime_->destroy(obj, delay);
}
void Runtime::destroy(Component& c) {
    lifetime_->destroy(c);
}
void Runtime::destroyImmediate(SceneObject& obj) {
    lifetime_->destroyImmediate(obj);
}

void Runtime::leaveWalk() {
    // Inside a frame the flush is left to the frame's end; inside an outer walk, to the walk that
    // closes last.
    if (--walkDepth_ == 0 && !inFrame_) lifetime_->flush();
}

// ---- lookups ---------------------------------------------------------------------------------

Component* Runtime::findFirstOfKind(std::string_view kind, bool includeInactive) const {
    Component* found = nullptr;
    forEachObject(
        [&](SceneObject& o) {
            // The visit cannot stop early, so after the first match the remaining calls do
            // nothing.
            if (!found) found = o.getComponentByKind(kind);
        },
        includeInactive);
    return found;
}

void Runtime::forEachObject(const std::function<void(SceneObject&)>& fn,
                            bool includeInactive) const {
    std::function<void(SceneObject&)> visit = [&](SceneObject& o) {
        if (o.destroyed_) return;
        // Leaving here skips the whole subtree, since nothing below an inactive object is active.
        if (!includeInactive && !o.activeInHierarchy_) return;
        fn(o);
        // Indexed because the callback may add children, which would invalidate iterators;
        // children added at the end are visited too.
        for (std::size_t i = 0; i < o.children_.size(); ++i) visit(*o.children_[i]);
    };
    for (Scene* s : scenes())
        for (std::size_t i = 0; i < s->roots_.size(); ++i) visit(*s->roots_[i]);
}

std::size_t Runtime::objectCount() const {
    std::size_t n = 0;
    forEachObject([&](SceneObject&) { ++n; }, true);
    return n;
}

SceneObject* Runtime::find(std::string_view name, bool includeInactive) const {
    SceneObject* found = nullptr;
    forEachObject(
        [&](SceneObject& o) {
            if (!found && o.name_ == name) found = &o;
        },
        includeInactive);
    return found;
}

std::vector<SceneObject*> Runtime::findAllWithTag(std::string_view tag,
                                                  bool includeInactive) const {
    std::vector<SceneObject*> out;
    forEachObject(
        [&](SceneObject& o) {
            if (o.tag_ == tag) out.push_back(&o);
        },
        includeInactive);
    return out;
}

SceneObject* Runtime::findWithTag(std::string_view tag) const {
    auto all = findAllWithTag(tag);
    return all.empty() ? nullptr : all.front();
}

// ---- scenes ----------------------------------------------------------------------------------

std::vector<Scene*> Runtime::scenes() const {
    std::vector<Scene*> out;
    // Listed only while it has roots, and first, so find meets persistent objects before those of
    // the other scenes.
    if (persistent_ && !persistent_->roots_.empty()) out.push_back(persistent_.get());
    for (const auto& s : scenes_) out.push_back(s.get());
    return out;
}

Scene* Runtime::findScene(std::string_view name) const {
    // Scenes may share a name; the one loaded earliest wins. The persistent scene is not searched.
    for (const auto& s : scenes_)
        if (s->name_ == name) return s.get();
    return nullptr;
}

Scene* Runtime::activeScene() const {
    return active_;
}
std::string Runtime::activeSceneName() const {
    return active_ ? active_->name_ : std::string();
}

std::unique_ptr<Scene> Runtime::buildScene(std::string_view name, std::string* errorOut) {
    SceneLoader loader(*this);
    auto scene = loader.loadFile(name, sceneFolder_);
    if (!scene && errorOut) *errorOut = loader.error();
    return scene;
}

bool Runtime::loadScene(std::string_view name, LoadMode mode) {
    std::string error;
    // The file is read at once even during a frame, so the caller learns of a bad scene from the
    // return value; only installing it waits.
    auto scene = buildScene(name, &error);
    if (!scene) {
        log_.error(error);
        return false;
    }
    if (!inFrame_) return installScene(std::move(scene), mode);
    auto p = std::make_unique<PendingLoad>();
    p->name = std::string(name);
    p->mode = mode;
    // Due at the end of the running frame.
    p->readyAtFrame = time_.frameCount_;
    p->built = std::move(scene);
    pendingLoads_.push_back(std::move(p));
    return true;
}

bool Runtime::loadSceneFromJson(std::string_view name, const Json& data, LoadMode mode,
                                std::string_view fileLabel) {
    SceneLoader loader(*this);
    auto scene =
        loader.loadJson(name, data, fileLabel.empty() ? std::string(name) : std::string(fileLabel));
    if (!scene) {
        log_.error(loader.error());
        return false;
    }
    // Unlike loadScene this does not queue: the scene is installed before the call returns.
    return installScene(std::move(scene), mode);
}

std::shared_ptr<SceneOperation> Runtime::loadSceneAsync(std::string_view name, LoadMode mode) {
    auto op = std::make_shared<SceneOperation>();
    op->scene = std::string(name);
    auto p = std::make_unique<PendingLoad>();
    p->name = op->scene;
    p->mode = mode;
    // Due one frame later than a loadScene call. The file is read only then, so a bad name shows
    // up in the operation's failed flag, not here.
    p->readyAtFrame = time_.frameCount_ + 1;
    p->op = op;
    pendingLoads_.push_back(std::move(p));
    return op;
}

std::shared_ptr<SceneOperation> Runtime::unloadSceneAsync(std::string_view name) {
    auto op = std::make_shared<SceneOperation>();
    op->scene = std::string(name);
    auto p = std::make_unique<PendingLoad>();
    p->name = op->scene;
    p->unload = true;
    // Whether the scene is loaded is checked when the request falls due.
    p->readyAtFrame = time_.frameCount_ + 1;
    p->op = op;
    pendingLoads_.push_back(std::move(p));
    return op;
}

void Runtime::applySceneChanges() {
    if (pendingLoads_.empty()) return;
    std::vector<std::unique_ptr<PendingLoad>> ready, later;
    for (auto& p : pendingLoads_)
        (p->readyAtFrame <= time_.frameCount_ ? ready : later).push_back(std::move(p));
    // Requests not yet due go back before the ready ones run, so hooks and callbacks can append
    // new ones and installScene can mark the waiting unloads.
    pendingLoads_ = std::move(later);
    for (auto& p : ready) {
        bool ok = true;
        if (p->unload && p->replaced) {
            // The scene went with a single load; a scene of that name loaded since stays.
        } else if (p->unload) {
            Scene* s = findScene(p->name);
            if (s) {
                unloadSceneNow(*s);
                std::erase_if(scenes_, [&](const auto& u) { return u.get() == s; });
                // The earliest loaded of the remaining scenes becomes active.
                if (active_ == s) active_ = scenes_.empty() ? nullptr : scenes_.front().get();
            } else {
                log_.error("Scene '" + p->name + "' is not loaded; nothing to unload");
                ok = false;
            }
        } else {
            // Set for loadScene requests; empty for asynchronous ones, which are built now.
            auto scene = std::move(p->built);
            if (!scene) {
                std::string error;
                scene = buildScene(p->name, &error);
                if (!scene) {
                    log_.error(error);
                    ok = false;
                }
            }
            if (scene) ok = installScene(std::move(scene), p->mode);
        }
        if (p->op) {
            // A failed operation also ends as done with full progress, so callers must look at
            // failed. The result is filled in before the callback, which may read it.
            p->op->isDone = true;
            p->op->failed = !ok;
            p->op->progress = 1.0f;
            // Moved to a local, the callback outlives its own call even if it replaces completed.
            if (auto cb = std::move(p->op->completed)) cb();
        }
    }
}

void Runtime::unloadSceneNow(Scene& s) {
    // Cleared before the hooks, so an object they create in this scene is not made active.
    s.loaded_ = false;
    ++walkDepth_;
    // Hooks run for the whole scene before anything is freed, so an onDestroy can still reach
    // other objects of the scene.
    for (auto& root : s.roots_) lifetime_->destroyTreeHooks(*root);
    for (auto& t : s.templates_) lifetime_->destroyTreeHooks(*t);
    --walkDepth_;
    // Moved out first, so the scene already looks empty to a subsystem that searches it while
    // objects are being freed.
    auto roots = std::move(s.roots_);
    s.roots_.clear();
    for (auto& r : roots) lifetime_->freeObject(std::move(r));
    auto templates = std::move(s.templates_);
    s.templates_.clear();
    for (auto& t : templates) lifetime_->freeObject(std::move(t));
}

bool Runtime::installScene(std::unique_ptr<Scene> scene, LoadMode mode) {
    if (mode == LoadMode::Single) {
        // The old scenes leave the list before they unload, so lookups from their hooks no longer
        // find them. They stay alive in this local, because their names are still compared with
        // the waiting unloads.
        auto old = std::move(scenes_);
        scenes_.clear();
        active_ = nullptr;
        for (auto& s : old) unloadSceneNow(*s);
        // Invokes of freed components are dropped at their due time; routines were stopped.
        for (auto& p : pendingLoads_)
            if (p->unload)
                for (auto& s : old) p->replaced = p->replaced || s->name_ == p->name;
    } else if (Scene* existing = findScene(scene->name_)) {
        (void)existing;  // additive loads of a loaded name keep both, as engines do
    }
    Scene* raw = scene.get();
    // Set before the hooks, so that an object they create in this scene becomes active under an
    // active parent.
    raw->loaded_ = true;
    scenes_.push_back(std::move(scene));
    // An additive load takes over only when no scene is active.
    if (mode == LoadMode::Single || !active_) active_ = raw;
    // Hooks may move roots (objects surviving loads leave for the persistent scene).
    std::vector<ObjectRef> roots;
    for (auto& r : raw->roots_) roots.emplace_back(*r);
    // Keeps activateTree from flushing between roots; a root destroyed by an earlier root's hooks
    // is then skipped by its flag.
    ++walkDepth_;
    for (auto& ref : roots)
        if (SceneObject* root = ref.get(); root && !root->destroyed_) activateTree(*root);
    --walkDepth_;
    return true;
}

SceneObject* Scene::findPath(std::string_view path) const {
    // For "Ward/Bed/Lamp" the head is "Ward" and "Bed/Lamp" goes to findChild. Only the first live
    // root of that name is tried, even if the rest is not found under it.
    auto slash = path.find('/');
    const auto head = path.substr(0, slash);
    for (const auto& r : roots_)
        if (r->name() == head && !r->isDestroyed())
            return slash == std::string_view::npos ? r.get() : r->findChild(path.substr(slash + 1));
    return nullptr;
}

SceneObject* Scene::findTemplate(std::string_view name) const {
    // Splits the path as findPath does, but searches the templates and does not skip destroyed
    // ones.
    auto slash = name.find('/');
    const auto head = name.substr(0, slash);
    for (const auto& t : templates_)
        if (t->name() == head)
            return slash == std::string_view::npos ? t.get() : t->findChild(name.substr(slash + 1));
    return nullptr;
}

}  // namespace platform
