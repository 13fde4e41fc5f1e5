#pragma once
// 3D trigger boxes: axis-aligned (rotation ignored), world scale applied. Overlap begins and
// ends between two of them when at least one is a trigger, tested each physics tick.
#include <glm/glm.hpp>

#include <cstdint>

#include "platform/core/Component.h"

namespace platform {

class PhysicsWorld;
class ComponentRegistry;

class Collider3D : public Component {
  public:
    ~Collider3D() override;
    bool isTrigger() const { return trigger_; }
    void setTrigger(bool t) { trigger_ = t; }
    // World-space bounds: min corner, max corner.
    virtual std::pair<glm::vec3, glm::vec3> worldBounds() const = 0;

    void onEnable() override;
    void onDisable() override;
    void onDestroy() override;

  protected:
    bool trigger_ = false;

  private:
    friend class PhysicsWorld;
    friend void registerPhysicsKinds(ComponentRegistry&);
    PhysicsWorld* world_ = nullptr;
    uint64_t id_ = 0;
    std::size_t index_ = 0;
};

class BoxCollider3D : public Collider3D {
  public:
    glm::vec3 size{1.0f};
    glm::vec3 center{0.0f};
    std::pair<glm::vec3, glm::vec3> worldBounds() const override;
};

}  // namespace platform
