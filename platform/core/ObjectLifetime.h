#pragma once
// Creation, deferred destruction and the list of live components. The runtime owns one and
// forwards its object calls to it; where the flushes fall in the frame is written in Runtime.h.
//
// Contract:
// - createObject puts the object at the root of the given scene (the active one; a new
//   "Untitled" scene when none is loaded) or under a parent; no hook runs until components are
//   added. instantiate builds the whole copy detached, then attaches, registers and (in a loaded
//   scene) enables it, so no hook sees a half-made subtree.
// - destroy marks the object at once (lookups skip it from then on); its disable and onDestroy
//   hooks run, subsystems hear of it, its routines stop and it is freed at the next flush. A
//   positive delay counts game time and is checked at each flush. A destroyed component runs its
//   hooks at once and is freed at the next flush.
// - Flushes happen at the frame's end and, outside a frame, when the outermost walk bracket
//   closes (at once when there is none). destroyImmediate frees at once only outside a frame and
//   any walk; otherwise it is a plain destroy.
// - References (Handle.h) to a freed object or component test empty; nothing else is told.
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "platform/core/Handle.h"
#include "platform/core/SceneObject.h"

namespace platform {

class Component;
class Runtime;
class Scene;

class ObjectLifetime {
  public:
    explicit ObjectLifetime(Runtime& rt) : rt_(rt) {}
    ObjectLifetime(const ObjectLifetime&) = delete;
    ObjectLifetime& operator=(const ObjectLifetime&) = delete;

    SceneObject& createObject(std::string name, SceneObject* parent, Scene* scene);
    SceneObject& instantiate(const SceneObject& original, SceneObject* parent,
                             std::optional<glm::vec3> position, std::optional<glm::quat> rotation);
    // Runs creation/enable hooks of every active component under `root`.
    void activateTree(SceneObject& root);

    void destroy(SceneObject& obj, float delay);
    void destroy(Component& c);
    void destroyImmediate(SceneObject& obj);
    // Frees what is due: timed destructions whose time came, then the queues until empty.
    void flush();
    // Disable and destroy hooks of a whole subtree (an unloading scene, a queued destroy).
    void destroyTreeHooks(SceneObject& obj);
    // Releases a detached subtree: subsystems hear of each object, routines stop, then freed.
    void freeObject(std::unique_ptr<SceneObject> obj);

    // Live components in creation order; freed ones leave null slots until compact().
    void componentAdded(Component& c);
    const std::vector<Component*>& components() const { return components_; }
    void compact();

  private:
    void forget(Component& c);

    Runtime& rt_;
    std::vector<Component*> components_;
    bool componentsHaveHoles_ = false;
    std::vector<ObjectRef> destroyQueue_;
    std::vector<std::pair<ObjectRef, double>> timedDestroys_;
    std::vector<Ref<Component>> componentDestroyQueue_;
};

}  // namespace platform
