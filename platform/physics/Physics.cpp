// The physics components: bodies, 2D colliders and 3D trigger boxes, and their registration.
#include <array>

#include "platform/core/Registry.h"
#include "platform/core/Runtime.h"
#include "platform/core/SceneObject.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Collider3D.h"
#include "platform/physics/PhysicsKinds.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/physics/Rigidbody.h"

namespace platform {

template <>
std::span<const std::pair<const char*, BodyType>> enumNames<BodyType>() {
    // Static storage keeps the returned span valid after the call.
    static constexpr std::array<std::pair<const char*, BodyType>, 3> names{{
        {"Dynamic", BodyType::Dynamic},
        {"Kinematic", BodyType::Kinematic},
        {"Static", BodyType::Static},
    }};
    return names;
}

namespace {
// Unlike PhysicsWorld::of this does not create a world, so a destroy hook that runs without one
// simply finds nullptr.
PhysicsWorld* currentWorld() {
    Runtime* rt = Runtime::current();
    return rt ? rt->subsystem<PhysicsWorld>() : nullptr;
}
}  // namespace

// ---- Rigidbody --------------------------------------------------------------------------------

Rigidbody::~Rigidbody() {
    // The disable hook clears world_, so this acts when the body is destroyed while still
    // registered. The flag marks it as dying, which skips saving its velocity.
    if (world_) world_->removeBody(*this, true);
}

void Rigidbody::onEnable() {
    // The first component to be enabled creates the world if the runtime has none yet.
    PhysicsWorld::of(runtime()).addBody(*this);
}
void Rigidbody::onDisable() {
    if (world_) world_->removeBody(*this);
}

// The public field holds the wanted value and applyBodySettings compares it with the applied copy.
// Before registration the field alone is set, and addBody reads it later.
void Rigidbody::setBodyType(BodyType t) {
    bodyType = t;
    if (world_) world_->applyBodySettings(*this);
}
void Rigidbody::setGravityScale(float s) {
    gravityScale = s;
    if (world_) world_->applyBodySettings(*this);
}
void Rigidbody::setSimulated(bool s) {
    simulated = s;
    if (world_) world_->applyBodySettings(*this);
}
// velocity_ holds the value while the body is unregistered: addBody hands it to Box2D and
// removeBody reads it back. In between, Box2D has the live value, which is why velocity() asks
// there.
void Rigidbody::setVelocity(glm::vec2 v) {
    velocity_ = v;
    if (world_ && appliedType_ != BodyType::Static) world_->b2_->setVelocity(body_, v);
}
glm::vec2 Rigidbody::velocity() const {
    return world_ ? world_->b2_->velocity(body_) : velocity_;
}
// A body outside the world does not move, so it counts as sleeping.
bool Rigidbody::isSleeping() const {
    return !world_ || !world_->b2_->awake(body_);
}

// ---- Collider ---------------------------------------------------------------------------------

Collider::~Collider() {
    // When still registered here, the collider is removed as dying: its overlaps end without
    // events and queued events drop their pointers to it.
    if (world_) world_->removeCollider(*this, true);
}

void Collider::onEnable() {
    PhysicsWorld::of(runtime()).addCollider(*this);
}
void Collider::onDisable() {
    if (world_) world_->removeCollider(*this);
}
// The disable has already cleared world_, so the world is looked up through the current runtime
// instead.
void Collider::onDestroy() {
    // Overlaps ended by the disable above reach the other side while this collider still exists.
    if (PhysicsWorld* w = currentWorld()) w->flushEndsOf(this, nullptr);
}

void Collider::setTrigger(bool t) {
    trigger_ = t;
    if (world_) world_->colliderChanged(*this);
}

void Collider::shapeChanged() {
    if (world_) world_->colliderChanged(*this);
}

// While registered this is the body chosen at the last attachment, which can lag behind a
// hierarchy change until the next sync. Otherwise the ancestors are searched on the spot.
Rigidbody* Collider::attachedBody() const {
    if (world_) return body_;
    return object().getComponentInParent<Rigidbody>();
}

SceneObject& Collider::hitObject() const {
    Rigidbody* rb = attachedBody();
    return rb ? rb->object() : object();
}

OrientedBox Collider::worldBox() const {
    const glm::mat4& m = object().localToWorld();
    const glm::vec3 s = object().lossyScale();
    return OrientedBox::make(glm::vec2(m * glm::vec4(localOffset(), 0.0f, 1.0f)),
                             glm::abs(localSize() * glm::vec2(s.x, s.y)) * 0.5f,
                             std::atan2(m[0][1], m[0][0]));
}

void BoxCollider::setSize(glm::vec2 s) {
    size_ = s;
    shapeChanged();
}
void BoxCollider::setOffset(glm::vec2 o) {
    offset_ = o;
    shapeChanged();
}

// ---- 3D ---------------------------------------------------------------------------------------

Collider3D::~Collider3D() {
    if (world_) world_->remove3D(*this, true);
}
void Collider3D::onEnable() {
    PhysicsWorld::of(runtime()).add3D(*this);
}
void Collider3D::onDisable() {
    if (world_) world_->remove3D(*this);
}
void Collider3D::onDestroy() {
    if (PhysicsWorld* w = currentWorld()) w->flushEndsOf(nullptr, this);
}

// Only the centre follows the rotation; the extents stay along the world axes.
std::pair<glm::vec3, glm::vec3> BoxCollider3D::worldBounds() const {
    const glm::vec3 c = object().transformPoint(center);
    const glm::vec3 half = glm::abs(size * object().lossyScale()) * 0.5f;
    return {c - half, c + half};
}

// ---- registration -----------------------------------------------------------------------------

void registerPhysicsKinds(ComponentRegistry& registry) {
    // These fields bind the members themselves and not the setters, so a value written through
    // them while the body is registered reaches Box2D when syncTransforms next compares it with
    // the applied copy.
    registry.add<Rigidbody>("Rigidbody", [](KindBuilder<Rigidbody>& k) {
        k.field("bodyType", &Rigidbody::bodyType);
        k.field("gravityScale", &Rigidbody::gravityScale);
        k.field("simulated", &Rigidbody::simulated);
        k.field("velocity", &Rigidbody::velocity_);
    });
    registry.add<BoxCollider>("BoxCollider", [](KindBuilder<BoxCollider>& k) {
        k.field("size", &BoxCollider::size_);
        k.field("offset", &BoxCollider::offset_);
        k.field("isTrigger", &Collider::trigger_);
    });
    registry.add<BoxCollider3D>("BoxCollider3D", [](KindBuilder<BoxCollider3D>& k) {
        k.field("size", &BoxCollider3D::size);
        k.field("center", &BoxCollider3D::center);
        k.field("isTrigger", &Collider3D::trigger_);
    });
}

}  // namespace platform
