// Tween kinds and eases at chosen times, loops, cancellation, time scale and callbacks.
#include <gtest/gtest.h>

#include <functional>

#include "platform/core/Runtime.h"
#include "platform/tween/Tween.h"
#include "platform/tween/Tweens.h"

using namespace platform;

namespace {

// Runs tweens inside a real Runtime, one frame at a time, and checks the values they leave on
// scene objects. Every test gets a fresh fixture with a scene, a Tweens subsystem and a child
// object under a shifted parent. A test starts tweens through the free functions, chains settings
// such as ease, delay or loops on the returned handle, moves time on with runFrames and reads the
// object back. Expected values follow from the frame count, since 60 frames make one second.
constexpr int kHalf = 30;  // frames of 1/60 s in half a second

class TweenTest : public ::testing::Test {
  protected:
    void SetUp() override {
        rt.createScene("Test");
        rt.addSubsystem(std::make_unique<Tweens>());
        parent = &rt.createObject("Parent");
        // The shift makes world and local positions differ: the child's local x of 10 is a world x
        // of 110. A tween that mixed up the two spaces would miss its expected value.
        parent->setPosition({100.0f, 0.0f, 0.0f});
        obj = &rt.createObject("Item", parent);
    }
    Runtime rt;
    SceneObject* parent = nullptr;
    // Both pointers refer to objects made by rt. They must not be used once a test has destroyed
    // the parent.
    SceneObject* obj = nullptr;
};

// Pairs a way to start a tween with a way to read its progress, so that one table of ease values
// fits every kind.
struct KindCase {
    const char* name;
    std::function<Tween(SceneObject&)> start;  // every case goes from 0 to 10 in 1 s
    std::function<float(SceneObject&)> read;
};

TEST_F(TweenTest, KindsAndEasesAtHalfTimeAndEnd) {
    float fillAmount = 0.0f;
    const KindCase kinds[] = {
        {"moveTo",
         [](SceneObject& o) {
             // The parent stands at x = 100, so the way is 10 long; read takes the 100 off again.
             return tween::moveTo(o, {110, 0, 0}, 1);
         },
         [](SceneObject& o) { return o.position().x - 100.0f; }},
        {"moveLocal",
         [](SceneObject& o) {
             return tween::moveLocal(o, {0, 10, 0}, 1);
         },
         [](SceneObject& o) { return o.localPosition().y; }},
        {"moveLocalX", [](SceneObject& o) { return tween::moveLocalX(o, 10, 1); },
         [](SceneObject& o) { return o.localPosition().x; }},
        {"moveLocalY", [](SceneObject& o) { return tween::moveLocalY(o, 10, 1); },
         [](SceneObject& o) { return o.localPosition().y; }},
        {"rotateLocal about x",
         [](SceneObject& o) {
             return tween::rotateLocal(o, {10, 0, 0}, 1);
         },
         [](SceneObject& o) { return o.localEuler().x; }},
        {"rotateTo about z",
         [](SceneObject& o) {
             return tween::rotateTo(o, {0, 0, 10}, 1);
         },
         [](SceneObject& o) { return o.euler().z; }},
        {"scaleTo", [](SceneObject& o) { return tween::scaleTo(o, 10, 1).from(0); },
         [](SceneObject& o) { return o.localScale().z; }},
        {"scaleX", [](SceneObject& o) { return tween::scaleX(o, 10, 1).from(0); },
         [](SceneObject& o) { return o.localScale().x; }},
        {"scaleY", [](SceneObject& o) { return tween::scaleY(o, 10, 1).from(0); },
         [](SceneObject& o) { return o.localScale().y; }},
        {"fill",
         [&](SceneObject& o) {
             // The getter supplies the start value and the setter stores each new one. Both
             // capture fillAmount by reference, so it has to outlive the tween.
             return tween::fill(
                 o, [&] { return fillAmount; }, [&](float v) { fillAmount = v; }, 10, 1);
         },
         [&](SceneObject&) { return fillAmount; }},
        {"value",
         [&](SceneObject&) { return tween::value(0, 10, 1, [&](float v) { fillAmount = v; }); },
         [&](SceneObject&) { return fillAmount; }},
    };
    // Progress at half time multiplied by 10: InQuad is 0.5 * 0.5 = 0.25, OutCubic is 1 - 0.5^3 =
    // 0.875, and InSine is 1 - cos(45 degrees) = 0.29289.
    const struct {
        Ease ease;
        float atHalf;
    } eases[] = {{Ease::Linear, 5.0f},    {Ease::InQuad, 2.5f},    {Ease::OutQuad, 7.5f},
                 {Ease::InOutQuad, 5.0f}, {Ease::OutCubic, 8.75f}, {Ease::InSine, 2.9289f}};
    for (const auto& k : kinds) {
        for (const auto& e : eases) {
            SCOPED_TRACE(std::string(k.name) + " ease " + std::to_string(int(e.ease)));
            // All runs share one object, so whatever the previous run left behind is cleared
            // first.
            obj->setLocalPosition({0, 0, 0});
            obj->setLocalEuler({0, 0, 0});
            // Scale rests at 1, which is why the scale cases add from(0). Without it a linear run
            // would read 5.5 at half time instead of 5.
            obj->setLocalScale({1, 1, 1});
            fillAmount = 0.0f;
            bool done = false;
            k.start(*obj).ease(e.ease).onComplete([&] { done = true; });
            rt.runFrames(kHalf);
            EXPECT_NEAR(k.read(*obj), e.atHalf, 2e-3);
            // Stops after frame 59 of 60, so the checks pin completion to the very last frame,
            // neither earlier nor later.
            rt.runFrames(kHalf - 1);
            EXPECT_FALSE(done);
            rt.runFrames(1);
            EXPECT_TRUE(done);
            EXPECT_NEAR(k.read(*obj), 10.0f, 1e-4);
            // An ended tween has to leave the subsystem; otherwise it could still write during the
            // next run.
            EXPECT_EQ(rt.subsystem<Tweens>()->size(), 0u);
        }
    }
}

TEST_F(TweenTest, DefaultEaseIsOutQuad) {
    tween::moveLocalX(*obj, 1, 1);
    rt.runFrames(kHalf);
    // Out-quad at half time is 1 - 0.5 * 0.5 = 0.75; a linear default would give 0.5.
    EXPECT_NEAR(obj->localPosition().x, 0.75f, 1e-4);
}

TEST_F(TweenTest, RotationTakesTheShortWayAndKeepsOtherAxes) {
    obj->setLocalEuler({0, 0, 170});
    // From 170 to -170 is 20 degrees by way of 180, but 340 by way of 0. Plain interpolation of
    // the numbers would pass 0 at half time.
    tween::rotateLocal(*obj, {0, 0, -170}, 1).ease(Ease::Linear);
    rt.runFrames(kHalf);
    // The same angle may read as 180 or -180, hence the absolute value.
    EXPECT_NEAR(std::abs(obj->localEuler().z), 180.0f, 1e-2);  // through 180, not through 0
    rt.runFrames(kHalf);
    EXPECT_NEAR(obj->localEuler().z, -170.0f, 1e-3);
}

TEST_F(TweenTest, KillAllStopsWithoutCompletingAndLeavesOtherObjects) {
    SceneObject& other = rt.createObject("Other");
    int completed = 0;
    tween::moveLocalX(*obj, 10, 1).ease(Ease::Linear).onComplete([&] { ++completed; });
    tween::scaleTo(*obj, 0, 1).delay(5).onComplete([&] { ++completed; });  // still delayed
    tween::moveLocalX(other, 10, 1).ease(Ease::Linear);
    rt.runFrames(kHalf);
    // The count of 2 includes the scale tween that is still waiting out its delay.
    EXPECT_EQ(tween::killAll(*obj), 2);
    EXPECT_EQ(tween::count(*obj), 0);
    rt.runFrames(4 * kHalf);
    EXPECT_EQ(completed, 0);
    // The killed move stays where half a second had brought it, neither going back to 0 nor
    // jumping to 10.
    EXPECT_NEAR(obj->localPosition().x, 5.0f, 1e-3);
    EXPECT_EQ(obj->localScale(), glm::vec3(1.0f));
    EXPECT_NEAR(other.localPosition().x, 10.0f, 1e-4);
}

TEST_F(TweenTest, KillWithCompleteJumpsToTheEndAndRunsTheCallback) {
    int completed = 0;
    Tween t = tween::moveLocalY(*obj, 4, 1).onComplete([&] { ++completed; });
    // No frame has run yet, so both the end value and the callback come from the kill itself.
    t.kill(true);
    EXPECT_EQ(completed, 1);
    EXPECT_FLOAT_EQ(obj->localPosition().y, 4.0f);
    EXPECT_FALSE(t.isActive());
    t.kill(true);  // an ended handle does nothing
    t.delay(3).ease(Ease::InQuad);
    EXPECT_EQ(completed, 1);
}

TEST_F(TweenTest, DestroyedTargetStopsSilently) {
    int completed = 0;
    tween::moveLocalX(*obj, 10, 1).onComplete([&] { ++completed; });
    float last = -1.0f;
    // A value tween names no object of its own; target ties its life to obj.
    tween::value(0, 1, 1, [&](float v) { last = v; }).target(*obj);
    rt.runFrames(5);
    rt.destroy(*parent);  // the child goes with it
    // These 120 frames would be enough for both tweens to finish had they survived.
    rt.runFrames(2 * kHalf * 2);
    EXPECT_EQ(completed, 0);
    // Five of 60 frames give about 0.08 when linear and 0.16 with out-quad, whereas a tween left
    // running would have reached 1.
    EXPECT_LT(last, 0.2f);
    EXPECT_EQ(rt.subsystem<Tweens>()->size(), 0u);
}

TEST_F(TweenTest, TimeScaleZeroFreezesGameTimeTweensButNotRealTimeOnes) {
    SceneObject& other = rt.createObject("Other");
    tween::moveLocalX(*obj, 10, 1).ease(Ease::Linear);
    tween::moveLocalX(other, 10, 1).ease(Ease::Linear).realTime();
    // Set after both tweens were started, so the scale has to act on running tweens and not just
    // on new ones.
    rt.time().setTimeScale(0.0f);
    rt.runFrames(kHalf);
    EXPECT_EQ(obj->localPosition().x, 0.0f);
    EXPECT_NEAR(other.localPosition().x, 5.0f, 1e-3);
    rt.time().setTimeScale(1.0f);
    rt.runFrames(kHalf);
    // The frozen half second does not count: only the 30 frames since the scale went back to 1
    // move the object.
    EXPECT_NEAR(obj->localPosition().x, 5.0f, 1e-3);
}

TEST_F(TweenTest, LoopsRestartAndPingPong) {
    SceneObject& b = rt.createObject("B");
    SceneObject& c = rt.createObject("C");
    int doneA = 0, doneB = 0, doneC = 0;
    tween::moveLocalX(*obj, 1, 1).ease(Ease::Linear).loops(2).onComplete([&] { ++doneA; });
    tween::moveLocalX(b, 1, 1).ease(Ease::Linear).loops(2, LoopKind::PingPong).onComplete([&] {
        ++doneB;
    });
    // A count of -1 repeats without end, so this callback must not run.
    tween::moveLocalX(c, 1, 1).ease(Ease::Linear).loops(-1, LoopKind::PingPong).onComplete([&] {
        ++doneC;
    });
    rt.runFrames(3 * kHalf);  // 1.5 s
    // At 1.5 s both kinds are halfway through their second pass and read 0.5, so only the later
    // check at 1.75 s tells them apart.
    EXPECT_NEAR(obj->localPosition().x, 0.5f, 1e-3);
    EXPECT_NEAR(b.localPosition().x, 0.5f, 1e-3);
    rt.runFrames(kHalf / 2);  // 1.75 s: the restart climbs, the ping-pong comes back
    EXPECT_NEAR(obj->localPosition().x, 0.75f, 1e-3);
    EXPECT_NEAR(b.localPosition().x, 0.25f, 1e-3);
    rt.runFrames(kHalf / 2);
    // Frame 120 ends the second pass. The callback runs once for the whole tween, not once per
    // loop.
    EXPECT_EQ(doneA, 1);
    EXPECT_EQ(doneB, 1);
    EXPECT_FLOAT_EQ(obj->localPosition().x, 1.0f);
    EXPECT_FLOAT_EQ(b.localPosition().x, 0.0f);  // an even ping-pong count ends at the start
    rt.runFrames(20 * kHalf);
    EXPECT_EQ(doneC, 0);
    EXPECT_EQ(tween::count(c), 1);
}

TEST_F(TweenTest, JumpArcPeaksAtHeightInEachJump) {
    obj->setLocalPosition({0, 0, 0});
    // The arc adds height * 4 * t * (1 - t) to the straight path, with t running from 0 to 1
    // within each jump.
    tween::jump(*obj, Space::Local, {10, 0, 0}, 50, 1, 1).ease(Ease::Linear);
    SceneObject& twice = rt.createObject("Twice");
    twice.setPosition({0, 0, 0});
    tween::jump(twice, Space::World, {0, 20, 0}, 5, 2, 1).ease(Ease::Linear);
    rt.runFrames(kHalf / 2);
    EXPECT_NEAR(obj->localPosition().y, 37.5f, 1e-2);    // 50 * 4 * 0.25 * 0.75
    // A quarter of the time is the middle of the first of two jumps: 5 from the straight path to
    // 20, plus the full height of 5.
    EXPECT_NEAR(twice.position().y, 5.0f + 5.0f, 1e-2);  // top of the first jump
    rt.runFrames(kHalf / 2);
    EXPECT_NEAR(obj->localPosition().x, 5.0f, 1e-3);
    EXPECT_NEAR(obj->localPosition().y, 50.0f, 1e-2);
    EXPECT_NEAR(twice.position().y, 10.0f, 1e-2);  // between the jumps: on the straight path
    rt.runFrames(kHalf);
    // Compared exactly: the arc must leave no rounding remainder at the end.
    EXPECT_EQ(obj->localPosition(), glm::vec3(10, 0, 0));
    EXPECT_EQ(twice.position(), glm::vec3(0, 20, 0));
}

TEST_F(TweenTest, DelayThenFromValueThenTarget) {
    obj->setLocalPosition({3, 0, 0});
    tween::moveLocalX(*obj, 10, 1).ease(Ease::Linear).delay(0.5f).from(0);
    rt.runFrames(kHalf - 1);
    EXPECT_EQ(obj->localPosition().x, 3.0f);  // untouched while delayed
    // One frame ends the delay, then 30 frames cover half the way from 0 to 10; starting from 3
    // would give 6.5.
    rt.runFrames(1 + kHalf);
    EXPECT_NEAR(obj->localPosition().x, 5.0f, 1e-3);
}

TEST_F(TweenTest, StartValueIsTakenWhenTheDelayEnds) {
    tween::moveLocalX(*obj, 10, 1).ease(Ease::Linear).delay(0.5f);
    // Moved after the tween was made but during its delay. Halfway from 6 to 10 is 8; a start
    // value taken at creation would give 5.
    obj->setLocalPosition({6, 0, 0});
    rt.runFrames(kHalf + kHalf);
    EXPECT_NEAR(obj->localPosition().x, 8.0f, 1e-3);
}

TEST_F(TweenTest, CallbacksMayStartAndKillTweens) {
    SceneObject& other = rt.createObject("Other");
    int secondDone = 0, otherDone = 0;
    tween::moveLocalX(other, 10, 2).onComplete([&] { ++otherDone; });
    tween::moveLocalX(*obj, 1, 0.5f).onComplete([&] {
        // Both calls change the set of tweens while the subsystem is in the middle of updating it.
        tween::killAll(other);
        tween::moveLocalY(*obj, 1, 0.5f).ease(Ease::Linear).onComplete([&] { ++secondDone; });
    });
    rt.runFrames(kHalf);
    EXPECT_EQ(tween::count(*obj), 1);
    EXPECT_EQ(obj->localPosition().y, 0.0f);  // the new tween starts with the next frame
    rt.runFrames(kHalf);
    EXPECT_EQ(secondDone, 1);
    EXPECT_EQ(otherDone, 0);
    // Brings the total to 2.5 s, past the 2 s the killed tween would have needed.
    rt.runFrames(3 * kHalf);
    EXPECT_EQ(otherDone, 0);
}

TEST_F(TweenTest, NewestTweenOfAPropertyWinsAndEachCompletes) {
    // An opening and a closing started a little later: the closing has the last word.
    int done = 0;
    obj->setLocalScale({1, 0, 1});
    tween::scaleY(*obj, 0.8f, 1).onComplete([&] { ++done; });
    rt.runFrames(kHalf);
    // Starting this one does not remove the first. Both run for another half second, and the first
    // still reports its completion.
    tween::scaleY(*obj, 0.0f, 1).onComplete([&] { ++done; });
    rt.runFrames(kHalf);
    EXPECT_EQ(done, 1);
    EXPECT_GT(obj->localScale().y, 0.0f);
    rt.runFrames(kHalf);
    EXPECT_EQ(done, 2);
    EXPECT_EQ(obj->localScale().y, 0.0f);
}

TEST_F(TweenTest, ThrowingCallbackIsLoggedAndEndsItsTween) {
    tween::value(0, 1, 1, [](float v) {
        if (v > 0.5f) throw std::runtime_error("boom");
    });
    rt.runFrames(4 * kHalf);
    // Exactly one entry shows that the first throw ended the tween; if it had gone on, each later
    // frame above 0.5 would log again.
    EXPECT_EQ(rt.log().count("Exception in tween: boom"), 1u);
    EXPECT_EQ(rt.subsystem<Tweens>()->size(), 0u);
}

}  // namespace
