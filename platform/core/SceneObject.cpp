/*
 * Keeps a tree of objects whose ownership lies in sibling lists, while parent and scene are plain
 * pointers that have to be updated with every move. Transform setters store local values and mark
 * the whole subtree dirty; localToWorld rebuilds a matrix when it is next asked for. Activity
 * changes are first worked out for a whole subtree, and only then do the component hooks run,
 * because a hook may alter the tree. Those hooks, serial numbers and the persistent scene come
 * from the current Runtime.
 */
#include "platform/core/SceneObject.h"

#include <algorithm>
#include <cmath>
#include <glm/gtc/matrix_transform.hpp>
#include <glm/gtx/quaternion.hpp>

#include "platform/core/Runtime.h"

namespace platform {

namespace {

// The local point that `world` is under a parent of transform `m`. An axis the parent flattens
// to zero scale (a panel tweened shut) has no inverse: that coordinate keeps its value from
// `keep` and the others are solved as usual. Never gives a point that is not finite.
glm::vec3 localPointUnder(const glm::mat4& m, const glm::vec3& world, const glm::vec3& keep) {
    // A copy whose flat columns are replaced below so that it can be inverted.
    glm::mat4 solvable = m;
    bool flat[3] = {};
    int flats = 0;
    for (int j = 0; j < 3; ++j) {
        const glm::vec3 axis(m[j]);
        // Compares the squared length, so an axis of length 1e-12 or less counts as flat.
        if (glm::dot(axis, axis) <= 1e-24f) flat[j] = true, ++flats;
    }
    for (int j = 0; j < 3 && flats > 0; ++j) {
        if (!flat[j]) continue;
        glm::vec3 stand(0.0f);
        stand[j] = 1.0f;
        // With one flat axis the replacement stands at right angles to the other two, so it takes
        // up any offset from their plane and leaves their coordinates alone. With more flat axes
        // the plain unit axis is used.
        if (flats == 1) {
            const glm::vec3 a(m[(j + 1) % 3]), b(m[(j + 2) % 3]);
            const glm::vec3 c = glm::cross(a, b);
            // The cross product is zero when the other two axes are parallel; the unit axis then
            // stays, as a zero vector can't be normalized.
            if (glm::dot(c, c) > 0.0f) stand = glm::normalize(c);
        }
        solvable[j] = glm::vec4(stand, 0.0f);
    }
    // Example: a parent at the origin with scale (2, 0, 1), world (4, 5, 0) and keep (1, 7, 0).
    // The y column becomes (0, 1, 0), the solution is (2, 5, 0), and the loop below restores y,
    // giving (2, 7, 0).
    glm::vec3 local(glm::inverse(solvable) * glm::vec4(world, 1.0f));
    for (int j = 0; j < 3; ++j)
        if (flat[j] || !std::isfinite(local[j])) local[j] = keep[j];
    return local;
}

}  // namespace

SceneObject::SceneObject(std::string name) : name_(std::move(name)) {
    bindAnchor(static_cast<SceneObject*>(this));
    // Without a current Runtime the serial stays 0.
    if (auto* rt = Runtime::current()) serial_ = rt->nextSerial();
}

SceneObject::~SceneObject() = default;

// ---- activity --------------------------------------------------------------------------------

void SceneObject::setActive(bool active) {
    if (activeSelf_ == active) return;
    activeSelf_ = active;
    // Outside a loaded scene only the flag is stored and no hook runs.
    if (!scene_ || !scene_->loaded_) return;
    refreshHierarchyActive();
}

void SceneObject::refreshHierarchyActive() {
    // A root has nothing above it to switch it off, so it counts as having an active parent.
    const bool parentActive = parent_ ? parent_->activeInHierarchy_ : true;
    std::vector<Component*> enabling, disabling;
    // Collects before calling anything, as a hook that moves or adds objects would upset a walk
    // over the child lists. Needs a current Runtime.
    updateHierarchyActive(parentActive, enabling, disabling);
    Runtime* rt = Runtime::current();
    rt->enterWalk();  // the lists stay valid while their hooks run
    for (Component* c : disabling) c->setEnabledHooks(false, *rt);
    for (Component* c : enabling) c->setEnabledHooks(true, *rt);
    rt->leaveWalk();
}

void SceneObject::updateHierarchyActive(bool parentActive, std::vector<Component*>& enabling,
                                        std::vector<Component*>& disabling) {
    // An object marked for destruction counts as inactive, and so does everything below it.
    const bool now = parentActive && activeSelf_ && !destroyed_;
    if (now != activeInHierarchy_) {
        activeInHierarchy_ = now;
        for (auto& c : components_)
            if (!c->removed_) (now ? enabling : disabling).push_back(c.get());
    }
    // Children are visited even when this object's state didn't change, since theirs may still be
    // out of date.
    for (auto& ch : children_) ch->updateHierarchyActive(now, enabling, disabling);
}

void SceneObject::markPersistent() {
    Runtime* rt = Runtime::current();
    if (!rt || !scene_ || scene_ == &rt->persistentScene()) return;
    // The whole tree moves, not just this object: called on "Canvas/Panel", it takes Canvas along.
    SceneObject* root = this;
    while (root->parent_) root = root->parent_;
    Scene& target = rt->persistentScene();
    Scene* from = root->scene_;
    auto it = std::find_if(from->roots_.begin(), from->roots_.end(),
                           [&](const auto& p) { return p.get() == root; });
    // Objects under a template are not in roots_ and stay where they are.
    if (it == from->roots_.end()) return;
    // Ownership is taken out first; erasing the entry while it still held the object would destroy
    // the tree.
    auto owned = std::move(*it);
    from->roots_.erase(it);
    target.roots_.push_back(std::move(owned));
    root->attachTo(&target);
}

// Updates only the scene pointers of the subtree; moving the owning entry between lists is the
// caller's job.
void SceneObject::attachTo(Scene* scene) {
    scene_ = scene;
    for (auto& ch : children_) ch->attachTo(scene);
}

// ---- hierarchy -------------------------------------------------------------------------------

static std::vector<std::unique_ptr<SceneObject>>* siblingList(SceneObject* parent, Scene* scene,
                                                              const SceneObject* self) {
    if (parent) return const_cast<std::vector<std::unique_ptr<SceneObject>>*>(&parent->children());
    if (!scene) return nullptr;
    auto* roots = const_cast<std::vector<std::unique_ptr<SceneObject>>*>(&scene->roots());
    // A parentless object is a root or a template, and only a search of the roots tells which.
    if (std::any_of(roots->begin(), roots->end(), [&](const auto& p) { return p.get() == self; }))
        return roots;
    auto* templates = const_cast<std::vector<std::unique_ptr<SceneObject>>*>(&scene->templates());
    return templates;
}

int SceneObject::siblingIndex() const {
    auto* list = siblingList(parent_, scene_, this);
    if (!list) return 0;
    for (std::size_t i = 0; i < list->size(); ++i)
        if ((*list)[i].get() == this) return int(i);
    return 0;
}

void SceneObject::setSiblingIndex(int index) {
    auto* list = siblingList(parent_, scene_, this);
    if (!list || list->empty()) return;
    const int from = siblingIndex();
    const int to = std::clamp(index, 0, int(list->size()) - 1);
    if (from == to) return;
    // The target index applies after removal, so it is the final position: moving A to 2 in [A, B,
    // C, D] leaves [B, C, D], then [B, C, A, D].
    auto owned = std::move((*list)[std::size_t(from)]);
    list->erase(list->begin() + from);
    list->insert(list->begin() + to, std::move(owned));
}

void SceneObject::setAsLastSibling() {
    // Relies on the clamp: with four siblings this becomes 3.
    setSiblingIndex(1 << 30);
}
void SceneObject::setAsFirstSibling() {
    setSiblingIndex(0);
}

bool SceneObject::isAncestorOf(const SceneObject* other) const {
    // Starts at the parent, so an object is not its own ancestor, and null gives false.
    for (const SceneObject* o = other ? other->parent_ : nullptr; o; o = o->parent_)
        if (o == this) return true;
    return false;
}

void SceneObject::setParent(SceneObject* newParent, bool keepWorld) {
    if (newParent == this || isAncestorOf(newParent)) return;  // would make a cycle
    if (newParent == parent_) return;
    // Read before parent_ changes, because all three are computed through the parent chain.
    const glm::vec3 worldPos = position();
    const glm::quat worldRot = rotation();
    const glm::vec3 worldScale = lossyScale();

    auto* from = siblingList(parent_, scene_, this);
    std::unique_ptr<SceneObject> owned;
    if (from) {
        auto it = std::find_if(from->begin(), from->end(),
                               [&](const auto& p) { return p.get() == this; });
        if (it != from->end()) {
            owned = std::move(*it);
            from->erase(it);
        }
    }
    if (!owned) return;  // not owned by any list: nothing sensible to do
    // Moving to the root keeps the object in its present scene.
    Scene* targetScene = newParent ? newParent->scene_ : scene_;
    parent_ = newParent;
    if (newParent) {
        newParent->children_.push_back(std::move(owned));
    } else if (targetScene) {
        targetScene->roots_.push_back(std::move(owned));
    }
    if (targetScene != scene_) attachTo(targetScene);

    if (keepWorld) {
        // Along an axis the new parent flattens, the old local coordinate is kept, as no value
        // there could reproduce the world position.
        localPos_ =
            parent_ ? localPointUnder(parent_->localToWorld(), worldPos, localPos_) : worldPos;
        const glm::quat parentRot = parent_ ? parent_->rotation() : glm::quat(1, 0, 0, 0);
        localRot_ = glm::normalize(glm::inverse(parentRot) * worldRot);
        const glm::vec3 parentScale = parent_ ? parent_->lossyScale() : glm::vec3(1.0f);
        // World scale 6 under a parent scale of 2 gives 3. A parent scale of 0 gives 0 instead of
        // an infinity.
        auto safeDiv = [](float a, float b) { return b == 0.0f ? 0.0f : a / b; };
        localScale_ =
            glm::vec3(safeDiv(worldScale.x, parentScale.x), safeDiv(worldScale.y, parentScale.y),
                      safeDiv(worldScale.z, parentScale.z));
    }
    // Needed with or without keepWorld: the branch above writes the locals directly, and unchanged
    // locals mean a new placement under a new parent.
    invalidateWorld();

    if (scene_ && scene_->loaded_) refreshHierarchyActive();
}

SceneObject* SceneObject::findChild(std::string_view path) const {
    const SceneObject* cur = this;
    std::size_t start = 0;
    // For "Panel/Button" the first round takes "Panel" and moves start to 6. The first live child
    // of that name is followed with no going back, so a second "Panel" that holds the Button is
    // not tried.
    while (cur && start <= path.size()) {
        auto end = path.find('/', start);
        if (end == std::string_view::npos) end = path.size();
        const auto part = path.substr(start, end - start);
        const SceneObject* next = nullptr;
        for (const auto& ch : cur->children_)
            if (ch->name_ == part && !ch->destroyed_) {
                next = ch.get();
                break;
            }
        cur = next;
        if (end == path.size()) break;
        start = end + 1;
    }
    return const_cast<SceneObject*>(cur);
}

std::string SceneObject::path() const {
    std::string p = name_;
    for (const SceneObject* o = parent_; o; o = o->parent_) p = o->name_ + "/" + p;
    return p;
}

// ---- transform -------------------------------------------------------------------------------

void SceneObject::invalidateWorld() const {
    // Descends even into objects that are already dirty; stopping there would leave their version_
    // behind, and observers compare that number to notice a move.
    worldDirty_ = true;
    ++version_;
    for (const auto& ch : children_) ch->invalidateWorld();
}

uint64_t SceneObject::transformVersion() const {
    return version_;
}

void SceneObject::setLocalPosition(const glm::vec3& p) {
    localPos_ = p;
    invalidateWorld();
}
void SceneObject::setLocalRotation(const glm::quat& q) {
    localRot_ = glm::normalize(q);
    invalidateWorld();
}
glm::vec3 SceneObject::localEuler() const {
    // Derived from the quaternion, so the angles can differ from those set: a z of 270 reads back
    // as about -90.
    return glm::degrees(glm::eulerAngles(localRot_));
}
void SceneObject::setLocalEuler(const glm::vec3& d) {
    setLocalRotation(glm::quat(glm::radians(d)));
}
void SceneObject::setLocalScale(const glm::vec3& s) {
    localScale_ = s;
    invalidateWorld();
}

const glm::mat4& SceneObject::localToWorld() const {
    if (worldDirty_) {
        // Scale applies first, then rotation, then translation: with scale 2 and position 5 on x,
        // local x = 1 lands at 7.
        glm::mat4 local = glm::translate(glm::mat4(1.0f), localPos_) * glm::toMat4(localRot_) *
                          glm::scale(glm::mat4(1.0f), localScale_);
        // Asking the parent also refreshes any dirty ancestors. The result refers to the cache, so
        // a later rebuild changes it under a caller who kept the reference.
        world_ = parent_ ? parent_->localToWorld() * local : local;
        worldDirty_ = false;
    }
    return world_;
}

glm::vec3 SceneObject::position() const {
    return glm::vec3(localToWorld()[3]);
}

void SceneObject::setPosition(const glm::vec3& p) {
    if (!parent_) {
        setLocalPosition(p);
        return;
    }
    setLocalPosition(localPointUnder(parent_->localToWorld(), p, localPos_));
}

glm::quat SceneObject::rotation() const {
    glm::quat q = localRot_;
    // Each ancestor multiplies from the left, so it turns the result of everything below it. Scale
    // plays no part.
    for (const SceneObject* o = parent_; o; o = o->parent_) q = o->localRot_ * q;
    return q;
}

void SceneObject::setRotation(const glm::quat& q) {
    const glm::quat parentRot = parent_ ? parent_->rotation() : glm::quat(1, 0, 0, 0);
    // World rotation is parent * local, so the parent's inverse goes on the left.
    setLocalRotation(glm::inverse(parentRot) * q);
}

glm::vec3 SceneObject::euler() const {
    return glm::degrees(glm::eulerAngles(rotation()));
}
void SceneObject::setEuler(const glm::vec3& d) {
    setRotation(glm::quat(glm::radians(d)));
}

glm::vec3 SceneObject::lossyScale() const {
    glm::vec3 s = localScale_;
    // A per-axis product that ignores rotation. For a child turned 90 degrees about z under a
    // parent scaled (2, 1, 1) it gives x = 2, though the child's x axis then lies along the
    // parent's y and has length 1.
    for (const SceneObject* o = parent_; o; o = o->parent_) s *= o->localScale_;
    return s;
}

glm::vec3 SceneObject::transformPoint(const glm::vec3& local) const {
    return glm::vec3(localToWorld() * glm::vec4(local, 1.0f));
}

glm::vec3 SceneObject::inverseTransformPoint(const glm::vec3& world) const {
    // A coordinate along a flattened axis comes back as 0.
    return localPointUnder(localToWorld(), world, glm::vec3(0.0f));
}

void SceneObject::setRectSize(const glm::vec2& s) {
    rectSize_ = s;
    hasRect_ = true;
    // The size isn't part of the matrix, so the cached one stays valid and the children's versions
    // are left alone.
    ++version_;
}

// ---- components ------------------------------------------------------------------------------

Component* SceneObject::getComponentByKind(std::string_view kind) const {
    for (const auto& c : components_)
        if (!c->removed_ && c->kindName() == kind) return c.get();
    return nullptr;
}

Component* SceneObject::addComponent(std::unique_ptr<Component> c) {
    Component* raw = c.get();
    raw->object_ = this;
    quietHooks_ &= raw->quietHooks_;
    Runtime* rt = Runtime::current();
    // A component that arrives without a kind gets the one registered for its actual type.
    if (rt && !raw->kind_) raw->kind_ = rt->registry().findByType(typeid(*raw));
    // Stored before the hooks run, so they can already find it on the object.
    components_.push_back(std::move(c));
    // The hooks below may destroy the component and even this object, so the return reads only
    // this weak reference and no member.
    const Ref<Component> alive(raw);
    if (rt) {
        rt->componentAdded(*raw);
        // On an inactive object the enable hooks wait until refreshHierarchyActive finds it
        // active.
        if (activeInHierarchy_ && scene_ && scene_->loaded_) raw->setEnabledHooks(true, *rt);
    }
    return alive.get();  // nullptr when its own hooks removed it (and maybe this object)
}

}  // namespace platform
