#pragma once
// 2D colliders. A collider sits on the body (Rigidbody) of its own object or of the nearest
// ancestor that has one; without one it is static and belongs to no body. Sizes and offsets
// are in the object's local units: its world scale applies (a 100 x 100 collider on a canvas
// scaled 0.01 covers one world unit).
#include <glm/glm.hpp>

#include <cstdint>

#include "platform/core/Component.h"
#include "platform/physics/Geometry.h"
#include "platform/physics/box2d/Box2dWorld.h"

namespace platform {

class PhysicsWorld;
class Rigidbody;
class ComponentRegistry;

class Collider : public Component {
  public:
    ~Collider() override;

    bool isTrigger() const { return trigger_; }
    void setTrigger(bool t);
    // The body this collider moves with; nullptr when it has none (static).
    Rigidbody* attachedBody() const;
    // The object a ray or pointer hit resolves to: the body's object, else the collider's own.
    SceneObject& hitObject() const;
    // The collider's box in world space, from the current transforms.
    OrientedBox worldBox() const;

    void onEnable() override;
    void onDisable() override;
    void onDestroy() override;

  protected:
    // Box in the object's local frame (before its world scale).
    virtual glm::vec2 localSize() const = 0;
    virtual glm::vec2 localOffset() const = 0;
    // Call when the local box changed.
    void shapeChanged();

    bool trigger_ = false;

  private:
    friend class PhysicsWorld;
    friend void registerPhysicsKinds(ComponentRegistry&);

    // Owned by the world while the collider is registered (enabled on an active object).
    PhysicsWorld* world_ = nullptr;
    uint64_t id_ = 0;  // registration number; 0 when not registered
    std::size_t index_ = 0;
    Rigidbody* body_ = nullptr;      // attached body (registered), or nullptr
    box2d::BodyHandle ownBody_;      // static body of a collider without a Rigidbody
    box2d::BodyHandle fixtureBody_;  // body holding the fixture
    box2d::FixtureHandle fixture_;
    glm::vec2 fixCentre_{0.0f};  // fixture box in the body's frame
    glm::vec2 fixHalf_{0.0f};
    float fixAngle_ = 0.0f;
    uint64_t syncedVersion_ = 0;
    OrientedBox box_;      // world box after the last sync
    bool moved_ = true;    // box or trigger/body state changed since the overlap pass
    bool refresh_ = true;  // the world box must be recomputed
    bool appliedTrigger_ = false;
    int triggerProxy_ = -1;  // in the world's trigger broadphase while a trigger
};

class BoxCollider : public Collider {
  public:
    glm::vec2 size() const { return size_; }
    void setSize(glm::vec2 s);
    glm::vec2 offset() const { return offset_; }
    void setOffset(glm::vec2 o);

  protected:
    glm::vec2 localSize() const override { return size_; }
    glm::vec2 localOffset() const override { return offset_; }

  private:
    friend void registerPhysicsKinds(ComponentRegistry&);
    glm::vec2 size_{1.0f, 1.0f};
    glm::vec2 offset_{0.0f};
};

}  // namespace platform
