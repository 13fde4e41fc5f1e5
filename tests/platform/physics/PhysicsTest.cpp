// Overlap and contact events, body sync, ray casts and 3D trigger boxes.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <span>
#include <string>
#include <vector>

#include "platform/core/Runtime.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Collider3D.h"
#include "platform/physics/PhysicsKinds.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/physics/Rigidbody.h"

using namespace platform;

namespace {

// Writes every physics event its object gets, as "<event> <other object>".
struct Recorder : Component {
    std::vector<std::string>* log = nullptr;
    std::function<void(Recorder&, Collider&)> onBegin;
    void put(const char* what, Collider& other) {
        if (log) log->push_back(object().name() + " " + what + " " + other.object().name());
    }
    void onOverlapBegin(Collider& o) override {
        put("begin", o);
        if (onBegin) onBegin(*this, o);
    }
    void onOverlapStay(Collider& o) override { put("stay", o); }
    void onOverlapEnd(Collider& o) override { put("end", o); }
    void onContactBegin(Collider& o) override { put("contact", o); }
    void onOverlapBegin3D(Collider3D& o) override {
        if (log) log->push_back(object().name() + " begin3D " + o.object().name());
    }
    void onOverlapEnd3D(Collider3D& o) override {
        if (log) log->push_back(object().name() + " end3D " + o.object().name());
    }
};

enum class B { Dynamic, Kinematic, Static, None };

class PhysicsTest : public ::testing::Test {
  protected:
    std::vector<std::string> log;  // outlives rt: its teardown still ends overlaps
    Runtime rt;
    PhysicsWorld* world = nullptr;

    void SetUp() override {
        rt.createScene("Room");
        world = &PhysicsWorld::of(rt);
    }

