// Delayed calls by name and timed routines, in game time and real time.
#include <gtest/gtest.h>

#include "platform/core/Runtime.h"

using namespace platform;

namespace {

struct Ticker : Component {
    int blinks = 0;
    std::vector<double> stamps;
    void Blink() {
        ++blinks;
        stamps.push_back(runtime().time().time());
    }
    Routine gameWait(float s, int* steps) {
        ++*steps;
        co_await WaitSeconds{s};
        ++*steps;
        co_await NextFrame{};
        ++*steps;
    }
    Routine realWait(float s, bool* done) {
        co_await WaitRealSeconds{s};
        *done = true;
    }
};

class SchedulingTest : public ::testing::Test {
  protected:
    void SetUp() override {
        rt.registry().add<Ticker>("Ticker",
                                  [](KindBuilder<Ticker>& k) { k.op("Blink", &Ticker::Blink); });
        rt.createScene("S");
        t = rt.createObject("t").addComponent<Ticker>();
        rt.frame(0.0f);
    }
    Runtime rt;
    Ticker* t = nullptr;
};

TEST_F(SchedulingTest, DelayedCallRunsOnceWhenDueAndCanBeCancelledByName) {
    t->invoke("Blink", 0.5f);
    EXPECT_TRUE(t->isInvoking("Blink"));
    rt.runSeconds(0.45f);
    EXPECT_EQ(t->blinks, 0);
    rt.runSeconds(0.1f);
    EXPECT_EQ(t->blinks, 1);
    EXPECT_FALSE(t->isInvoking("Blink"));

    t->invoke("Blink", 0.2f);
    t->invoke("Blink", 0.3f);
    t->cancelInvoke("Blink");  // every pending call of that name
    rt.runSeconds(1.0f);
    EXPECT_EQ(t->blinks, 1);
}

TEST_F(SchedulingTest, CancellingEveryCallLeavesRoutinesAndOtherComponentsAlone) {
    Ticker* other = rt.createObject("other").addComponent<Ticker>();
    int steps = 0;
    t->invoke("Blink", 0.2f);
    t->invokeRepeating("Blink", 0.3f, 0.3f);
    other->invoke("Blink", 0.2f);
    t->startRoutine(t->gameWait(0.5f, &steps));
    t->cancelAllInvokes();
    EXPECT_FALSE(t->isInvoking("Blink"));
    rt.runSeconds(1.0f);
    EXPECT_EQ(t->blinks, 0);
    EXPECT_EQ(other->blinks, 1);
    EXPECT_EQ(steps, 3) << "a routine is not a delayed call";
}

TEST_F(SchedulingTest, TimeScaleZeroFreezesDelayedCallsAndGameRoutines) {
    int steps = 0;
    bool realDone = false;
    t->invoke("Blink", 0.1f);
    t->startRoutine(t->gameWait(0.1f, &steps));
    t->startRoutine(t->realWait(0.1f, &realDone));
    EXPECT_EQ(steps, 1);  // runs at once up to its first wait
    rt.time().setTimeScale(0.0f);
    rt.runSeconds(1.0f);
    EXPECT_EQ(t->blinks, 0);
    EXPECT_EQ(steps, 1);
    EXPECT_TRUE(realDone);
    rt.time().setTimeScale(1.0f);
    rt.runSeconds(0.2f);
    EXPECT_EQ(t->blinks, 1);
    EXPECT_EQ(steps, 3);
}

TEST_F(SchedulingTest, UnknownOperationIsLoggedNotFatal) {
    t->invoke("NoSuchOp", 0.0f);
    rt.frame(1.0f / 60.0f);
    EXPECT_TRUE(rt.log().contains("No operation 'NoSuchOp' on Ticker"));
}

TEST_F(SchedulingTest, RoutinesAndCallsStopWithTheirComponent) {
    int steps = 0;
    t->startRoutine(t->gameWait(0.1f, &steps));
    t->invoke("Blink", 0.1f);
    t->object().setActive(false);  // disabling stops routines; the delayed call stays
    rt.runSeconds(0.3f);
    EXPECT_EQ(steps, 1);
    EXPECT_EQ(rt.routineCount(), 0u);
    t->object().setActive(true);
    t->invoke("Blink", 0.1f);
    rt.destroy(t->object());
    rt.runSeconds(0.3f);  // a destroyed component's calls never run (and nothing dangles)
    EXPECT_EQ(rt.find("t", true), nullptr);
}

TEST_F(SchedulingTest, RepeatingCallKeepsItsPace) {
    t->invokeRepeating("Blink", 0.1f, 0.25f);
    rt.runSeconds(1.0f);
    ASSERT_EQ(t->blinks, 4);  // 0.1, 0.35, 0.6, 0.85
    EXPECT_NEAR(t->stamps[3], 0.85, 1.0 / 60.0 + 1e-6);
}

}  // namespace

namespace {

// Writes what ran, in order, into one shared list.
struct Order : Component {
    std::vector<std::string>* seen = nullptr;
    std::string name;
    void onFrame() override {
        if (seen && runtime().time().frameCount() == 3) seen->push_back(name + ".onFrame");
    }
    void A() { seen->push_back(name + ".A"); }
    void B() { seen->push_back(name + ".B"); }
    void C() { seen->push_back(name + ".C"); }
    Routine waitFrames() {
        co_await NextFrame{};
        co_await NextFrame{};
        seen->push_back(name + ".routine");
    }
};

}  // namespace

// One frame: every frame hook, then the calls due (by due time, then by when they were asked
// for, whoever owns them), then the routines; the order Scheduler.h and Runtime.h promise.
TEST(SchedulingOrderTest, FrameHooksThenDueCallsInDueTimeOrderThenRoutines) {
    Runtime rt;
    rt.registry().add<Order>("Order", [](KindBuilder<Order>& k) {
        k.op("A", &Order::A).op("B", &Order::B).op("C", &Order::C);
    });
    rt.createScene("S");
    std::vector<std::string> seen;
    auto make = [&](const char* name) {
        auto* o = rt.createObject(name).addComponent<Order>();
        o->seen = &seen;
        o->name = name;
        return o;
    };
    Order* p = make("p");
    Order* q = make("q");
    rt.frame(0.0f);  // frame 1: starts
    // Asked for in this order, all due by frame 3 (two frames of 0.1 s): due times 0.15, 0.05,
    // 0.05, 0.10; q.A was asked for before p.B, both due at 0.05.
    p->invoke("C", 0.15f);
    q->invoke("A", 0.05f);
    p->invoke("B", 0.05f);
    q->invoke("B", 0.10f);
    p->startRoutine(p->waitFrames());
    rt.frame(0.0f);  // frame 2: nothing is due (no time passed), the routine waits one frame
    ASSERT_TRUE(seen.empty());
    rt.frame(0.2f);  // frame 3
    const std::vector<std::string> want = {"p.onFrame", "q.onFrame", "q.A",      "p.B",
                                           "q.B",       "p.C",       "p.routine"};
    EXPECT_EQ(seen, want);
}
