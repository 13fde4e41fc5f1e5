#include "platform/physics/box2d/Box2dWorld.h"

#include <algorithm>

#include <box2d/box2d.h>

namespace platform::box2d {

namespace {

b2BodyType toB2(BodyKind k) {
    switch (k) {
        case BodyKind::Dynamic:
            return b2_dynamicBody;
        case BodyKind::Kinematic:
            return b2_kinematicBody;
        case BodyKind::Static:
            return b2_staticBody;
    }
    return b2_staticBody;
}
b2Body* body(BodyHandle h) {
    return static_cast<b2Body*>(h.p);
}
b2Fixture* fixture(FixtureHandle h) {
    return static_cast<b2Fixture*>(h.p);
}

// Triggers never make Box2D contacts: their overlaps are computed outside, and skipping them
// keeps the solver's contact list to the pairs that push each other.
struct SolidOnlyFilter final : b2ContactFilter {
    bool ShouldCollide(b2Fixture* a, b2Fixture* b) override {
        return !a->IsSensor() && !b->IsSensor() && b2ContactFilter::ShouldCollide(a, b);
    }
};

struct BeginListener final : b2ContactListener {
    std::function<void(void*, void*)> fn;
    void BeginContact(b2Contact* c) override {
        if (!fn) return;
        auto* a = reinterpret_cast<void*>(c->GetFixtureA()->GetUserData().pointer);
        auto* b = reinterpret_cast<void*>(c->GetFixtureB()->GetUserData().pointer);
        if (a && b) fn(a, b);
    }
};

struct QueryCollector final : b2QueryCallback {
    std::vector<void*>* out = nullptr;
    bool ReportFixture(b2Fixture* f) override {
        if (auto* u = reinterpret_cast<void*>(f->GetUserData().pointer)) out->push_back(u);
        return true;
    }
};

b2AABB toAabb(glm::vec4 b) {
    b2AABB a;
    a.lowerBound.Set(b.x, b.y);
    a.upperBound.Set(b.z, b.w);
    return a;
}

struct TreeCollector {
    const b2DynamicTree* tree;
    std::vector<void*>* out;
    bool QueryCallback(int32 proxy) {
        out->push_back(tree->GetUserData(proxy));
        return true;
    }
};

// Box2D finds a body's turning inertia about its centre by subtracting m*|c|^2 from the inertia
// about the body's origin. For a box far smaller than its distance from that origin (a tiny or
// flattened child collider) the difference is lost to rounding, and Box2D aborts on an inertia
// that is not positive. A body with such a box keeps its mass and does not turn.
bool riskyInertia(const b2PolygonShape& shape) {
    float spread = 0.0f;
    for (int i = 0; i < shape.m_count; ++i)
        spread = std::max(spread, b2DistanceSquared(shape.m_vertices[i], shape.m_centroid));
    return b2Dot(shape.m_centroid, shape.m_centroid) > 300.0f * spread;
}

}  // namespace

struct Box2dWorld::Impl {
    b2World world;
    b2DynamicTree triggers;
    SolidOnlyFilter filter;
    BeginListener listener;
    explicit Impl(glm::vec2 g) : world(b2Vec2(g.x, g.y)) {
        world.SetContactFilter(&filter);
        world.SetContactListener(&listener);
    }
};

Box2dWorld::Box2dWorld(glm::vec2 gravity) : impl_(std::make_unique<Impl>(gravity)) {}
Box2dWorld::~Box2dWorld() = default;

BodyHandle Box2dWorld::createBody(BodyKind kind, const Pose& pose, float gravityScale,
                                  bool enabled) {
    b2BodyDef d;
    d.type = toB2(kind);
    d.position.Set(pose.position.x, pose.position.y);
    d.angle = pose.angle;
    d.gravityScale = gravityScale;
    d.enabled = enabled;
    return BodyHandle{impl_->world.CreateBody(&d)};
}

void Box2dWorld::destroyBody(BodyHandle b) {
    if (b) impl_->world.DestroyBody(body(b));
}
void Box2dWorld::setKind(BodyHandle b, BodyKind kind) {
    body(b)->SetType(toB2(kind));
}
void Box2dWorld::setGravityScale(BodyHandle b, float s) {
    body(b)->SetGravityScale(s);
    body(b)->SetAwake(true);
}
void Box2dWorld::setEnabled(BodyHandle b, bool enabled) {
    body(b)->SetEnabled(enabled);
}
void Box2dWorld::setVelocity(BodyHandle b, glm::vec2 v) {
    body(b)->SetLinearVelocity(b2Vec2(v.x, v.y));
}
glm::vec2 Box2dWorld::velocity(BodyHandle b) const {
    const b2Vec2 v = body(b)->GetLinearVelocity();
    return {v.x, v.y};
}
void Box2dWorld::setPose(BodyHandle b, const Pose& pose) {
    b2Body* bd = body(b);
    bd->SetTransform(b2Vec2(pose.position.x, pose.position.y), pose.angle);
    if (bd->GetType() == b2_dynamicBody) bd->SetAwake(true);
}
Pose Box2dWorld::pose(BodyHandle b) const {
    const b2Body* bd = body(b);
    return Pose{{bd->GetPosition().x, bd->GetPosition().y}, bd->GetAngle()};
}
bool Box2dWorld::mayMove(BodyHandle b) const {
    const b2Body* bd = body(b);
    if (!bd->IsAwake() || !bd->IsEnabled()) return false;
    switch (bd->GetType()) {
        case b2_staticBody:
            return false;
        // Box2D never puts kinematic bodies to sleep; one without velocity stays where it is.
        case b2_kinematicBody:
            return bd->GetLinearVelocity().LengthSquared() > 0.0f ||
                   bd->GetAngularVelocity() != 0.0f;
        default:
            return true;
    }
}
bool Box2dWorld::awake(BodyHandle b) const {
    return body(b)->IsAwake();
}

FixtureHandle Box2dWorld::createBox(BodyHandle b, glm::vec2 centre, glm::vec2 half, float angle,
                                    bool sensor, void* user) {
    b2PolygonShape shape;
    // Box2D rejects degenerate polygons; a zero-sized collider still gets a tiny box.
    const float hx = std::max(half.x, 0.001f), hy = std::max(half.y, 0.001f);
    shape.SetAsBox(hx, hy, b2Vec2(centre.x, centre.y), angle);
    // A risky box freezes the body's turning before Box2D computes its mass (see below).
    b2Body* bd = body(b);
    if (riskyInertia(shape)) bd->SetFixedRotation(true);
    b2FixtureDef d;
    d.shape = &shape;
    d.density = 1.0f;
    d.friction = 0.4f;
    d.isSensor = sensor;
    d.userData.pointer = reinterpret_cast<uintptr_t>(user);
    return FixtureHandle{bd->CreateFixture(&d)};
}

void Box2dWorld::destroyFixture(BodyHandle b, FixtureHandle f) {
    if (!b || !f) return;
    b2Body* bd = body(b);
    bd->DestroyFixture(fixture(f));
    // Turning comes back once no risky box is left.
    bool risky = false;
    for (const b2Fixture* fx = bd->GetFixtureList(); fx; fx = fx->GetNext())
        risky = risky || riskyInertia(*static_cast<const b2PolygonShape*>(fx->GetShape()));
    if (!risky && bd->IsFixedRotation()) bd->SetFixedRotation(false);
}
void Box2dWorld::setSensor(FixtureHandle f, bool sensor) {
    b2Fixture* fx = fixture(f);
    if (fx->IsSensor() == sensor) return;
    fx->SetSensor(sensor);
    fx->Refilter();  // contacts with the changed fixture are re-evaluated against the filter
    fx->GetBody()->SetAwake(fx->GetBody()->GetType() != b2_staticBody);
}

void Box2dWorld::step(float dt) {
    impl_->world.Step(dt, 8, 3);
}

void Box2dWorld::query(glm::vec2 lo, glm::vec2 hi, std::vector<void*>& out) const {
    QueryCollector q;
    q.out = &out;
    b2AABB box;
    box.lowerBound.Set(lo.x, lo.y);
    box.upperBound.Set(hi.x, hi.y);
    impl_->world.QueryAABB(&q, box);
}

int Box2dWorld::addTrigger(glm::vec4 box, void* user) {
    return impl_->triggers.CreateProxy(toAabb(box), user);
}
void Box2dWorld::moveTrigger(int proxy, glm::vec4 box) {
    const b2AABB old = impl_->triggers.GetFatAABB(proxy);
    const b2Vec2 shift(0.5f * (box.x + box.z - old.lowerBound.x - old.upperBound.x),
                       0.5f * (box.y + box.w - old.lowerBound.y - old.upperBound.y));
    impl_->triggers.MoveProxy(proxy, toAabb(box), shift);
}
void Box2dWorld::removeTrigger(int proxy) {
    impl_->triggers.DestroyProxy(proxy);
}
void Box2dWorld::queryTriggers(glm::vec2 lo, glm::vec2 hi, std::vector<void*>& out) const {
    TreeCollector q{&impl_->triggers, &out};
    impl_->triggers.Query(&q, toAabb({lo.x, lo.y, hi.x, hi.y}));
}

void Box2dWorld::setContactBegin(std::function<void(void*, void*)> fn) {
    impl_->listener.fn = std::move(fn);
}

}  // namespace platform::box2d
