#pragma once
// The 2D physics world: one Box2D world for every loaded scene, gravity (0, -9.81). Each physics
// tick it pushes moved objects into their bodies, steps, writes dynamic bodies back to their
// objects and raises overlap and contact events (and the 3D trigger overlaps).
//
// Overlaps are ours, not Box2D's: every pair with at least one trigger and at least one collider
// on a body (any type, so a kinematic item over a static seat counts) is tested exactly each
// tick. Begin on the first tick of overlap, stay on every tick of it (the first too), end when
// it stops or a collider is disabled, deactivated or destroyed.
#include <glm/glm.hpp>

#include <cstdint>
#include <functional>
#include <memory>
#include <span>
#include <string>
#include <vector>

#include "platform/core/Fields.h"
#include "platform/core/Handle.h"
#include "platform/core/Subsystem.h"
#include "platform/render/Color.h"

namespace platform {

class Collider;
class Collider3D;
class Rigidbody;
class SceneObject;
namespace box2d {
class Box2dWorld;
}

struct RaycastHit {
    Collider* collider = nullptr;
    SceneObject* object = nullptr;  // the collider's body's object (its own when it has no body)
    float distance = 0.0f;          // 0 when the ray starts inside the collider
    glm::vec2 point{0.0f};
};

struct DebugSegment {
    glm::vec2 a{0.0f}, b{0.0f};
    Color color;
};

class PhysicsWorld : public Subsystem {
  public:
    // Colliders this close count as overlapping: Box2D keeps resting boxes about this far apart
    // (its polygon skin), and an item resting on a shelf must still touch the shelf's trigger.
    static constexpr float kOverlapSkin = 0.02f;

    PhysicsWorld();
    ~PhysicsWorld() override;
    // The runtime's physics world, added on first use when the app did not add one.
    static PhysicsWorld& of(Runtime& rt);

    glm::vec2 gravity() const { return {0.0f, -9.81f}; }

    // Every collider the segment crosses, nearest first; colliders containing the origin at
    // distance 0; equal distances: the one drawn on top first. A zero direction hits only
    // colliders containing the origin. Pointers are valid until objects are destroyed.
    std::vector<RaycastHit> raycastAll(glm::vec2 origin, glm::vec2 direction, float distance);
    // Colliders containing the point, the one drawn on top first.
    std::vector<Collider*> overlapPoint(glm::vec2 p);
    // Draw order for ties: higher is drawn on top. Unset, later-created objects win.
    void setDrawOrderKey(std::function<int64_t(const SceneObject&)> key);
    // The same, asked once per cast for all the objects whose hits tie (keys[i] for
    // objects[i]): for a key that costs less asked for many objects together.
    using DrawOrderKeys =
        std::function<void(std::span<const SceneObject* const> objects, std::span<int64_t> keys)>;
    void setDrawOrderKeys(DrawOrderKeys keys) { drawKeys_ = std::move(keys); }

    // Outlines of every active collider: triggers green, solids orange.
    std::vector<DebugSegment> debugOutlines() const;
    static constexpr Color kTriggerColor{0.2f, 1.0f, 0.3f, 1.0f};
    static constexpr Color kSolidColor{1.0f, 0.55f, 0.1f, 1.0f};

    // The stages of a physics tick (public so that benchmarks can time them).
    void syncTransforms();
    void stepBodies(float dt);
    void computeOverlaps();
    void dispatchEvents();

    void physicsStep(Runtime& rt, float dt) override;
    void objectDestroyed(Runtime& rt, SceneObject& obj) override;

    std::size_t colliderCount() const { return colliders_.size(); }
    std::size_t bodyCount() const { return bodies_.size(); }
    std::size_t overlapCount() const { return pairs_.size(); }

  private:
    friend class Collider;
    friend class Rigidbody;
    friend class Collider3D;

    enum class EventKind : uint8_t { Begin, Stay, End, Contact, Begin3D, End3D };
    struct Pair {
        uint64_t key;  // lower id << 32 | higher id
        Collider* a;
        Collider* b;
        uint32_t seen;
        bool fresh;
    };
    // Colliders in events are plain pointers: a collider being freed clears itself out of every
    // list here (scrub), so a handler that frees things never leaves one dangling.
    struct Event {
        EventKind kind;
        Collider* a;
        Collider* b;
        uint64_t idA = 0, idB = 0;  // registrations the event is for (0: deliver regardless)
    };
    struct Pair3D {
        uint64_t key;
        Collider3D* a;
        Collider3D* b;
    };
    struct Event3D {
        EventKind kind;
        Collider3D* a;
        Collider3D* b;
        uint64_t idA = 0, idB = 0;
    };

    void addBody(Rigidbody& rb);
    void removeBody(Rigidbody& rb, bool dying = false);
    void addCollider(Collider& c);
    void removeCollider(Collider& c, bool dying = false);
    void colliderChanged(Collider& c);
    void add3D(Collider3D& c);
    void remove3D(Collider3D& c, bool dying = false);
    void flushEndsOf(const Collider* c, const Collider3D* c3);

    void applyBodySettings(Rigidbody& rb);
    void attach(Collider& c);
    void detach(Collider& c);
    Rigidbody* findBody(const Collider& c) const;
    void rebuildFixture(Collider& c, bool force);
    void refreshBoxes();
    void syncTriggerProxy(Collider& c, bool boxChanged);
    bool eligible(const Collider& a, const Collider& b) const;
    void compute3D();
    void deliver(std::size_t i);  // live_[i]
    void deliver3D(std::size_t i);
    void scrub(const Collider* c);
    void scrub3D(const Collider3D* c);

    std::unique_ptr<box2d::Box2dWorld> b2_;
    std::vector<Rigidbody*> bodies_;
    std::vector<Collider*> colliders_;
    std::vector<Collider3D*> colliders3D_;
    std::vector<Pair> pairs_;  // current 2D overlaps, sorted by key
    std::vector<Pair3D> pairs3D_;
    std::vector<Event> events_;
    std::vector<Event> pendingEnds_;  // from disabled colliders, delivered at the next dispatch
    std::vector<Event3D> events3D_;
    std::vector<Event3D> pendingEnds3D_;
    std::vector<Event> live_;  // being delivered
    std::vector<Event3D> live3D_;
    std::vector<void*> scratch_;
    DrawOrderKeys drawKeys_;
    std::vector<const SceneObject*> tiedObjects_;
    std::vector<int64_t> tiedKeys_;
    uint64_t nextId_ = 0;
    uint32_t tick_ = 0;
    bool attachDirty_ = false;  // a body appeared or went: colliders re-find theirs
    bool dispatching_ = false;
};

}  // namespace platform
