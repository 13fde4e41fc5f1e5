// Hook order, activation, deferred destruction and handles.
#include <gtest/gtest.h>

#include <algorithm>

#include "platform/core/Runtime.h"

using namespace platform;

namespace {

// Steps a Runtime by hand and checks which lifecycle hooks fire, in what order, and when a
// destroyed object's handles go empty. Each Recorder hook appends "id:hook" through gEvents, which
// the fixture points at its own events vector for the length of a test. Tests call take() between
// steps, so an expectation sees just the hooks that ran since the previous take(). Small local
// components such as Killer, Probe and Thrower destroy objects or throw from inside a hook, where
// the runtime is in the middle of its own loop.
std::vector<std::string>* gEvents = nullptr;

struct Recorder : Component {
    std::string id = "r";
    void say(const char* what) {
        if (gEvents) gEvents->push_back(id + ":" + what);
    }
    void onValidate() override { say("validate"); }
    void onCreate() override { say("create"); }
    void onEnable() override { say("enable"); }
    void onStart() override { say("start"); }
    void onPhysicsTick() override { say("physics"); }
    void onFrame() override { say("frame"); }
    void onDisable() override { say("disable"); }
    void onDestroy() override { say("destroy"); }
    void Ping() { say("Ping"); }
};

class HooksTest : public ::testing::Test {
  protected:
    void SetUp() override {
        gEvents = &events;
        rt.registry().add<Recorder>("Recorder", [](KindBuilder<Recorder>& k) {
            k.field("id", &Recorder::id);
            k.op("Ping", &Recorder::Ping);
        });
        rt.createScene("Test");
    }
    // The runtime member is destroyed after this, so a hook that runs during its teardown finds a
    // null list and records nothing.
    void TearDown() override { gEvents = nullptr; }
    Recorder& make(const std::string& id, SceneObject* parent = nullptr) {
        auto& o = rt.createObject(id, parent);
        auto c = std::make_unique<Recorder>();
        // Set before the component is attached: on an active object the create and enable hooks
        // run inside addComponent and would otherwise be logged under the default id "r".
        c->id = id;
        return *static_cast<Recorder*>(o.addComponent(std::move(c)));
    }
    // Hands over the events so far and leaves the list empty for the next step.
    std::vector<std::string> take() { return std::exchange(events, {}); }
    std::vector<std::string> events;
    Runtime rt;
};

using V = std::vector<std::string>;

TEST_F(HooksTest, CreateEnableThenStartBeforeFirstFrameTick) {
    Recorder& a = make("a");
    (void)a;
    EXPECT_EQ(take(), (V{"a:create", "a:enable"}));
    rt.frame(1.0f / 50.0f);  // exactly one physics step
    EXPECT_EQ(take(), (V{"a:start", "a:physics", "a:frame"}));
}

TEST_F(HooksTest, ObjectCreatedInactiveGetsHooksWhenActivated) {
    auto& parent = rt.createObject("p");
    parent.setActive(false);
    // Under an inactive parent even the create hook is held back, so the frame that follows logs
    // nothing.
    Recorder& b = make("b", &parent);
    rt.frame(1.0f / 60.0f);
    EXPECT_TRUE(take().empty());
    parent.setActive(true);
    EXPECT_EQ(take(), (V{"b:create", "b:enable"}));
    // A zero-length frame still runs start and frame hooks but gives no physics step, which keeps
    // "b:physics" out of the expected list.
    rt.frame(0.0f);
    EXPECT_EQ(take(), (V{"b:start", "b:frame"}));
    parent.setActive(false);
    EXPECT_EQ(take(), (V{"b:disable"}));
    EXPECT_FALSE(b.isActiveAndEnabled());
}

TEST_F(HooksTest, DisabledComponentIsCreatedButNotEnabledOrStarted) {
    auto& o = rt.createObject("o");
    auto c = std::make_unique<Recorder>();
    c->id = "c";
    // Disabled before it is attached, so the active object runs its create hook but holds back
    // enable and start until setEnabled(true).
    c->setEnabled(false);
    Recorder* r = static_cast<Recorder*>(o.addComponent(std::move(c)));
    rt.frame(1.0f / 60.0f);
    EXPECT_EQ(take(), (V{"c:create"}));
    r->setEnabled(true);
    rt.frame(0.0f);
    EXPECT_EQ(take(), (V{"c:enable", "c:start", "c:frame"}));
}

TEST_F(HooksTest, DestroyIsDeferredToFrameEndAndEmptiesHandles) {
    struct Killer : Component {
        ObjectRef victim;
        void onFrame() override {
            // The handle is empty until the test sets it, so the warm-up frame destroys nothing.
            if (victim) runtime().destroy(*victim);
        }
    };
    Recorder& a = make("a");
    auto& k = rt.createObject("k");
    auto* killer = k.addComponent<Killer>();
    ObjectRef ref(a.object());
    CompRef<Recorder> cref(&a);
    rt.frame(0.0f);
    take();
    killer->victim = ObjectRef(a.object());
    // Killer ticks after a: a's frame hook of that frame still ran, destruction at frame end.
    rt.frame(0.0f);
    EXPECT_EQ(take(), (V{"a:frame", "a:disable", "a:destroy"}));
    EXPECT_FALSE(ref);
    EXPECT_FALSE(cref);
    EXPECT_EQ(rt.find("a"), nullptr);
}

TEST_F(HooksTest, DestroyedTwiceInOneFrameRunsItsHooksOnce) {
    // Two callers in one frame (a bin and a timer, say), and the child on its own.
    struct Killer : Component {
        std::vector<ObjectRef> victims;
        void onFrame() override {
            // The list is swapped out first, so the requests are made in one frame and not
            // repeated in the next.
            for (ObjectRef& v : std::exchange(victims, {}))
                if (v) runtime().destroy(*v);
        }
    };
    Recorder& a = make("a");
    Recorder& child = make("child", &a.object());
    auto* killer = rt.createObject("k").addComponent<Killer>();
    rt.frame(0.0f);
    take();
    // A marked object still resolves until the frame ends, so the second handle to a really does
    // reach destroy() again, and child is asked for both directly and through its parent.
    killer->victims = {ObjectRef(a.object()), ObjectRef(a.object()), ObjectRef(child.object())};
    rt.frame(0.0f);
    const V got = take();
    for (const char* hook : {"a:disable", "a:destroy", "child:destroy"})
        EXPECT_EQ(std::count(got.begin(), got.end(), hook), 1)
            << hook << " in " << ::testing::PrintToString(got);
}

TEST_F(HooksTest, DelayedDestroyWaitsItsGameTimeAndFreezesWithTheTimeScale) {
    Recorder& a = make("a");
    ObjectRef ref(a.object());
    rt.frame(0.0f);
    take();
    rt.destroy(a.object(), 0.5f);  // outside a frame too: the delay holds
    rt.runSeconds(0.4f);
    EXPECT_TRUE(ref) << "freed before its delay";
    EXPECT_NE(rt.find("a"), nullptr) << "a delayed destroy does not mark the object yet";
    rt.time().setTimeScale(0.0f);
    rt.runSeconds(1.0f);
    EXPECT_TRUE(ref) << "game time stood still";
    rt.time().setTimeScale(1.0f);
    // Game time is now 0.4 + 0 + 0.15 = 0.55 s, past the 0.5 s delay; the second spent at scale
    // zero added nothing.
    rt.runSeconds(0.15f);
    EXPECT_FALSE(ref);
    const V got = take();
    EXPECT_EQ(std::count(got.begin(), got.end(), "a:destroy"), 1) << ::testing::PrintToString(got);
}

TEST_F(HooksTest, HandleToMarkedObjectStillResolvesUntilFrameEnd) {
    Recorder& a = make("a");
    ObjectRef ref(a.object());
    struct Probe : Component {
        ObjectRef target;
        bool sawMarked = false;
        void onFrame() override {
            // By the second frame the target is freed. Returning here avoids dereferencing an
            // empty handle and keeps the sawMarked result from the first frame.
            if (!target) return;
            runtime().destroy(*target);
            sawMarked = target && target->isDestroyed();
        }
    };
    auto* probe = rt.createObject("probe").addComponent<Probe>();
    probe->target = ref;
    rt.frame(0.0f);
    rt.frame(0.0f);
    EXPECT_TRUE(probe->sawMarked);
    EXPECT_FALSE(ref);
}

TEST_F(HooksTest, ExceptionInHookIsLoggedAndFrameGoesOn) {
    struct Thrower : Component {
        void onFrame() override { throw std::runtime_error("boom"); }
    };
    // Created before a, so it throws ahead of a's frame hook; two "a:frame" entries then show that
    // neither frame was cut short.
    rt.createObject("t").addComponent<Thrower>();
    Recorder& a = make("a");
    (void)a;
    rt.frame(0.0f);
    rt.frame(0.0f);
    EXPECT_TRUE(rt.log().contains("Exception in component.onFrame on 't': boom"));
    EXPECT_EQ(std::count(events.begin(), events.end(), "a:frame"), 2);
}

TEST_F(HooksTest, PhysicsTicksFollowScaledTimeInFixedSteps) {
    make("a");
    rt.frame(0.0f);
    take();
    rt.frame(0.05f);  // 2 steps of 0.02, 0.01 carried over
    rt.frame(0.01f);  // carried 0.01 + 0.01 = one more
    // The list was not taken between the two frames, so this counts 2 + 1 steps.
    EXPECT_EQ(std::count(events.begin(), events.end(), "a:physics"), 3);
    take();
    rt.time().setTimeScale(0.0f);
    rt.frame(0.1f);
    EXPECT_EQ(std::count(events.begin(), events.end(), "a:physics"), 0);
    EXPECT_EQ(rt.time().deltaTime(), 0.0f);
    rt.time().setTimeScale(1.0f);
    take();
    // 0.333 / 0.02 is about 16.7, hence 16 whole steps; without the clamp, 10 s would ask for 500.
    rt.frame(10.0f);  // clamped to a third of a second: 16 steps
    EXPECT_EQ(std::count(events.begin(), events.end(), "a:physics"), 16);
}

TEST_F(HooksTest, ReparentingUnderInactiveParentDisables) {
    auto& off = rt.createObject("off");
    off.setActive(false);
    Recorder& a = make("a");
    take();
    // The hooks fire inside setParent itself, with no frame needed. Moving back to the root gives
    // enable alone, as create runs once in a component's life.
    a.object().setParent(&off);
    EXPECT_EQ(take(), (V{"a:disable"}));
    a.object().setParent(nullptr);
    EXPECT_EQ(take(), (V{"a:enable"}));
}

}  // namespace

namespace {

// A component added at run time that removes its own object in its creation hook (as a second
// manager does) must not be touched after it is freed.
TEST(HooksSafetyTest, ObjectDestroyedInItsOwnCreationHookGoesCleanly) {
    struct SelfRemover : Component {
        void onCreate() override { runtime().destroyImmediate(object()); }
        void onEnable() override { ADD_FAILURE() << "enable hook after the object was removed"; }
    };
    Runtime rt;
    rt.createScene("S");
    auto& o = rt.createObject("Dup");
    ObjectRef ref(o);
    // The object is gone when this call returns, so neither its result nor o may be used
    // afterwards; ref is the one way left to ask about it.
    o.addComponent<SelfRemover>();
    EXPECT_FALSE(ref);  // gone once the hooks returned
    // One more frame shows that no start or frame hook is still queued for the freed component.
    rt.frame(1.0f / 60.0f);
}

}  // namespace
