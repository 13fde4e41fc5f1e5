/*
 * Creates, copies, activates and frees scene objects, and keeps the flat list of live components.
 * Destruction has two stages: destroy() marks and queues, then flush() runs an object's remaining
 * hooks and frees it. Inside a frame or a walk only the first stage happens, so pointers held by
 * running code stay valid; otherwise flush() follows at once. Queues hold weak references, so an
 * entry whose target went first simply tests empty. Removed components leave holes in the list
 * until compact() closes them.
 */
#include "platform/core/ObjectLifetime.h"

#include <algorithm>
#include <functional>
#include <unordered_map>

#include "platform/core/Guard.h"
#include "platform/core/Runtime.h"

namespace platform {

// The component remembers its slot so that forget() can find it without a search. Register each
// one once: a second call would overwrite the index, and forget() would leave the first slot
// pointing at a freed component.
void ObjectLifetime::componentAdded(Component& c) {
    c.runtimeIndex_ = components_.size();
    components_.push_back(&c);
}

// Closes the holes in place and keeps the order: [A, null, B] becomes [A, B], and B's index goes
// from 2 to 1. Indexes into the list taken before the call are stale after it.
void ObjectLifetime::compact() {
    if (!componentsHaveHoles_) return;
    std::size_t w = 0;
    for (std::size_t r = 0; r < components_.size(); ++r) {
        if (!components_[r]) continue;
        components_[r]->runtimeIndex_ = w;
        components_[w++] = components_[r];
    }
    components_.resize(w);
    componentsHaveHoles_ = false;
}

SceneObject& ObjectLifetime::createObject(std::string name, SceneObject* parent, Scene* scene) {
    auto obj = std::make_unique<SceneObject>(std::move(name));
    SceneObject* raw = obj.get();
    // A parent decides the scene, and the scene argument then counts for nothing. Without a parent
    // the object goes to the given scene, else the active one, else a new "Untitled" one.
    if (parent) {
        raw->parent_ = parent;
        raw->scene_ = parent->scene_;
        parent->children_.push_back(std::move(obj));
    } else {
        Scene* s = scene ? scene : rt_.activeScene();
        if (!s) s = &rt_.createScene("Untitled");
        raw->scene_ = s;
        s->roots_.push_back(std::move(obj));
    }
    if (raw->scene_ && raw->scene_->loaded_) {
        const bool parentActive = parent ? parent->activeInHierarchy_ : true;
        raw->activeInHierarchy_ = parentActive && raw->activeSelf_;
    }
    return *raw;
}

namespace {

class MapCopyContext final : public CopyContext {
  public:
    std::unordered_map<const SceneObject*, SceneObject*> objects;
    std::unordered_map<const Component*, Component*> components;
    SceneObject* mapObject(SceneObject* o) const override {
        // A reference to an object outside the copied subtree keeps pointing at the original.
        auto it = objects.find(o);
        return it == objects.end() ? o : it->second;
    }
    Component* mapComponent(Component* c) const override {
        auto it = components.find(c);
        // Null means "not copied"; the component reference codec then keeps the original itself.
        return it == components.end() ? nullptr : it->second;
    }
};

}  // namespace

// Works in two passes: copyTree builds every object and component and fills the maps, then the
// fields are copied. A field may refer to an object later in the tree, whose copy exists only
// after the first pass.
SceneObject& ObjectLifetime::instantiate(const SceneObject& original, SceneObject* parent,
                                  std::optional<glm::vec3> position,
                                  std::optional<glm::quat> rotation) {
    MapCopyContext ctx;
    std::vector<std::pair<const Component*, Component*>> pairs;
    // Build the copy detached first, so no hook sees a half-made subtree.
    std::function<std::unique_ptr<SceneObject>(const SceneObject&)> copyTree =
        [&](const SceneObject& src) {
            auto dst = std::make_unique<SceneObject>(src.name_);
            dst->tag_ = src.tag_;
            dst->layer_ = src.layer_;
            dst->activeSelf_ = src.activeSelf_;
            dst->hasRect_ = src.hasRect_;
            dst->rectSize_ = src.rectSize_;
            dst->localPos_ = src.localPos_;
            dst->localRot_ = src.localRot_;
            dst->localScale_ = src.localScale_;
            ctx.objects[&src] = dst.get();
            for (const auto& c : src.components_) {
                if (c->removed_) continue;
                const Component& original = *c;
                const ComponentKind* k =
                    c->kind_ ? c->kind_ : rt_.registry().findByType(typeid(original));
                if (!k) {
                    rt_.log().error("Cannot copy an unregistered component on '" + src.path() + "'");
                    continue;
                }
                auto nc = k->make();
                nc->kind_ = k;
                nc->enabled_ = c->enabled_;
                nc->object_ = dst.get();
                ctx.components[c.get()] = nc.get();
                pairs.emplace_back(c.get(), nc.get());
                // Intersected, so what stays set on the object is set on every component copied to
                // it.
                dst->quietHooks_ &= nc->quietHooks_;
                dst->components_.push_back(std::move(nc));
            }
            for (const auto& ch : src.children_) {
                if (ch->destroyed_) continue;
                auto copy = copyTree(*ch);
                copy->parent_ = dst.get();
                dst->children_.push_back(std::move(copy));
            }
            return dst;
        };
    auto root = copyTree(original);
    // Only the top object is renamed; its descendants keep their names.
    root->name_ = original.name_ + "(Clone)";
    for (auto& [src, dst] : pairs)
        if (dst->kind_) dst->kind_->fields.copyAll(src, dst, ctx);

    SceneObject* raw = root.get();
    Scene* scene = parent ? parent->scene_ : rt_.activeScene();
    if (!scene) scene = &rt_.createScene("Untitled");
    raw->parent_ = parent;
    if (parent)
        parent->children_.push_back(std::move(root));
    else
        scene->roots_.push_back(std::move(root));
    raw->attachTo(scene);
    raw->invalidateWorld();
    // Placed once the parent link is set but before activateTree(), so enable hooks already see
    // the final position and rotation.
    if (position) raw->setPosition(*position);
    if (rotation) raw->setRotation(*rotation);

    std::function<void(SceneObject&)> reg = [&](SceneObject& o) {
        for (auto& c : o.components_) componentAdded(*c);
        for (auto& ch : o.children_) reg(*ch);
    };
    reg(*raw);
    // In a scene not yet loaded the copy is attached and registered, but no enable hooks run here.
    if (scene->loaded_) activateTree(*raw);
    return *raw;
}

void ObjectLifetime::activateTree(SceneObject& root) {
    std::vector<Component*> enabling, disabling;
    const bool parentActive = root.parent_ ? root.parent_->activeInHierarchy_ : true;
    root.activeInHierarchy_ = false;
    std::function<void(SceneObject&)> clear = [&](SceneObject& o) {
        o.activeInHierarchy_ = false;
        for (auto& ch : o.children_) clear(*ch);
    };
    // With the whole subtree marked inactive first, updateHierarchyActive() starts from a known
    // state whatever flags the objects carried.
    clear(root);
    root.updateHierarchyActive(parentActive, enabling, disabling);
    rt_.enterWalk();  // the list stays valid while its hooks run
    for (Component* c : enabling) c->setEnabledHooks(true, rt_);
    rt_.leaveWalk();
}

void ObjectLifetime::destroy(SceneObject& obj, float delay) {
    if (delay > 0.0f) {
        // Only a weak reference and a due time are stored: a delay of 2 at time 10 falls due at
        // 12. The object is not marked destroyed meanwhile, and destroying it sooner is fine.
        timedDestroys_.emplace_back(ObjectRef(obj), rt_.time().time() + delay);
        return;
    }
    if (obj.destroyed_) return;
    obj.destroyed_ = true;
    destroyQueue_.emplace_back(obj);
    // Outside a frame or walk the object is freed here, so the caller must not use obj after the
    // call.
    if (!rt_.inFrame() && !rt_.walking()) flush();
}

void ObjectLifetime::destroy(Component& c) {
    if (c.removed_) return;
    // Hooks first, while everything it refers to still exists.
    c.setEnabledHooks(false, rt_);
    // onDestroy runs only for a component whose created_ flag is set. Setting removed_ afterwards
    // keeps destroyTreeHooks() from running these hooks again if the object dies in the same
    // flush.
    if (c.created_) guarded(c, "onDestroy", [&] { c.onDestroy(); });
    c.removed_ = true;
    rt_.stopRoutines(c);
    componentDestroyQueue_.emplace_back(&c);
    if (!rt_.inFrame() && !rt_.walking()) flush();
}

void ObjectLifetime::destroyImmediate(SceneObject& obj) {
    // Inside a frame something may still be walking over the object (an event list, a
    // subsystem's callbacks): it goes at the frame end instead.
    if (rt_.walking() || rt_.inFrame()) {
        destroy(obj, 0.0f);
        return;
    }
    // An object that is marked but no longer queued is already being handled by flush() or was
    // marked along with its parent, so it must not be queued again. One still queued may be added
    // twice, as the second reference is empty once the first has freed it.
    if (obj.destroyed_ && std::none_of(destroyQueue_.begin(), destroyQueue_.end(),
                                       [&](const ObjectRef& r) { return r.get() == &obj; }))
        return;
    obj.destroyed_ = true;
    destroyQueue_.emplace_back(obj);
    flush();
}

void ObjectLifetime::destroyTreeHooks(SceneObject& obj) {
    // A child queued on its own beside its parent is reached twice in one flush.
    if (obj.destroyHooksRan_) return;
    obj.destroyHooksRan_ = true;
    obj.destroyed_ = true;
    // Two passes: every component is disabled before the first onDestroy runs. Parents go before
    // their children.
    for (auto& c : obj.components_) {
        if (c->removed_) continue;
        c->setEnabledHooks(false, rt_);
    }
    for (auto& c : obj.components_) {
        if (c->removed_) continue;
        if (c->created_) guarded(*c, "onDestroy", [&] { c->onDestroy(); });
        rt_.stopRoutines(*c);
    }
    obj.activeInHierarchy_ = false;
    for (auto& ch : obj.children_) destroyTreeHooks(*ch);
}

void ObjectLifetime::freeObject(std::unique_ptr<SceneObject> obj) {
    // Children are released before their parent, and subsystems hear of each object while its
    // components still exist. The memory goes only at the reset below, which frees the whole
    // subtree through its owning pointers.
    std::function<void(SceneObject&)> release = [&](SceneObject& o) {
        for (auto& ch : o.children_) release(*ch);
        rt_.eachSubsystem([&](Subsystem& s) { s.objectDestroyed(rt_, o); });
        for (auto& c : o.components_) {
            forget(*c);
            rt_.stopRoutines(*c);
        }
    };
    release(*obj);
    obj.reset();
}

void ObjectLifetime::flush() {
    if (!timedDestroys_.empty()) {
        for (auto& [ref, due] : timedDestroys_)
            if (ref && due <= rt_.time().time() + 1e-9) destroy(*ref, 0.0f);
        std::erase_if(timedDestroys_,
                      [&](const auto& p) { return !p.first || p.first->destroyed_; });
    }
    // Hooks may destroy further things, so this repeats until both queues stay empty.
    while (!destroyQueue_.empty() || !componentDestroyQueue_.empty()) {
        // The queue is moved out so that hooks can add to destroyQueue_ without disturbing the
        // loop over this batch.
        auto queue = std::move(destroyQueue_);
        destroyQueue_.clear();
        // While the depth is raised, a destroy() called from a hook only queues and does not start
        // a flush inside this one.
        ++rt_.walkDepth_;
        for (auto& ref : queue)
            if (SceneObject* o = ref.get()) destroyTreeHooks(*o);
        --rt_.walkDepth_;
        for (auto& ref : queue) {
            SceneObject* o = ref.get();
            // With a parent and its child both queued, freeing the parent frees the child too, and
            // the child's reference is empty by the time it comes up.
            if (!o) continue;
            auto* list =
                o->parent_ ? &o->parent_->children_ : (o->scene_ ? &o->scene_->roots_ : nullptr);
            if (!list) continue;
            auto it = std::find_if(list->begin(), list->end(),
                                   [&](const auto& p) { return p.get() == o; });
            // An object with no parent that is not among the scene's roots may be one of its
            // templates.
            if (it == list->end() && o->scene_ && !o->parent_) {
                list = &o->scene_->templates_;
                it = std::find_if(list->begin(), list->end(),
                                  [&](const auto& p) { return p.get() == o; });
            }
            if (it == list->end()) continue;
            // Taken out of its list before being freed, so subsystem callbacks no longer find it
            // among its siblings.
            auto owned = std::move(*it);
            list->erase(it);
            freeObject(std::move(owned));
        }
        auto comps = std::move(componentDestroyQueue_);
        componentDestroyQueue_.clear();
        for (auto& ref : comps) {
            Component* c = ref.get();
            // Empty when the component went with its object in the loop above.
            if (!c) continue;
            SceneObject& o = c->object();
            forget(*c);
            std::erase_if(o.components_, [&](const auto& p) { return p.get() == c; });
        }
    }
}

void ObjectLifetime::forget(Component& c) {
    // The slot must hold this very component, so one that was never registered or is already
    // forgotten changes nothing. The slot is nulled rather than erased, which keeps the other
    // components' indexes right until compact().
    if (c.runtimeIndex_ < components_.size() && components_[c.runtimeIndex_] == &c) {
        components_[c.runtimeIndex_] = nullptr;
        componentsHaveHoles_ = true;
    }
}

}  // namespace platform
