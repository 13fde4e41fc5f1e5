/*
 * Keeps scene objects, colliders and rigidbodies in step with a Box2D world and turns overlaps and
 * contacts into hook calls on components. In a tick, changed transforms and settings go into the
 * Box2D bodies, the stepped poses go back to the objects, world-space boxes are derived from the
 * bodies, pairs are tested on those boxes, and the queued events are delivered last. Version
 * numbers, applied copies of settings and the refresh_ and moved_ flags let unchanged things be
 * skipped, so code that changes a collider or body must leave the right mark. Ray casts reuse the
 * transform sync and box refresh without stepping. 3D colliders take a separate path with bounds
 * and pairs but no bodies.
 */
#include "platform/physics/PhysicsWorld.h"

#include <algorithm>
#include <cmath>

#include "platform/core/Guard.h"
#include "platform/core/Runtime.h"
#include "platform/core/SceneObject.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Collider3D.h"
#include "platform/physics/Rigidbody.h"
#include "platform/physics/box2d/Box2dWorld.h"

namespace platform {

namespace {

using box2d::BodyKind;
using box2d::Pose;

BodyKind kindOf(BodyType t) {
    switch (t) {
        case BodyType::Dynamic:
            return BodyKind::Dynamic;
        case BodyType::Kinematic:
            return BodyKind::Kinematic;
        case BodyType::Static:
            return BodyKind::Static;
    }
    // Reached by a value outside the enumerators, which the language allows; such a body stays
    // put.
    return BodyKind::Static;
}

// Reads the angle off the first column, the world image of the local x axis. A uniform positive
// scale cancels out in atan2; a negative x scale on an unrotated object, column (-1, 0), reads as
// a half turn.
float zAngle(const glm::mat4& m) {
    return std::atan2(m[0][1], m[0][0]);
}

Pose objectPose(const SceneObject& o) {
    const glm::mat4& m = o.localToWorld();
    return Pose{{m[3][0], m[3][1]}, zAngle(m)};
}

// Counter-clockwise by `a` radians: (1, 0) turned by a quarter turn gives (0, 1). Passing the
// negated angle undoes it, which is how world offsets become body-local ones.
glm::vec2 rotate(glm::vec2 v, float a) {
    const float c = std::cos(a), s = std::sin(a);
    return {c * v.x - s * v.y, s * v.x + c * v.y};
}

// Gives the same key whichever way round the pair is found: ids 7 and 3 both ways give (3 << 32) |
// 7. This needs ids below 2^32, or the two halves would mix.
uint64_t pairKey(uint64_t a, uint64_t b) {
    return a < b ? (a << 32) | b : (b << 32) | a;
}

// The tolerance is absolute. A NaN compares as not near, so it counts as a change.
bool near(float a, float b) {
    return std::abs(a - b) <= 1e-6f;
}
bool near(glm::vec2 a, glm::vec2 b) {
    return near(a.x, b.x) && near(a.y, b.y);
}

// Removes in constant time by moving the last item into the gap, so list order is not kept and the
// moved item's stored index must be rewritten. When the item is itself the last one, the same
// steps just pop it.
template <typename V, typename T>
void swapRemove(V& list, T* item, std::size_t T::*index) {
    const std::size_t i = item->*index;
    // A stale index, or one that now belongs to another item, leaves the list untouched.
    if (i >= list.size() || list[i] != item) return;
    list[i] = list.back();
    list[i]->*index = i;
    list.pop_back();
}

}  // namespace

PhysicsWorld::PhysicsWorld() : b2_(std::make_unique<box2d::Box2dWorld>(glm::vec2(0.0f, -9.81f))) {
    // The void pointers are the colliders handed to createBox in rebuildFixture. The callback only
    // queues, with both registration ids, so no handler runs from inside Box2D.
    b2_->setContactBegin([this](void* ua, void* ub) {
        auto* a = static_cast<Collider*>(ua);
        auto* b = static_cast<Collider*>(ub);
        events_.push_back(Event{EventKind::Contact, a, b, a->id_, b->id_});
    });
}

PhysicsWorld::~PhysicsWorld() {
    // Components that outlive the world forget it; the Box2D world frees every body.
    for (Collider* c : colliders_) {
        // A null world_ marks the component as unregistered, and id 0 matches no registration,
        // because ids start at 1.
        c->world_ = nullptr;
        c->id_ = 0;
        c->body_ = nullptr;
        c->fixture_ = {};
        c->fixtureBody_ = {};
        c->ownBody_ = {};
    }
    for (Rigidbody* rb : bodies_) {
        rb->world_ = nullptr;
        rb->body_ = {};
        rb->attached_.clear();
    }
    for (Collider3D* c : colliders3D_) {
        c->world_ = nullptr;
        c->id_ = 0;
    }
}

PhysicsWorld& PhysicsWorld::of(Runtime& rt) {
    if (auto* w = rt.subsystem<PhysicsWorld>()) return *w;
    return *rt.addSubsystem(std::make_unique<PhysicsWorld>());
}

// ---- bodies -----------------------------------------------------------------------------------

void PhysicsWorld::addBody(Rigidbody& rb) {
    if (rb.world_) return;
    rb.world_ = this;
    rb.index_ = bodies_.size();
    bodies_.push_back(&rb);
    // The applied copies hold what Box2D was last told; applyBodySettings compares against them to
    // find changes.
    rb.appliedType_ = rb.bodyType;
    rb.appliedGravity_ = rb.gravityScale;
    rb.appliedSimulated_ = rb.simulated;
    rb.body_ = b2_->createBody(kindOf(rb.bodyType), objectPose(rb.object()), rb.gravityScale,
                               rb.simulated);
    if (rb.bodyType != BodyType::Static) b2_->setVelocity(rb.body_, rb.velocity_);
    // The body was created at the current pose, so recording the version keeps the next sync from
    // pushing the same pose again.
    rb.syncedVersion_ = rb.object().transformVersion();
    // Colliders registered earlier may now belong to this body; they look for it at the next
    // syncTransforms.
    attachDirty_ = true;
}

void PhysicsWorld::removeBody(Rigidbody& rb, bool dying) {
    if (rb.world_ != this) return;
    // Kept so that a body that is disabled and added again carries on at its old speed, since
    // addBody reads velocity_ back.
    if (!dying) rb.velocity_ = b2_->velocity(rb.body_);
    for (Collider* c : rb.attached_) {
        // The body's fixtures go with it; the collider re-attaches at the next sync.
        c->fixture_ = {};
        // Handles are dropped before destroyBody so none refers to a freed fixture. With body_
        // null, a collider that finds no other body would look correctly attached; the empty
        // fixture_ is what makes syncTransforms attach it again.
        c->fixtureBody_ = {};
        c->body_ = nullptr;
        c->moved_ = c->refresh_ = true;
    }
    rb.attached_.clear();
    b2_->destroyBody(rb.body_);
    rb.body_ = {};
    swapRemove(bodies_, &rb, &Rigidbody::index_);
    rb.world_ = nullptr;
    attachDirty_ = true;
}

// Pushes only the settings that differ from their applied copies, so it is cheap to call for each
// body on each sync.
void PhysicsWorld::applyBodySettings(Rigidbody& rb) {
    if (rb.bodyType != rb.appliedType_) {
        rb.appliedType_ = rb.bodyType;
        b2_->setKind(rb.body_, kindOf(rb.bodyType));
        for (Collider* c : rb.attached_) c->moved_ = c->refresh_ = true;
    }
    if (rb.gravityScale != rb.appliedGravity_) {
        rb.appliedGravity_ = rb.gravityScale;
        b2_->setGravityScale(rb.body_, rb.gravityScale);
    }
    if (rb.simulated != rb.appliedSimulated_) {
        rb.appliedSimulated_ = rb.simulated;
        b2_->setEnabled(rb.body_, rb.simulated);
        // Whether a body is simulated decides eligibility, and computeOverlaps rechecks a known
        // pair only if one side has moved_ set. Without the flag, overlaps of a body switched off
        // here would go on.
        for (Collider* c : rb.attached_) c->moved_ = c->refresh_ = true;
    }
}

// ---- colliders --------------------------------------------------------------------------------

Rigidbody* PhysicsWorld::findBody(const Collider& c) const {
    // Starts at the collider's own object and climbs, so the nearest body wins. Bodies not
    // registered with this world are passed over, and a collider under a disabled body can then
    // belong to one further up.
    for (const SceneObject* o = &c.object(); o; o = o->parent())
        for (Rigidbody* rb : o->getComponents<Rigidbody>())
            if (rb->world_ == this) return rb;
    return nullptr;
}

void PhysicsWorld::addCollider(Collider& c) {
    if (c.world_) return;
    c.world_ = this;
    // A new id for each registration: events queued before a disable and re-enable no longer match
    // the collider and are dropped by deliver.
    c.id_ = ++nextId_;
    c.index_ = colliders_.size();
    colliders_.push_back(&c);
    c.appliedTrigger_ = c.trigger_;
    attach(c);
    // attach has just placed the fixture from the current transform, so this version counts as
    // synced.
    c.syncedVersion_ = c.object().transformVersion();
}

void PhysicsWorld::removeCollider(Collider& c, bool dying) {
    if (c.world_ != this) return;
    // The ends are queued without ids because the collider's id is reset below; an id of 0 tells
    // deliver to skip the registration check.
    std::erase_if(pairs_, [&](const Pair& p) {
        if (p.a != &c && p.b != &c) return false;
        // A dying collider cannot be handed to anyone, so its overlaps end silently.
        if (!dying) pendingEnds_.push_back(Event{EventKind::End, p.a, p.b});
        return true;
    });
    // Events already queued may still point at the dying collider; nulling the pointers makes
    // deliver pass over them.
    if (dying) scrub(&c);
    detach(c);
    swapRemove(colliders_, &c, &Collider::index_);
    c.world_ = nullptr;
    c.id_ = 0;
}

// Puts the collider on its nearest body, or on a static body of its own when there is none. A
// collider that is already attached must go through detach first, or it would be listed twice in
// the body's attached_.
void PhysicsWorld::attach(Collider& c) {
    Rigidbody* rb = findBody(c);
    c.body_ = rb;
    if (rb) {
        if (c.ownBody_) {
            b2_->destroyBody(c.ownBody_);  // takes the fixture with it
            if (c.fixtureBody_.p == c.ownBody_.p) c.fixture_ = {};
            c.ownBody_ = {};
        }
        c.fixtureBody_ = rb->body_;
        rb->attached_.push_back(&c);
    } else {
        if (!c.ownBody_)
            c.ownBody_ = b2_->createBody(BodyKind::Static, objectPose(c.object()), 1.0f, true);
        c.fixtureBody_ = c.ownBody_;
    }
    // Forced, because the stored local box was measured against whatever body the collider had
    // before and may match by chance.
    rebuildFixture(c, true);
}

// Undoes attach and drops the trigger proxy. The fixture goes before the collider's own body,
// since destroying that body takes its fixtures along and would leave the handle stale.
void PhysicsWorld::detach(Collider& c) {
    if (c.triggerProxy_ >= 0) b2_->removeTrigger(c.triggerProxy_);
    c.triggerProxy_ = -1;
    if (c.fixture_ && c.fixtureBody_) b2_->destroyFixture(c.fixtureBody_, c.fixture_);
    c.fixture_ = {};
    if (c.body_) std::erase(c.body_->attached_, &c);
    c.body_ = nullptr;
    if (c.ownBody_) b2_->destroyBody(c.ownBody_);
    c.ownBody_ = {};
    c.fixtureBody_ = {};
    c.moved_ = c.refresh_ = true;
}

// Works out the collider's box in its body's frame and replaces the fixture if that box changed or
// `force` is set. A child collider that moves rigidly with its body keeps its local box, and so
// its fixture.
void PhysicsWorld::rebuildFixture(Collider& c, bool force) {
    if (!c.fixtureBody_) return;
    const SceneObject& o = c.object();
    const glm::mat4& m = o.localToWorld();
    const glm::vec2 centre = glm::vec2(m * glm::vec4(c.localOffset(), 0.0f, 1.0f));
    const glm::vec3 s = o.lossyScale();
    // The absolute value keeps mirrored objects valid: size (2, 1) with scale (-3, 2) gives half
    // extents (3, 1).
    const glm::vec2 half = glm::abs(c.localSize() * glm::vec2(s.x, s.y)) * 0.5f;
    const Pose bp = b2_->pose(c.fixtureBody_);
    // Turns the world offset back by the body's angle. With the body at (5, 0) turned a quarter
    // turn and the box centre at (5, 2), the offset (0, 2) becomes (2, 0) in the body's frame. The
    // body's Box2D pose must already be up to date.
    const glm::vec2 fixCentre = rotate(centre - bp.position, -bp.angle);
    const float fixAngle = zAngle(m) - bp.angle;
    if (!force && c.fixture_ && near(fixCentre, c.fixCentre_) && near(half, c.fixHalf_) &&
        near(fixAngle, c.fixAngle_))
        return;
    if (c.fixture_) b2_->destroyFixture(c.fixtureBody_, c.fixture_);
    c.fixCentre_ = fixCentre;
    c.fixHalf_ = half;
    c.fixAngle_ = fixAngle;
    c.fixture_ = b2_->createBox(c.fixtureBody_, fixCentre, half, fixAngle, c.trigger_, &c);
    c.moved_ = c.refresh_ = true;
}

// A trigger change is applied to the existing fixture, while a change of size or offset shows up
// in rebuildFixture as a different local box. The flags make the pairs be judged again, as
// eligibility depends on trigger_.
void PhysicsWorld::colliderChanged(Collider& c) {
    if (c.world_ != this) return;
    if (c.appliedTrigger_ != c.trigger_) {
        c.appliedTrigger_ = c.trigger_;
        if (c.fixture_) b2_->setSensor(c.fixture_, c.trigger_);
        c.moved_ = c.refresh_ = true;
    }
    rebuildFixture(c, false);
}

// ---- 3D ---------------------------------------------------------------------------------------

void PhysicsWorld::add3D(Collider3D& c) {
    if (c.world_) return;
    c.world_ = this;
    // 2D and 3D colliders draw from the same counter, but their pairs and events are kept in
    // separate lists.
    c.id_ = ++nextId_;
    c.index_ = colliders3D_.size();
    colliders3D_.push_back(&c);
}

void PhysicsWorld::remove3D(Collider3D& c, bool dying) {
    if (c.world_ != this) return;
    std::erase_if(pairs3D_, [&](const Pair3D& p) {
        if (p.a != &c && p.b != &c) return false;
        if (!dying) pendingEnds3D_.push_back(Event3D{EventKind::End3D, p.a, p.b});
        return true;
    });
    if (dying) scrub3D(&c);
    swapRemove(colliders3D_, &c, &Collider3D::index_);
    c.world_ = nullptr;
    c.id_ = 0;
}

// Tests each pair of world bounds, then compares the sorted result with the previous tick's: pairs
// that vanished end, pairs that appeared begin. There is no stay event in 3D.
void PhysicsWorld::compute3D() {
    std::vector<Pair3D> now;
    const std::size_t n = colliders3D_.size();
    std::vector<std::pair<glm::vec3, glm::vec3>> bounds(n);
    for (std::size_t i = 0; i < n; ++i) bounds[i] = colliders3D_[i]->worldBounds();
    for (std::size_t i = 0; i < n; ++i)
        for (std::size_t j = i + 1; j < n; ++j) {
            Collider3D* a = colliders3D_[i];
            Collider3D* b = colliders3D_[j];
            if (!a->trigger_ && !b->trigger_) continue;
            if (&a->object() == &b->object()) continue;
            const auto& [alo, ahi] = bounds[i];
            const auto& [blo, bhi] = bounds[j];
            // The comparison is strict, so boxes that merely touch do not overlap: spans [0, 1]
            // and [1, 2] fail because 1 < 1 is false.
            if (glm::all(glm::lessThan(alo, bhi)) && glm::all(glm::lessThan(blo, ahi)))
                now.push_back(Pair3D{pairKey(a->id_, b->id_), a, b});
        }
    // Sorted so that `has` can search by halves. The list becomes pairs3D_ for the next tick, and
    // removals in remove3D keep its order.
    std::sort(now.begin(), now.end(),
              [](const Pair3D& x, const Pair3D& y) { return x.key < y.key; });
    auto has = [](const std::vector<Pair3D>& v, uint64_t key) {
        auto it = std::lower_bound(v.begin(), v.end(), key,
                                   [](const Pair3D& p, uint64_t k) { return p.key < k; });
        return it != v.end() && it->key == key;
    };
    for (const Pair3D& p : pairs3D_)
        if (!has(now, p.key)) events3D_.push_back(Event3D{EventKind::End3D, p.a, p.b});
    for (const Pair3D& p : now)
        if (!has(pairs3D_, p.key))
            events3D_.push_back(Event3D{EventKind::Begin3D, p.a, p.b, p.a->id_, p.b->id_});
    pairs3D_ = std::move(now);
}

// ---- the tick ---------------------------------------------------------------------------------

void PhysicsWorld::syncTransforms() {
    if (attachDirty_) {
        attachDirty_ = false;
        // The second half of the test catches colliders whose body was removed: their body_ is
        // already null, so comparing bodies alone could miss them.
        for (Collider* c : colliders_)
            if (findBody(*c) != c->body_ || !c->fixture_) {
                detach(*c);
                attach(*c);
                c->syncedVersion_ = c->object().transformVersion();
            }
    }
    // Bodies come before colliders because rebuildFixture measures each collider against its
    // body's Box2D pose. With an old pose there, a child that merely moved along would seem to
    // have shifted on its body.
    for (Rigidbody* rb : bodies_) {
        applyBodySettings(*rb);
        const uint64_t v = rb->object().transformVersion();
        if (v == rb->syncedVersion_) continue;
        rb->syncedVersion_ = v;
        b2_->setPose(rb->body_, objectPose(rb->object()));
        // The local boxes are unchanged, but the world boxes have to be worked out again.
        for (Collider* c : rb->attached_) c->refresh_ = true;
    }
    for (Collider* c : colliders_) {
        if (c->appliedTrigger_ != c->trigger_) colliderChanged(*c);
        const uint64_t v = c->object().transformVersion();
        if (v == c->syncedVersion_) continue;
        c->syncedVersion_ = v;
        // Moved, re-parented or re-scaled: it may now sit on another body, or its box changed.
        if (findBody(*c) != c->body_) {
            detach(*c);
            attach(*c);
            continue;
        }
        // The private static body follows its object, so a plain move leaves the local box as it
        // was and the fixture is kept.
        if (c->ownBody_) b2_->setPose(c->ownBody_, objectPose(c->object()));
        rebuildFixture(*c, false);
        c->refresh_ = true;
    }
}

void PhysicsWorld::stepBodies(float dt) {
    b2_->step(dt);
    for (Rigidbody* rb : bodies_) {
        if (rb->appliedType_ == BodyType::Static || !b2_->mayMove(rb->body_)) continue;
        SceneObject& o = rb->object();
        const Pose p = b2_->pose(rb->body_);
        const Pose was = objectPose(o);
        // Differences within the tolerance are not written, so a body at rest does not keep
        // changing its object's transform.
        if (!near(p.position, was.position)) {
            o.setPosition(glm::vec3(p.position, o.position().z));
        }
        // Only the difference in angle is applied, as a turn about world z, so any tilt about the
        // other axes survives. Going from 0.2 to 0.5 turns the object by 0.3.
        if (!near(p.angle, was.angle))
            o.setRotation(glm::angleAxis(p.angle - was.angle, glm::vec3(0, 0, 1)) * o.rotation());
        const uint64_t v = o.transformVersion();
        // Marks the pose just written as synced; otherwise the next syncTransforms would take it
        // for a move by the game and set it on the body again.
        rb->syncedVersion_ = v;
        for (Collider* c : rb->attached_) {
            // Colliders on child objects compare against their own object's version, so they are
            // left for the next sync to check.
            if (&c->object() == &o) c->syncedVersion_ = v;
            c->refresh_ = true;
        }
    }
}

// Recomputes world boxes from the bodies' poses. It may set moved_ but does not clear it, so a ray
// cast between ticks does not hide a move from the next computeOverlaps.
void PhysicsWorld::refreshBoxes() {
    for (Collider* c : colliders_) {
        if (!c->fixtureBody_) continue;
        if (!c->refresh_ && !b2_->mayMove(c->fixtureBody_)) continue;
        c->refresh_ = false;
        const Pose p = b2_->pose(c->fixtureBody_);
        // The reverse of the conversion in rebuildFixture: the local centre is turned and shifted
        // by the body's pose, and the angles add up.
        const OrientedBox box = OrientedBox::make(p.position + rotate(c->fixCentre_, p.angle),
                                                  c->fixHalf_, p.angle + c->fixAngle_);
        const bool changed = box != c->box_;
        if (changed) {
            c->box_ = box;
            c->moved_ = true;
        }
        syncTriggerProxy(*c, changed);
    }
}

// Keeps one entry in the trigger index for each collider that is a trigger and has a fixture; -1
// means no entry. A new entry takes the current bounds, so it needs no move in the same call.
void PhysicsWorld::syncTriggerProxy(Collider& c, bool boxChanged) {
    const bool want = c.trigger_ && c.fixture_;
    if (want && c.triggerProxy_ < 0)
        c.triggerProxy_ = b2_->addTrigger(c.box_.bounds(), &c);
    else if (want && boxChanged)
        b2_->moveTrigger(c.triggerProxy_, c.box_.bounds());
    else if (!want && c.triggerProxy_ >= 0) {
        b2_->removeTrigger(c.triggerProxy_);
        c.triggerProxy_ = -1;
    }
}

bool PhysicsWorld::eligible(const Collider& a, const Collider& b) const {
    if (!a.trigger_ && !b.trigger_) return false;
    // At least one side must be on a body, so two triggers without bodies do not pair. This also
    // means the equality test below compares real bodies, and rejects colliders that share one.
    if (!a.body_ && !b.body_) return false;
    if (a.body_ == b.body_ || &a.object() == &b.object()) return false;
    if (a.body_ && !a.body_->appliedSimulated_) return false;
    if (b.body_ && !b.body_->appliedSimulated_) return false;
    return true;
}

// Stamps each pair that still holds with the current tick, adds new pairs, and ends those left
// without the stamp. Known pairs are checked first because the search for new ones clears moved_.
void PhysicsWorld::computeOverlaps() {
    ++tick_;
    refreshBoxes();
    // Known overlaps: recheck only those where something moved.
    for (Pair& p : pairs_) {
        // With neither side moved the earlier verdict stands. Changes to trigger or simulated
        // state also set moved_, so they reach the full check.
        if (!p.a->moved_ && !p.b->moved_) {
            p.seen = tick_;
        } else if (eligible(*p.a, *p.b) && boxesOverlap(p.a->box_, p.b->box_, kOverlapSkin)) {
            p.seen = tick_;
        }
    }
    // New overlaps can only involve a collider that moved.
    const std::size_t known = pairs_.size();
    auto isKnown = [&](uint64_t key) {
        // The iterators are taken afresh on each call, since push_back may have moved the storage.
        auto end = pairs_.begin() + long(known);
        auto it = std::lower_bound(pairs_.begin(), end, key,
                                   [](const Pair& p, uint64_t k) { return p.key < k; });
        return it != end && it->key == key;
    };
    for (Collider* m : colliders_) {
        if (!m->moved_) continue;
        m->moved_ = false;
        if (!m->fixture_ || (m->body_ && !m->body_->appliedSimulated_)) continue;
        const glm::vec4 bb = m->box_.bounds();
        scratch_.clear();
        // Widened by the skin so the query also returns boxes that count as overlapping across a
        // small gap: with edges at 1.0 and 1.015, the search reaches 1.02.
        const glm::vec2 lo = glm::vec2(bb.x, bb.y) - kOverlapSkin,
                        hi = glm::vec2(bb.z, bb.w) + kOverlapSkin;
        // A solid can only pair with a trigger: it looks among the triggers alone.
        if (m->trigger_)
            b2_->query(lo, hi, scratch_);
        else
            b2_->queryTriggers(lo, hi, scratch_);
        for (void* u : scratch_) {
            auto* o = static_cast<Collider*>(u);
            if (o == m || !eligible(*m, *o)) continue;
            const uint64_t key = pairKey(m->id_, o->id_);
            if (isKnown(key)) continue;
            if (!boxesOverlap(m->box_, o->box_, kOverlapSkin)) continue;
            // When both colliders moved, each finds the other. The second find is caught here, by
            // a plain scan of the pairs added this tick.
            bool dup = false;
            for (std::size_t i = known; i < pairs_.size() && !dup; ++i) dup = pairs_[i].key == key;
            if (!dup) pairs_.push_back(Pair{key, m, o, tick_, true});
        }
    }
    // Ends, then the current set in key order: begins before their first stay.
    std::erase_if(pairs_, [&](const Pair& p) {
        if (p.seen == tick_) return false;
        events_.push_back(Event{EventKind::End, p.a, p.b});
        return true;
    });
    // Erasing keeps the order, so a sort is needed only when new pairs landed out of place. The
    // next tick's binary search relies on this order.
    if (pairs_.size() > 1 &&
        !std::is_sorted(pairs_.begin(), pairs_.end(),
                        [](const Pair& x, const Pair& y) { return x.key < y.key; }))
        std::sort(pairs_.begin(), pairs_.end(),
                  [](const Pair& x, const Pair& y) { return x.key < y.key; });
    for (Pair& p : pairs_) {
        if (p.fresh) {
            p.fresh = false;
            events_.push_back(Event{EventKind::Begin, p.a, p.b, p.a->id_, p.b->id_});
        }
        events_.push_back(Event{EventKind::Stay, p.a, p.b, p.a->id_, p.b->id_});
    }
    compute3D();
}

// Nulls the pointer instead of erasing the event, because deliver works through live_ by index and
// a removal would shift the entries.
void PhysicsWorld::scrub(const Collider* c) {
    for (auto* list : {&live_, &events_, &pendingEnds_})
        for (Event& e : *list) {
            if (e.a == c) e.a = nullptr;
            if (e.b == c) e.b = nullptr;
        }
}

void PhysicsWorld::scrub3D(const Collider3D* c) {
    for (auto* list : {&live3D_, &events3D_, &pendingEnds3D_})
        for (Event3D& e : *list) {
            if (e.a == c) e.a = nullptr;
            if (e.b == c) e.b = nullptr;
        }
}

namespace {

// Calls `call(component, other)` on every active component of the object of the event's first
// collider, then of its body's object when that differs. `get` re-reads the event after each
// handler: a handler may free either collider (it is then scrubbed to nullptr) and everything
// stops. `bodyOf` gives the collider's body, `bodyObject` its object (nullptr when none); the
// collider and its body themselves do not listen and are skipped, as is every component whose
// type leaves the hook (`bit`) as the base's no-op.
template <typename Get, typename BodyOf, typename F>
void callSide(Get get, BodyOf bodyOf, const char* hook, uint8_t bit, F&& call) {
    // The first pass is the collider's own object, the second its body's. An object that is
    // destroyed or does not listen skips just its own pass.
    for (int pass = 0; pass < 2; ++pass) {
        auto [self, other] = get();
        if (!self || !other) return;
        const Component* body = bodyOf(*self);
        SceneObject* obj = &self->object();
        if (pass == 1) {
            if (!body || &body->object() == obj) return;
            obj = &body->object();
        }
        // An object on its way out hears nothing more; the other side still gets its end.
        if (obj->isDestroyed() || !obj->anyHears(bit)) continue;
        // The size is read again on each turn because a handler may change the component list.
        for (std::size_t i = 0; i < obj->components().size(); ++i) {
            Component* comp = obj->components()[i].get();
            if (comp == self || comp == body || !comp->hears(bit) || !comp->isActiveAndEnabled())
                continue;
            auto* peer = other;  // lambdas may not capture structured bindings (clang 14)
            guarded(*comp, hook, [&] { call(*comp, *peer); });
            auto [s2, o2] = get();
            if (!s2 || !o2) return;
            other = o2;
            body = bodyOf(*s2);
        }
    }
}

}  // namespace

// Delivers one event to both sides, the first collider's and then the second's.
void PhysicsWorld::deliver(std::size_t i) {
    {
        // The reference must not outlive this block: a handler can make flushEndsOf append to
        // live_ and move its storage. Everything after it goes through the index.
        const Event& e = live_[i];
        if (!e.a || !e.b) return;
        // For example, a stay queued for id 7 is dropped if the collider was disabled and came
        // back as id 9. Ends carry no ids and pass.
        if (e.idA && (e.a->id_ != e.idA || e.b->id_ != e.idB)) return;  // disabled since
    }
    const char* hook = "";
    uint8_t bit = 0;
    void (Component::*fn)(Collider&) = nullptr;
    switch (live_[i].kind) {
        case EventKind::Begin:
            hook = "onOverlapBegin", bit = Component::kOverlapBeginHook;
            fn = &Component::onOverlapBegin;
            break;
        case EventKind::Stay:
            hook = "onOverlapStay", bit = Component::kOverlapStayHook;
            fn = &Component::onOverlapStay;
            break;
        case EventKind::End:
            hook = "onOverlapEnd", bit = Component::kOverlapEndHook;
            fn = &Component::onOverlapEnd;
            break;
        case EventKind::Contact:
            hook = "onContactBegin", bit = Component::kContactBeginHook;
            fn = &Component::onContactBegin;
            break;
        default:
            return;
    }
    auto call = [fn](Component& c, Collider& other) { (c.*fn)(other); };
    auto bodyOf = [](const Collider& c) -> const Component* { return c.body_; };
    // The pointers are read from live_ again on each request, so a collider freed by a handler
    // shows up as null and ends the delivery.
    callSide([&] { return std::pair{live_[i].a, live_[i].b}; }, bodyOf, hook, bit, call);
    callSide([&] { return std::pair{live_[i].b, live_[i].a}; }, bodyOf, hook, bit, call);
}

void PhysicsWorld::deliver3D(std::size_t i) {
    {
        const Event3D& e = live3D_[i];
        if (!e.a || !e.b) return;
        if (e.idA && (e.a->id_ != e.idA || e.b->id_ != e.idB)) return;
    }
    const bool begin = live3D_[i].kind == EventKind::Begin3D;
    const char* hook = begin ? "onOverlapBegin3D" : "onOverlapEnd3D";
    const uint8_t bit = begin ? Component::kOverlapBegin3DHook : Component::kOverlapEnd3DHook;
    auto call = [begin](Component& c, Collider3D& other) {
        if (begin)
            c.onOverlapBegin3D(other);
        else
            c.onOverlapEnd3D(other);
    };
    // With no body, callSide stops after the collider's own object.
    auto noBody = [](const Collider3D&) -> const Component* { return nullptr; };
    callSide([&] { return std::pair{live3D_[i].a, live3D_[i].b}; }, noBody, hook, bit, call);
    callSide([&] { return std::pair{live3D_[i].b, live3D_[i].a}; }, noBody, hook, bit, call);
}

void PhysicsWorld::dispatchEvents() {
    // A handler that gets back here must not restart delivery, as the live lists are in use.
    if (dispatching_) return;
    dispatching_ = true;
    live_.clear();
    live3D_.clear();
    auto takePending = [&] {
        live_.insert(live_.end(), pendingEnds_.begin(), pendingEnds_.end());
        pendingEnds_.clear();
        live3D_.insert(live3D_.end(), pendingEnds3D_.begin(), pendingEnds3D_.end());
        pendingEnds3D_.clear();
    };
    // Pending ends go in first, so a collider disabled and enabled again between ticks reports the
    // end of its old overlap before the new begin.
    takePending();
    // Most ticks have no pending ends: the tick's events (a stay for every overlap) change hands
    // instead of being copied.
    auto take = [](auto& live, auto& events) {
        // After the swap the event queue holds the other vector's empty storage, so both buffers
        // are reused from tick to tick.
        if (live.empty())
            live.swap(events);
        else
            live.insert(live.end(), events.begin(), events.end());
        events.clear();
    };
    take(live_, events_);
    take(live3D_, events3D_);
    for (std::size_t i = 0; i < live_.size(); ++i) deliver(i);
    for (std::size_t i = 0; i < live3D_.size(); ++i) deliver3D(i);
    // Colliders switched off by the handlers end their overlaps in the same tick; a handler that
    // keeps switching things leaves the rest for the next tick.
    for (int round = 0; round < 4 && (!pendingEnds_.empty() || !pendingEnds3D_.empty()); ++round) {
        // Marks where the new ends start, so that events delivered before are not repeated.
        const std::size_t from2 = live_.size(), from3 = live3D_.size();
        takePending();
        for (std::size_t i = from2; i < live_.size(); ++i) deliver(i);
        for (std::size_t i = from3; i < live3D_.size(); ++i) deliver3D(i);
    }
    live_.clear();
    live3D_.clear();
    dispatching_ = false;
}

// The order matters: Box2D must see moved objects before it steps, overlaps are judged on the
// stepped poses, and handlers run last, when no loop over colliders or pairs is under way that
// they could upset.
void PhysicsWorld::physicsStep(Runtime&, float dt) {
    syncTransforms();
    stepBodies(dt);
    computeOverlaps();
    dispatchEvents();
}

// Delivers the waiting ends of one collider at once instead of at the next dispatch. Callers pass
// either a 2D or a 3D collider and null for the other.
void PhysicsWorld::flushEndsOf(const Collider* c, const Collider3D* c3) {
    // Moved onto the live lists so that a collider freed by a handler meanwhile is scrubbed.
    const std::size_t from2 = live_.size(), from3 = live3D_.size();
    std::erase_if(pendingEnds_, [&](const Event& e) {
        // The null check is needed because scrubbed events hold null pointers, which a null `c`
        // would otherwise match.
        const bool m = c && (e.a == c || e.b == c);
        if (m) live_.push_back(e);
        return m;
    });
    std::erase_if(pendingEnds3D_, [&](const Event3D& e) {
        const bool m = c3 && (e.a == c3 || e.b == c3);
        if (m) live3D_.push_back(e);
        return m;
    });
    for (std::size_t i = from2; i < live_.size(); ++i) deliver(i);
    for (std::size_t i = from3; i < live3D_.size(); ++i) deliver3D(i);
    // During a dispatch the lists are still being walked, so trimming them is left to
    // dispatchEvents.
    if (!dispatching_) {
        live_.resize(from2);
        live3D_.resize(from3);
    }
}

void PhysicsWorld::objectDestroyed(Runtime&, SceneObject& obj) {
    // Normally the colliders' destroy hooks delivered these already.
    for (Collider* c : obj.getComponents<Collider>()) flushEndsOf(c, nullptr);
    for (Collider3D* c : obj.getComponents<Collider3D>()) flushEndsOf(nullptr, c);
}

// ---- queries ----------------------------------------------------------------------------------

void PhysicsWorld::setDrawOrderKey(std::function<int64_t(const SceneObject&)> key) {
    // An empty function has to clear the key here; wrapped in the lambda it would look set and
    // throw std::bad_function_call when called.
    if (!key) {
        drawKeys_ = nullptr;
        return;
    }
    drawKeys_ = [key = std::move(key)](std::span<const SceneObject* const> objects,
                                       std::span<int64_t> keys) {
        for (std::size_t i = 0; i < objects.size(); ++i) keys[i] = key(*objects[i]);
    };
}

std::vector<RaycastHit> PhysicsWorld::raycastAll(glm::vec2 origin, glm::vec2 direction,
                                                 float distance) {
    // Picks up transforms changed since the last tick, so hits match where the objects are now.
    syncTransforms();
    refreshBoxes();
    std::vector<RaycastHit> hits;
    // Written as a negated comparison so that a NaN distance is rejected along with negative ones.
    if (!(distance >= 0.0f) || !std::isfinite(distance) || !std::isfinite(origin.x) ||
        !std::isfinite(origin.y))
        return hits;
    const float len = glm::length(direction);
    // A zero, tiny or non-finite direction turns the cast into a point test: the reach becomes 0,
    // and the x axis stands in as a valid unit vector.
    const bool pointOnly = !(len > 1e-9f) || !std::isfinite(len);
    const glm::vec2 dir = pointOnly ? glm::vec2(1.0f, 0.0f) : direction / len;
    const float reach = pointOnly ? 0.0f : distance;
    const glm::vec2 end = origin + dir * reach;
    scratch_.clear();
    // The query covers the segment's whole bounding rectangle, so a slanted ray also gets boxes it
    // misses; segmentEntry sorts those out.
    b2_->query(glm::min(origin, end), glm::max(origin, end), scratch_);
    for (void* u : scratch_) {
        auto* c = static_cast<Collider*>(u);
        if (c->body_ && !c->body_->appliedSimulated_) continue;
        if (auto t = segmentEntry(c->box_, origin, dir, reach))
            hits.push_back(RaycastHit{c, &c->hitObject(), *t, origin + dir * *t});
    }
    // Distances within 1e-5 count as equal, so the draw order decides, then the later-created
    // object. A draw key can cost a walk of a canvas: only hits that tie ask for one, all in
    // one call.
    struct Keyed {
        int64_t dist, draw = 0;
        uint64_t serial = 0;
        std::size_t hit;
    };
    std::vector<Keyed> order;
    order.reserve(hits.size());
    // Rounding to whole steps gives the sort a consistent order, which a tolerance test would not,
    // as nearness does not carry over from one pair to the next. 2.5 and 2.500004 both become
    // 250000 and tie, while 2.500006 becomes 250001.
    for (std::size_t i = 0; i < hits.size(); ++i)
        order.push_back(Keyed{std::llround(hits[i].distance * 1e5), 0, 0, i});
    std::sort(order.begin(), order.end(), [](const Keyed& x, const Keyed& y) {
        return x.dist != y.dist ? x.dist < y.dist : x.hit < y.hit;
    });
    auto runEnd = [&order](std::vector<Keyed>::iterator run) {
        return std::find_if(run, order.end(),
                            [d = run->dist](const Keyed& k) { return k.dist != d; });
    };
    // First pass over the runs of equal distance: collects the objects of runs with more than one
    // hit. The list is a member reused by each cast, so a key function must not cast rays itself.
    tiedObjects_.clear();
    for (auto run = order.begin(); run != order.end();) {
        const auto end = runEnd(run);
        if (end - run > 1)
            for (auto k = run; k != end; ++k) {
                const SceneObject& o = hits[k->hit].collider->object();
                k->serial = o.serial();
                tiedObjects_.push_back(&o);
            }
        run = end;
    }
    if (!tiedObjects_.empty()) {
        // Starts the keys at zero, so without a key function they are all equal and the creation
        // serial decides.
        tiedKeys_.assign(tiedObjects_.size(), 0);
        if (drawKeys_) drawKeys_(tiedObjects_, tiedKeys_);
        // The second pass visits the same runs in the same order, so `next` stays in line with the
        // collected keys. Sorting inside a run does not move its borders.
        std::size_t next = 0;
        for (auto run = order.begin(); run != order.end();) {
            const auto end = runEnd(run);
            if (end - run > 1) {
                for (auto k = run; k != end; ++k) k->draw = tiedKeys_[next++];
                std::sort(run, end, [](const Keyed& x, const Keyed& y) {
                    if (x.draw != y.draw) return x.draw > y.draw;
                    if (x.serial != y.serial) return x.serial > y.serial;
                    // Two colliders of one object share key and serial; the hit index gives them a
                    // definite order.
                    return x.hit < y.hit;
                });
            }
            run = end;
        }
    }
    std::vector<RaycastHit> sorted;
    sorted.reserve(hits.size());
    for (const Keyed& k : order) sorted.push_back(hits[k.hit]);
    return sorted;
}

// With no direction and no length, each hit has distance 0, so they form a single run and the draw
// order alone sorts them.
std::vector<Collider*> PhysicsWorld::overlapPoint(glm::vec2 p) {
    std::vector<Collider*> out;
    for (const RaycastHit& h : raycastAll(p, glm::vec2(0.0f), 0.0f)) out.push_back(h.collider);
    return out;
}

// Draws the boxes as last refreshed, so a move since then does not show yet.
std::vector<DebugSegment> PhysicsWorld::debugOutlines() const {
    std::vector<DebugSegment> out;
    out.reserve(colliders_.size() * 4);
    for (const Collider* c : colliders_) {
        const auto k = c->box_.corners();
        const Color col = c->trigger_ ? kTriggerColor : kSolidColor;
        // The modulo joins the last corner back to the first and closes the outline.
        for (int i = 0; i < 4; ++i) out.push_back(DebugSegment{k[i], k[(i + 1) % 4], col});
    }
    return out;
}

}  // namespace platform
