#pragma once
// A scene object: name, tag, layer, active flag, parent and ordered children, a transform and
// components. Parents own their children; components are owned by their object. Everything
// else refers to objects through ObjectRef.
#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "platform/core/Handle.h"

namespace platform {

class Component;
class Scene;
class Runtime;
class SceneObject;

using ObjectRef = Ref<SceneObject>;

class SceneObject : public WeakTarget {
  public:
    using AnchorBase = SceneObject;

    explicit SceneObject(std::string name = "Object");
    ~SceneObject();

    // --- identity -------------------------------------------------------------------------
    const std::string& name() const { return name_; }
    void setName(std::string n) { name_ = std::move(n); }
    const std::string& tag() const { return tag_; }
    void setTag(std::string t) { tag_ = std::move(t); }
    bool compareTag(std::string_view t) const { return tag_ == t; }
    int layer() const { return layer_; }
    void setLayer(int l) { layer_ = l; }
    // Creation order, unique for the runtime's life: ties in draw order break by it.
    uint64_t serial() const { return serial_; }

    // --- activity -------------------------------------------------------------------------
    bool activeSelf() const { return activeSelf_; }
    bool activeInHierarchy() const { return activeInHierarchy_; }
    // Runs enable/disable hooks on the whole subtree whose hierarchy state changes.
    void setActive(bool active);
    // Marked when destruction was requested; the object goes at the end of the frame.
    bool isDestroyed() const { return destroyed_; }
    // Survives single-mode scene loads (moved to the runtime's persistent scene).
    void markPersistent();

    // --- hierarchy ------------------------------------------------------------------------
    SceneObject* parent() const { return parent_; }
    Scene* scene() const { return scene_; }
    std::size_t childCount() const { return children_.size(); }
    // Out-of-range indices give nullptr, never a fault.
    SceneObject* child(std::size_t i) const {
        return i < children_.size() ? children_[i].get() : nullptr;
    }
    const std::vector<std::unique_ptr<SceneObject>>& children() const { return children_; }
    int siblingIndex() const;
    // Moves this object among its siblings; the index is clamped to the valid range.
    void setSiblingIndex(int index);
    void setAsLastSibling();
    void setAsFirstSibling();
    // Re-parents (nullptr: to the root of the object's scene). keepWorld keeps the world
    // placement (locals recomputed); otherwise the locals are kept.
    void setParent(SceneObject* newParent, bool keepWorld = true);
    bool isAncestorOf(const SceneObject* other) const;
    // Finds a descendant by a path of names separated by '/' ("Panel/Button").
    SceneObject* findChild(std::string_view path) const;
    // Path of names from the scene root, '/' between names.
    std::string path() const;

    // --- transform (world units; rotation as a quaternion, Euler angles in degrees) --------
    const glm::vec3& localPosition() const { return localPos_; }
    void setLocalPosition(const glm::vec3& p);
    const glm::quat& localRotation() const { return localRot_; }
    void setLocalRotation(const glm::quat& q);
    glm::vec3 localEuler() const;
    void setLocalEuler(const glm::vec3& degrees);
    const glm::vec3& localScale() const { return localScale_; }
    void setLocalScale(const glm::vec3& s);

    glm::vec3 position() const;
    void setPosition(const glm::vec3& p);
    glm::quat rotation() const;
    void setRotation(const glm::quat& q);
    glm::vec3 euler() const;
    void setEuler(const glm::vec3& degrees);
    glm::vec3 lossyScale() const;
    const glm::mat4& localToWorld() const;
    glm::mat4 worldToLocal() const { return glm::inverse(localToWorld()); }
    glm::vec3 transformPoint(const glm::vec3& local) const;
    glm::vec3 inverseTransformPoint(const glm::vec3& world) const;
    // Bumped on every change of this object's world placement (own or an ancestor's).
    uint64_t transformVersion() const;

    // --- UI rectangle (canvas units, pivot at the centre) -----------------------------------
    bool hasRect() const { return hasRect_; }
    void setHasRect(bool r) { hasRect_ = r; }
    const glm::vec2& rectSize() const { return rectSize_; }
    void setRectSize(const glm::vec2& s);

