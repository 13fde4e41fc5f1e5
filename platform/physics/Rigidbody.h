#pragma once
// A 2D body. Dynamic bodies fall and collide and drive their object's transform; kinematic and
// static bodies follow their object. Colliders on the object or below it (down to the next
// body) move with it. The fields may be written directly; the next physics sync applies them.
#include <glm/glm.hpp>

#include <cstdint>
#include <span>
#include <utility>
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Fields.h"
#include "platform/physics/box2d/Box2dWorld.h"

namespace platform {

class PhysicsWorld;
class Collider;
class ComponentRegistry;

enum class BodyType { Dynamic, Kinematic, Static };
template <>
std::span<const std::pair<const char*, BodyType>> enumNames<BodyType>();

class Rigidbody : public Component {
  public:
    BodyType bodyType = BodyType::Dynamic;
    float gravityScale = 1.0f;
    // A body that is not simulated takes part in nothing: no motion, events, ray casts.
    bool simulated = true;

    ~Rigidbody() override;

    void setBodyType(BodyType t);
    void setGravityScale(float s);
    void setSimulated(bool s);
    void setVelocity(glm::vec2 v);
    glm::vec2 velocity() const;
    // True when the body rests (Box2D put it to sleep) or cannot move.
    bool isSleeping() const;

    void onEnable() override;
    void onDisable() override;

  private:
    friend class PhysicsWorld;
    friend void registerPhysicsKinds(ComponentRegistry&);

    glm::vec2 velocity_{0.0f};  // scene data "velocity"; applied when the body is made

    // Owned by the world while the body is registered.
    PhysicsWorld* world_ = nullptr;
    box2d::BodyHandle body_;
    std::size_t index_ = 0;
    uint64_t syncedVersion_ = 0;  // object's transform version the body last matched
    BodyType appliedType_ = BodyType::Dynamic;
    float appliedGravity_ = 1.0f;
    bool appliedSimulated_ = true;
    std::vector<Collider*> attached_;  // colliders whose fixtures sit on this body
};

}  // namespace platform