    BoxCollider& box(const std::string& name, glm::vec2 pos, B body, bool trigger,
                     glm::vec2 size = {1.0f, 1.0f}, SceneObject* parent = nullptr) {
        SceneObject& o = rt.createObject(name, parent);
        o.setPosition(glm::vec3(pos, 0.0f));
        if (body != B::None) {
            auto* rb = o.addComponent<Rigidbody>();
            rb->setBodyType(body == B::Dynamic     ? BodyType::Dynamic
                            : body == B::Kinematic ? BodyType::Kinematic
                                                   : BodyType::Static);
            rb->setGravityScale(0.0f);
        }
        auto* c = o.addComponent<BoxCollider>();
        c->setSize(size);
        c->setTrigger(trigger);
        o.addComponent<Recorder>()->log = &log;
        return *c;
    }
    void tick(int n = 1) {
        for (int i = 0; i < n; ++i) rt.frame(0.02f);
    }
    int count(const std::string& line) const {
        return int(std::count(log.begin(), log.end(), line));
    }
};

TEST_F(PhysicsTest, EventMatrix) {
    const struct {
        B a;
        bool aTrigger;
        B b;
        bool bTrigger;
        bool overlap, contact;
    } cases[] = {
        {B::Dynamic, true, B::None, false, true, false},
        {B::Kinematic, true, B::None, false, true, false},  // dragged item over a static seat
        {B::Kinematic, false, B::None, true, true, false},  // solid item over a static trigger
        {B::Static, true, B::None, false, true, false},
        {B::Static, false, B::None, true, true, false},
        {B::None, true, B::None, false, false, false},  // nobody has a body
        {B::None, true, B::None, true, false, false},
        {B::Kinematic, true, B::Kinematic, true, true, false},
        {B::Dynamic, true, B::Dynamic, false, true, false},
        {B::Dynamic, false, B::None, false, false, true},
        {B::Dynamic, false, B::Dynamic, false, false, true},
        {B::Dynamic, false, B::Kinematic, false, false, true},
        {B::Kinematic, false, B::None, false, false, false},
        {B::Kinematic, false, B::Static, false, false, false},
    };
    int row = 0;
    for (const auto& c : cases) {
        SCOPED_TRACE("row " + std::to_string(row++));
        log.clear();
        BoxCollider& a = box("A", {0, 0}, c.a, c.aTrigger);
        BoxCollider& b = box("B", {0.5f, 0.2f}, c.b, c.bTrigger);
        tick();
        EXPECT_EQ(count("A begin B"), c.overlap);
        EXPECT_EQ(count("B begin A"), c.overlap);
        EXPECT_EQ(count("A stay B"), c.overlap);  // the first tick stays too
        EXPECT_EQ(count("A contact B"), c.contact);
        EXPECT_EQ(count("B contact A"), c.contact);
        rt.destroy(a.object());
        rt.destroy(b.object());
        tick();
    }
}

TEST_F(PhysicsTest, StaysEveryTickAndEndsOnMoveDisableDeactivateDestroy) {
    BoxCollider& seat = box("Seat", {0, 0}, B::None, false);
    BoxCollider& item = box("Item", {0.2f, 0}, B::Kinematic, true);
    tick(3);
    EXPECT_EQ(count("Item begin Seat"), 1);
    EXPECT_EQ(count("Item stay Seat"), 3);
    EXPECT_EQ(count("Seat stay Item"), 3);

    const struct {
        const char* how;
        std::function<void()> end, restore;
    } enders[] = {
        {"moved away",
         [&] {
             item.object().setPosition({5, 0, 0});
         },
         [&] {
             item.object().setPosition({0.2f, 0, 0});
         }},
        {"collider disabled", [&] { item.setEnabled(false); }, [&] { item.setEnabled(true); }},
        {"object deactivated", [&] { seat.object().setActive(false); },
         [&] { seat.object().setActive(true); }},
        {"made solid and bodiless side", [&] { item.setTrigger(false); },
         [&] { item.setTrigger(true); }},
    };
    for (const auto& e : enders) {
        SCOPED_TRACE(e.how);
        log.clear();
        e.end();
        tick(2);
        EXPECT_EQ(count("Seat end Item") + count("Item end Seat"),
                  seat.object().activeInHierarchy() ? 2 : 1);
        EXPECT_EQ(count("Seat stay Item") + count("Item stay Seat"), 0);
        log.clear();
        e.restore();
        tick();
        EXPECT_EQ(count("Item begin Seat"), 1);
        EXPECT_EQ(count("Seat begin Item"), 1);
    }

    log.clear();
    rt.destroy(item.object());
    tick(2);
    EXPECT_EQ(count("Seat end Item"), 1);
    EXPECT_EQ(log.size(), 1u);
    EXPECT_EQ(world->overlapCount(), 0u);
}

// Handlers that destroy, disable and re-parent what the event is about must leave everything sound.
TEST_F(PhysicsTest, HandlersMayDestroyDisableAndReparent) {
    BoxCollider& bin = box("Bin", {0, 0}, B::None, true);
    box("Apple", {0.1f, 0}, B::Kinematic, false);
    box("Pear", {-0.1f, 0}, B::Dynamic, false);
    BoxCollider& cup = box("Cup", {0, 0.1f}, B::Kinematic, false);
    SceneObject& shelf = rt.createObject("Shelf");
    bin.object().getComponent<Recorder>()->onBegin = [&](Recorder&, Collider& other) {
        if (other.object().name() == "Apple") rt.destroy(other.object());
        if (other.object().name() == "Pear") other.setEnabled(false);
        if (other.object().name() == "Cup") other.object().setParent(&shelf);
    };
    tick(3);
    EXPECT_EQ(count("Bin begin Apple"), 1);
    EXPECT_EQ(count("Bin end Apple"), 1);
    EXPECT_EQ(count("Bin end Pear"), 1);
    EXPECT_EQ(count("Bin stay Cup"), 3);
    EXPECT_EQ(&cup.object().parent()->name(), &shelf.name());
    EXPECT_EQ(rt.find("Apple"), nullptr);
}

// Events skip the hooks a component's type leaves as the base's: everything overridden is still
// heard, whether inherited, on a component added after quiet ones, or on one made outside
// addComponent<T>().
struct BeginsOnly : Component {
    std::vector<std::string>* log = nullptr;
    void onOverlapBegin(Collider& o) override {
        log->push_back(object().name() + " begin " + o.object().name());
    }
};
struct InheritedRecorder : Recorder {};

TEST_F(PhysicsTest, EveryOverriddenHookIsHeardHoweverItsComponentCame) {
    box("Zone", {0, 0}, B::None, true);
    auto item = [&](const std::string& name, float x) -> SceneObject& {
        SceneObject& o = rt.createObject(name);
        o.setPosition({x, 0, 0});
        o.addComponent<Rigidbody>()->setBodyType(BodyType::Kinematic);
        o.addComponent<BoxCollider>();
        return o;
    };
    item("Begins", 0.1f).addComponent<BeginsOnly>()->log = &log;
    item("Inherits", -0.1f).addComponent<InheritedRecorder>()->log = &log;
    auto made = std::make_unique<Recorder>();
    made->log = &log;
    item("Made", 0.2f).addComponent(std::move(made));
    // The listener is on the collider's body's object, a parent with quiet components first.
    SceneObject& parent = item("Parent", 5.0f);
    rt.createObject("Child", &parent).addComponent<BoxCollider>();
    parent.addComponent<Recorder>()->log = &log;
    parent.setPosition({-0.2f, 0, 0});
    tick(2);
    for (const auto& [line, n] :
         std::vector<std::pair<std::string, int>>{{"Begins begin Zone", 1},
                                                  {"Inherits begin Zone", 1},
                                                  {"Inherits stay Zone", 2},
                                                  {"Made begin Zone", 1},
                                                  {"Made stay Zone", 2},
                                                  {"Parent stay Zone", 4},
                                                  {"Zone stay Begins", 2},
                                                  {"Zone stay Parent", 2},
                                                  {"Zone stay Child", 2}})
        EXPECT_EQ(count(line), n) << line;
}

TEST_F(PhysicsTest, DynamicBodyFallsRestsAndSleeps) {
    box("Ground", {0, -2}, B::None, false, {10, 1});
    BoxCollider& crate = box("Crate", {0, 1}, B::Dynamic, false, {0.5f, 0.5f});
    auto* rb = crate.object().getComponent<Rigidbody>();
    rb->setGravityScale(1.0f);
    tick(200);
    EXPECT_NEAR(crate.object().position().y, -1.25f, 0.03f);
    EXPECT_TRUE(rb->isSleeping());
    EXPECT_EQ(count("Crate contact Ground"), 1);
    EXPECT_EQ(count("Ground contact Crate"), 1);
}

// UI objects sit under a canvas scaled 0.01; a scale change rebuilds the box.
TEST_F(PhysicsTest, WorldScaleAppliesAndRescaleRebuilds) {
    SceneObject& canvas = rt.createObject("Canvas");
    canvas.setLocalScale({0.01f, 0.01f, 1.0f});
    BoxCollider& button = box("Button", {0, 0}, B::None, false, {100, 100}, &canvas);
    button.setOffset({50, 0});  // offsets scale too: the box spans x 0..1
    BoxCollider& finger = box("Finger", {0.9f, 0}, B::Kinematic, true, {0.1f, 0.1f});
    EXPECT_EQ(world->overlapPoint({0.95f, 0.0f}).size(), 1u);
    EXPECT_EQ(world->overlapPoint({1.05f, 0.0f}).size(), 0u);
    tick();
    EXPECT_EQ(count("Finger begin Button"), 1);
    canvas.setLocalScale({0.005f, 0.005f, 1.0f});
    tick();
    EXPECT_EQ(count("Finger end Button"), 1);
    EXPECT_EQ(world->overlapPoint({0.45f, 0.0f}).size(), 1u);
    EXPECT_EQ(world->overlapPoint({0.55f, 0.0f}).size(), 0u);
    (void)finger;
}

// A dropped item turns dynamic while one of its boxes is tiny or flattened far from the body's
// origin: Box2D's inertia for it rounds to nothing, which must not abort the game.
TEST_F(PhysicsTest, TinyOrFlattenedBoxesFarFromTheBodyDoNotBreakItsMass) {
    BoxCollider& item = box("Item", {0, 0}, B::Kinematic, true, {1, 1});
    BoxCollider& tiny = box("Tiny", {3, 0}, B::None, true, {0.0005f, 0.0005f}, &item.object());
    BoxCollider& flat = box("Flat", {0, 4}, B::None, true, {1, 1}, &item.object());
    flat.object().setLocalScale({0.0f, 0.0f, 1.0f});
    item.setEnabled(false);  // only the risky boxes are left on the body
    auto* rb = item.object().getComponent<Rigidbody>();
    rb->setBodyType(BodyType::Dynamic);
    rb->setGravityScale(1.0f);
    tick(10);
    EXPECT_LT(item.object().position().y, 0.0f);  // falls like any item
    EXPECT_TRUE(std::isfinite(item.object().position().y));
    // Back to a plain box: the body takes its own box again and keeps falling.
    flat.object().setLocalScale({1.0f, 1.0f, 1.0f});
    tiny.setSize({1.0f, 1.0f});
    item.setEnabled(true);
    const float y = item.object().position().y;
    tick(10);
    EXPECT_LT(item.object().position().y, y);
}

TEST_F(PhysicsTest, RaycastAllOrderTiesAndExclusions) {
    // Along +x from the origin: Floor contains the start point, Toy and Bear tie at 1.0,
    // Far at 2.5, a rotated Diamond whose bounds (not its box) lie on the ray.
    box("Floor", {0, 0}, B::None, false, {1, 1});
    box("Toy", {1.5f, 0}, B::None, true, {1, 1});
    box("Bear", {1.5f, 0}, B::None, false, {1, 1});
    box("Far", {3, 0}, B::None, false, {1, 1});
    BoxCollider& diamond = box("Diamond", {4.5f, 0.6f}, B::None, false, {0.5f, 0.5f});
    diamond.object().setEuler({0, 0, 45});
    BoxCollider& off = box("Off", {1, 0}, B::None, false, {0.2f, 0.2f});
    off.setEnabled(false);
    BoxCollider& hidden = box("Hidden", {1, 0}, B::None, false, {0.2f, 0.2f});
    hidden.object().setActive(false);
    // A collider on a child of a body resolves to the body's object (both of Item's colliders).
    BoxCollider& item = box("Item", {6, 0}, B::Kinematic, false, {0.01f, 0.01f});
    box("Handle", {6, 0}, B::None, false, {1, 1}, &item.object());

    world->setDrawOrderKey([](const SceneObject& o) { return o.name() == "Toy" ? 5 : 0; });
    auto names = [&](glm::vec2 from, glm::vec2 dir, float dist) {
        std::vector<std::string> out;
        for (const RaycastHit& h : world->raycastAll(from, dir, dist))
            out.push_back(h.object->name() + "@" +
                          std::to_string(int(std::lround(h.distance * 10))));
        return out;
    };
    using V = std::vector<std::string>;
    EXPECT_EQ(names({0, 0}, {1, 0}, 10),
              (V{"Floor@0", "Toy@10", "Bear@10", "Far@25", "Item@55", "Item@60"}));
    world->setDrawOrderKey([](const SceneObject& o) { return o.name() == "Bear" ? 5 : 0; });
    EXPECT_EQ(names({0, 0}, {2, 0}, 10),
              (V{"Floor@0", "Bear@10", "Toy@10", "Far@25", "Item@55", "Item@60"}));
    EXPECT_EQ(names({0, 0}, {1, 0}, 0.7f), (V{"Floor@0"}));
    EXPECT_EQ(names({1.5f, 0}, {0, 0}, 0.7f), (V{"Bear@0", "Toy@0"}));  // zero direction: point
    EXPECT_EQ(names({4.5f, 0.1f}, {0, 1}, 1.0f), (V{"Diamond@1"}));     // enters the rotated corner
    EXPECT_EQ(names({20, 0}, {1, 0}, 5), V{});
    // Moving an object moves its collider for the next cast, without a physics tick.
    rt.find("Far")->setPosition({0, 5, 0});
    EXPECT_EQ(names({0, 0}, {1, 0}, 3), (V{"Floor@0", "Bear@10", "Toy@10"}));
}

// A draw key may cost a walk of a canvas: a cast asks for the keys of its tied hits only, all
// in one call, and orders them exactly as if every hit had one.
TEST_F(PhysicsTest, RaycastAsksDrawKeysOnceForTiedHitsOnly) {
    box("Floor", {0, 0}, B::None, false, {1, 1});  // contains the start: alone at 0
    box("Near", {1.5f, 0}, B::None, false, {1, 1});
    for (const char* name : {"A", "B", "C", "D"}) box(name, {3, 0}, B::None, true, {1, 1});
    box("Far", {5, 0}, B::None, false, {1, 1});
    std::map<std::string, int64_t> key = {{"A", 1}, {"B", 3}, {"C", 1}, {"D", 2}};
    std::vector<std::vector<std::string>> asked;
    world->setDrawOrderKeys([&](std::span<const SceneObject* const> objs, std::span<int64_t> out) {
        asked.emplace_back();
        for (std::size_t i = 0; i < objs.size(); ++i) {
            asked.back().push_back(objs[i]->name());
            out[i] = key[objs[i]->name()];
        }
    });
    auto names = [&](float dist) {
        std::string out;
        for (const RaycastHit& h : world->raycastAll({0, 0}, {1, 0}, dist)) out += h.object->name();
        return out;
    };
    EXPECT_EQ(names(2.0f), "FloorNear");
    EXPECT_TRUE(asked.empty());
    // B on top, then D, then A and C by creation (the later first).
    EXPECT_EQ(names(10.0f), "FloorNearBDCAFar");
    ASSERT_EQ(asked.size(), 1u);
    std::sort(asked[0].begin(), asked[0].end());
    EXPECT_EQ(asked[0], (std::vector<std::string>{"A", "B", "C", "D"}));
    // The one-object form still orders the same.
    world->setDrawOrderKey([&](const SceneObject& o) { return key[o.name()]; });
    EXPECT_EQ(names(10.0f), "FloorNearBDCAFar");
    world->setDrawOrderKey(nullptr);  // unset: later-created first
    EXPECT_EQ(names(10.0f), "FloorNearDCBAFar");
}

TEST_F(PhysicsTest, TriggerBoxes3D) {
    auto make = [&](const char* name, glm::vec3 pos, bool trigger) -> BoxCollider3D& {
        SceneObject& o = rt.createObject(name);
        o.setPosition(pos);
        auto* c = o.addComponent<BoxCollider3D>();
        c->setTrigger(trigger);
        o.addComponent<Recorder>()->log = &log;
        return *c;
    };
    make("Hoop", {0, 0, 0}, true);
    BoxCollider3D& ball = make("Ball", {0, 0, 3}, false);
    make("Wall", {10, 0, 0}, false);
    tick();
    EXPECT_TRUE(log.empty());
    ball.object().setPosition({0, 0, 0.5f});
    tick(3);
    EXPECT_EQ(count("Hoop begin3D Ball"), 1);
    EXPECT_EQ(count("Ball begin3D Hoop"), 1);
    rt.destroy(ball.object());
    tick();
    EXPECT_EQ(count("Hoop end3D Ball"), 1);
    EXPECT_EQ(log.size(), 3u);
}

// Components loaded from scene data and copied with their object hear their events too.
TEST(PhysicsKindsTest, LoadedAndCopiedListenersHearTheirEvents) {
    std::vector<std::string> log;
    Runtime rt;
    registerPhysicsKinds(rt.registry());
    rt.registry().add<Recorder>("Recorder");
    const Json scene = Json::parse(R"({"objects": [
        {"name": "Zone", "components": [{"kind": "BoxCollider", "isTrigger": true},
                                        {"kind": "Recorder"}]},
        {"name": "Item", "components": [{"kind": "Rigidbody", "bodyType": "Kinematic"},
                                        {"kind": "BoxCollider"}, {"kind": "Recorder"}]}]})");
    ASSERT_TRUE(rt.loadSceneFromJson("S", scene, LoadMode::Single));
    SceneObject& copy = rt.instantiate(*rt.find("Item"));
    for (const char* name : {"Zone", "Item", "Item(Clone)"})
        rt.find(name)->getComponent<Recorder>()->log = &log;
    rt.frame(0.02f);
    for (const char* line : {"Item begin Zone", "Item(Clone) stay Zone", "Zone begin Item(Clone)"})
        EXPECT_EQ(std::count(log.begin(), log.end(), line), 1) << line;
    EXPECT_EQ(copy.name(), "Item(Clone)");
}

TEST(PhysicsKindsTest, SceneDataFillsFields) {
    Runtime rt;
    registerPhysicsKinds(rt.registry());
    const Json scene = Json::parse(R"({"objects": [{"name": "Box", "components": [
        {"kind": "Rigidbody", "bodyType": "Kinematic", "gravityScale": 0.5, "velocity": [1, 2]},
        {"kind": "BoxCollider", "size": [2, 3], "offset": [0.5, 0], "isTrigger": true}]}]})");
    ASSERT_TRUE(rt.loadSceneFromJson("S", scene, LoadMode::Single));
    SceneObject* o = rt.find("Box");
    ASSERT_NE(o, nullptr);
    auto* rb = o->getComponent<Rigidbody>();
    auto* c = o->getComponent<BoxCollider>();
    ASSERT_TRUE(rb && c);
    EXPECT_EQ(rb->bodyType, BodyType::Kinematic);
    EXPECT_FLOAT_EQ(rb->gravityScale, 0.5f);
    EXPECT_EQ(rb->velocity(), glm::vec2(1, 2));
    EXPECT_EQ(c->size(), glm::vec2(2, 3));
    EXPECT_TRUE(c->isTrigger());
    EXPECT_EQ(c->attachedBody(), rb);
}

}  // namespace