    // --- components -----------------------------------------------------------------------
    const std::vector<std::unique_ptr<Component>>& components() const { return components_; }
    template <typename T>
    T* getComponent() const;
    template <typename T>
    std::vector<T*> getComponents() const;
    template <typename T>
    T* getComponentInChildren(bool includeInactive = false) const;
    template <typename T>
    std::vector<T*> getComponentsInChildren(bool includeInactive = false) const;
    template <typename T>
    T* getComponentInParent() const;
    Component* getComponentByKind(std::string_view kind) const;
    // Adds a component; its creation and enable hooks run at once when the object is active.
    // Returns nullptr when those hooks removed the component again (e.g. a duplicate manager
    // destroying its own object): `this` may then be gone too, outside a frame.
    template <typename T, typename... Args>
    T* addComponent(Args&&... args);
    Component* addComponent(std::unique_ptr<Component> c);
    // Whether any component ever added hears the physics hook (Component::PhysicsHook).
    bool anyHears(uint8_t hook) const { return (quietHooks_ & hook) == 0; }

  private:
    friend class Runtime;
    friend class ObjectLifetime;
    friend class Scene;
    friend class Component;
    friend class SceneManager;
    friend class SceneLoader;

    void updateHierarchyActive(bool parentActive, std::vector<Component*>& enabling,
                               std::vector<Component*>& disabling);
    // Recomputes the subtree's active-in-hierarchy state and runs the hooks of what changed.
    void refreshHierarchyActive();
    void invalidateWorld() const;
    void attachTo(Scene* scene);

    std::string name_;
    std::string tag_ = "Untagged";
    int layer_ = 0;
    uint64_t serial_ = 0;
    bool activeSelf_ = true;
    bool activeInHierarchy_ = false;  // true only once in a loaded scene
    bool destroyed_ = false;
    bool destroyHooksRan_ = false;  // once per object, however many times it was queued
    bool hasRect_ = false;
    uint8_t quietHooks_ = 0xff;  // hooks no component added hears

    SceneObject* parent_ = nullptr;
    Scene* scene_ = nullptr;
    std::vector<std::unique_ptr<SceneObject>> children_;
    std::vector<std::unique_ptr<Component>> components_;

    glm::vec3 localPos_{0.0f};
    glm::quat localRot_{1.0f, 0.0f, 0.0f, 0.0f};
    glm::vec3 localScale_{1.0f};
    glm::vec2 rectSize_{100.0f, 100.0f};

    mutable glm::mat4 world_{1.0f};
    mutable bool worldDirty_ = true;
    mutable uint64_t version_ = 1;
};

}  // namespace platform

#include "platform/core/Component.h"

namespace platform {

template <typename T>
T* SceneObject::getComponent() const {
    for (const auto& c : components_)
        if (auto* t = dynamic_cast<T*>(c.get()); t && !c->isRemoved()) return t;
    return nullptr;
}

template <typename T>
std::vector<T*> SceneObject::getComponents() const {
    std::vector<T*> out;
    for (const auto& c : components_)
        if (auto* t = dynamic_cast<T*>(c.get()); t && !c->isRemoved()) out.push_back(t);
    return out;
}

template <typename T>
T* SceneObject::getComponentInChildren(bool includeInactive) const {
    if (!includeInactive && !activeInHierarchy_) return nullptr;
    if (auto* t = getComponent<T>()) return t;
    for (const auto& ch : children_)
        if (auto* t = ch->getComponentInChildren<T>(includeInactive)) return t;
    return nullptr;
}

template <typename T>
std::vector<T*> SceneObject::getComponentsInChildren(bool includeInactive) const {
    std::vector<T*> out;
    if (!includeInactive && !activeInHierarchy_) return out;
    for (auto* t : getComponents<T>()) out.push_back(t);
    for (const auto& ch : children_)
        for (auto* t : ch->getComponentsInChildren<T>(includeInactive)) out.push_back(t);
    return out;
}

template <typename T>
T* SceneObject::getComponentInParent() const {
    for (const SceneObject* o = this; o; o = o->parent_)
        if (auto* t = o->getComponent<T>()) return t;
    return nullptr;
}

template <typename T, typename... Args>
T* SceneObject::addComponent(Args&&... args) {
    static_assert(std::is_base_of_v<Component, T>);
    auto c = std::make_unique<T>(std::forward<Args>(args)...);
    c->quietHooks_ = Component::quietHooksOf<T>();
    return static_cast<T*>(addComponent(std::move(c)));
}

}  // namespace platform
