// Animation clips from scene data: keyframe curves, wrap modes, events, play state, bad data.
#include <gtest/gtest.h>

#include "platform/anim/Animations.h"
#include "platform/core/Runtime.h"
#include "platform/render/Color.h"
#include "platform/tween/Tweens.h"

using namespace platform;

namespace {

// Loads a small JSON scene with an Animation, steps the runtime by frames and compares the
// animated values and the events that fired. Curves write into the objects and into the fields of
// Probe, while clip events call Probe's operations by name. The runtime creates the probes itself,
// so they reach the fixture's list of marks through this pointer, which SetUp sets and TearDown
// clears. A test calls load first, since that fills in the object pointers, and 60 frames make one
// second.
std::vector<std::string>* gMarks = nullptr;

struct Probe : Component {
    float alpha = 0.0f;
    int frame = 0;
    std::string label;
    Color color;
    const Sprite* sprite = nullptr;
    std::string next;  // clip that Switch plays
    void Mark(std::string what) {
        if (gMarks) gMarks->push_back(what);
    }
    // Called from a clip event, this changes the current clip while the step of the old one is
    // still going through its events.
    void Switch() { object().getComponent<Animation>()->play(next); }
    // Frees the object at once, and with it this probe and the Animation that is firing the event,
    // so nothing may use a member after the call.
    void Vanish() { runtime().destroyImmediate(object()); }
};

class AnimationTest : public ::testing::Test {
  protected:
    void SetUp() override {
        gMarks = &marks;
        // The kinds have to be registered before load, which looks up component kinds, fields and
        // operations by name.
        registerAnimKinds(rt.registry());
        rt.registry().add<Probe>("Probe", [](KindBuilder<Probe>& k) {
            k.field("alpha", &Probe::alpha);
            k.field("frame", &Probe::frame);
            k.field("label", &Probe::label);
            k.field("color", &Probe::color);
            k.field("sprite", &Probe::sprite);
            k.field("next", &Probe::next);
            k.op("Mark", &Probe::Mark);
            k.op("Switch", &Probe::Switch);
            k.op("Vanish", &Probe::Vanish);
        });
        rt.addSubsystem(std::make_unique<Tweens>());
        rt.addSubsystem(std::make_unique<Animations>());
        // Gives the sprite curves references that resolve without image files; a reference that
        // does not resolve makes the load fail.
        rt.assets().virtualSprite("bell/1", {10, 10});
        rt.assets().virtualSprite("bell/2", {10, 10});
    }
    void TearDown() override { gMarks = nullptr; }

    // One object "Bell" with a child "Arm", an Animation with `clips` and a Probe on both.
    bool load(const Json& clips, const Json& extra = Json::object()) {
        Json anim = {{"kind", "Animation"}, {"clips", clips}};
        // Adds settings such as defaultClip or speed beside the clips. A key that is already there
        // would be replaced.
        anim.update(extra);
        const Json scene = {
            {"objects",
             {{{"name", "Bell"},
               {"components", {anim, {{"kind", "Probe"}}}},
               {"children", {{{"name", "Arm"}, {"components", {{{"kind", "Probe"}}}}}}}}}}};
        // On failure the three pointers keep their old values and must not be used. A successful
        // load replaces the scene, so they are looked up anew each time.
        if (!rt.loadSceneFromJson("Test", scene, LoadMode::Single)) return false;
        bell = rt.find("Bell");
        arm = bell->findChild("Arm");
        anim_ = bell->getComponent<Animation>();
        return true;
    }
    // Builds one key as a pair of time and value: key(0.5f, "b") becomes [0.5, "b"].
    static Json key(float t, Json v) { return Json::array({t, std::move(v)}); }

    std::vector<std::string> marks;
    Runtime rt;
    SceneObject* bell = nullptr;
    SceneObject* arm = nullptr;
    Animation* anim_ = nullptr;
};

TEST_F(AnimationTest, CurvesOfEveryPropertyAtHalfTimeAndEnd) {
    // Numbers, vectors and colours blend between keys, while active, label and sprite hold the
    // last key reached. At 0.5 s the label is already "b", as its key lies exactly there, but the
    // sprite key at 0.6 and the active key at 0.75 are still ahead.
    const Json curves = {
        {{"property", "localPosition"}, {"keys", {key(0, {0, 0}), key(1, {10, 20})}}},
        {{"path", "Arm"}, {"property", "localEuler"}, {"keys", {key(0, 0), key(1, 180)}}},
        {{"path", "Arm"}, {"property", "localScale"}, {"keys", {key(0, 1), key(1, 3)}}},
        {{"path", "Arm"}, {"property", "localPositionY"}, {"keys", {key(0, 4), key(1, 8)}}},
        {{"path", "Arm"}, {"property", "active"}, {"keys", {key(0, true), key(0.75f, false)}}},
        {{"component", "Probe"}, {"field", "alpha"}, {"keys", {key(0, 0), key(1, 1)}}},
        {{"component", "Probe"}, {"field", "frame"}, {"keys", {key(0, 0), key(1, 5)}}},
        {{"component", "Probe"}, {"field", "label"}, {"keys", {key(0, "a"), key(0.5f, "b")}}},
        {{"component", "Probe"},
         {"field", "color"},
         {"keys", {key(0, {1, 0, 0, 1}), key(1, {0, 0, 1, 0})}}},
        {{"component", "Probe"},
         {"field", "sprite"},
         {"keys", {key(0, "bell/1"), key(0.6f, "bell/2")}}},
    };
    ASSERT_TRUE(load({{{"name", "Swing"}, {"curves", curves}}}));
    Probe& p = *bell->getComponent<Probe>();
    ASSERT_TRUE(anim_->play("Swing"));
    // 30 frames are 0.5 s, half of each curve that ends at 1: the angle is 180 / 2 = 90, the scale
    // 1 + 2 / 2 = 2 and the arm's y 4 + 4 / 2 = 6.
    rt.runFrames(30);
    EXPECT_NEAR(bell->localPosition().x, 5.0f, 1e-3);
    EXPECT_NEAR(bell->localPosition().y, 10.0f, 1e-3);
    EXPECT_NEAR(arm->localEuler().z, 90.0f, 1e-2);
    EXPECT_NEAR(arm->localScale().x, 2.0f, 1e-3);
    EXPECT_NEAR(arm->localPosition().y, 6.0f, 1e-3);
    EXPECT_TRUE(arm->activeSelf());
    EXPECT_NEAR(p.alpha, 0.5f, 1e-3);
    EXPECT_EQ(p.frame, 3);  // 2.5 rounded
    EXPECT_EQ(p.label, "b");
    EXPECT_NEAR(p.color.r, 0.5f, 1e-3);
    EXPECT_NEAR(p.color.a, 0.5f, 1e-3);
    EXPECT_EQ(p.sprite->ref, "bell/1");
    EXPECT_TRUE(anim_->isPlaying("Swing"));
    rt.runFrames(30);
    // At 1 s the clip stops playing, but it remains the current clip and its last pose stays.
    EXPECT_FALSE(anim_->isPlaying());
    EXPECT_EQ(anim_->currentClip(), "Swing");
    // Compared exactly: the end must be the last key's own value, not a blend that comes close to
    // it.
    EXPECT_EQ(bell->localPosition(), glm::vec3(10, 20, 0));
    // 180 and -180 degrees are the same turn, so either sign is accepted.
    EXPECT_NEAR(std::abs(arm->localEuler().z), 180.0f, 1e-2);
    EXPECT_FALSE(arm->activeSelf());
    EXPECT_EQ(p.frame, 5);
    EXPECT_EQ(p.sprite->ref, "bell/2");
}

TEST_F(AnimationTest, WrapModesAndTheEventsTheyCross) {
    const struct {
        const char* wrap;
        // Loop marks 0 at the start only; at each seam it marks just 1, so 2.5 s give 0, 0.5, 1,
        // 0.5, 1, 0.5. PingPong turns at 1 s and 2 s and marks each end once per turn.
        std::vector<std::string> marks;  // over 2.5 s of a 1 s clip
        // At 1.25 s Once rests at the end, 10. Loop is 0.25 s into its second round, 2.5. PingPong
        // is 0.25 s on its way back, at 0.75 of the curve, 7.5.
        float xAt1_25;
        bool playingAfter;
    } cases[] = {
        {"Once", {"0", "0.5", "1"}, 10.0f, false},
        {"Loop", {"0", "0.5", "1", "0.5", "1", "0.5"}, 2.5f, true},
        {"PingPong", {"0", "0.5", "1", "0.5", "0", "0.5"}, 7.5f, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.wrap);
        // The list belongs to the fixture and not to the scene, so loading the next scene does not
        // empty it.
        marks.clear();
        // Listed as 1, 0, 0.5, yet the marks are expected in order of time.
        const Json events = {{{"time", 1}, {"op", "Mark"}, {"arg", "1"}},
                             {{"time", 0}, {"op", "Mark"}, {"arg", "0"}},
                             {{"time", 0.5}, {"op", "Mark"}, {"arg", "0.5"}}};
        const Json curve = {{"property", "localPositionX"}, {"keys", {key(0, 0), key(1, 10)}}};
        ASSERT_TRUE(
            load({{{"name", "Go"}, {"wrap", c.wrap}, {"curves", {curve}}, {"events", events}}},
                 {{"defaultClip", "Go"}}));  // plays automatically
        // 75 frames reach 1.25 s, and the second 75 reach 2.5 s.
        rt.runFrames(75);
        EXPECT_NEAR(bell->localPosition().x, c.xAt1_25, 1e-2);
        rt.runFrames(75);
        EXPECT_EQ(marks, c.marks);
        EXPECT_EQ(anim_->isPlaying(), c.playingAfter);
    }
}

TEST_F(AnimationTest, EventThatPlaysAnotherClipEndsTheFirstClipsEvents) {
    // Three events of A share the time 0.5 and fire in list order: a1, then the switch to B. From
    // then on A is no longer current, so a2 must not fire.
    const Json clips = {
        {{"name", "A"},
         {"length", 2},
         {"events",
          {{{"time", 0.5}, {"op", "Mark"}, {"arg", "a1"}},
           {{"time", 0.5}, {"op", "Switch"}},
           {{"time", 0.5}, {"op", "Mark"}, {"arg", "a2"}}}}},
        {{"name", "B"},
         {"length", 1},
         {"events", {{{"time", 0.25}, {"op", "Mark"}, {"arg", "b"}}}}},
    };
    ASSERT_TRUE(load(clips));
    // Set after load, because the probe exists only from then on.
    bell->getComponent<Probe>()->next = "B";
    anim_->play("A");
    // One second in all: A switches at 0.5 s and B reaches its own event 0.25 s later. B is then
    // only halfway through, so it is still the current clip.
    rt.runFrames(60);
    EXPECT_EQ(marks, (std::vector<std::string>{"a1", "b"}));
    EXPECT_EQ(anim_->currentClip(), "B");
}

TEST_F(AnimationTest, EventThatFreesItsOwnObjectEndsTheStepSafely) {
    ASSERT_TRUE(load(
        {{{"name", "A"},
          {"events",
           {{{"time", 0.1}, {"op", "Vanish"}}, {{"time", 0.1}, {"op", "Mark"}, {"arg", "late"}}}}}},
        {{"defaultClip", "A"}}));
    rt.runFrames(20);
    // Asks the runtime by name, since the fixture's own pointers refer to freed objects after the
    // event. The second event at the same time must not run either.
    EXPECT_EQ(rt.find("Bell"), nullptr);
    EXPECT_TRUE(marks.empty());
}

TEST_F(AnimationTest, EventWithoutAReceiverIsReportedOnce) {
    ASSERT_TRUE(load({{{"name", "Loop"},
                       {"length", 0.25},
                       {"wrap", "Loop"},
                       {"events", {{{"time", 0.1}, {"op", "Nobody"}}}}}}));
    anim_->play("Loop");
    // Two seconds take the 0.25 s clip through eight rounds, so the event comes up eight times but
    // may be logged only once.
    rt.runFrames(120);
    EXPECT_EQ(rt.log().count("Animation event 'Nobody' of clip 'Loop' on 'Bell': no component has "
                             "this operation"),
              1u);
}

TEST_F(AnimationTest, PlayStateEnableSpeedAndTimeScale) {
    const Json curve = {{"property", "localPositionX"}, {"keys", {key(0, 0), key(1, 10)}}};
    ASSERT_TRUE(
        load({{{"name", "Go"}, {"curves", {curve}}}}, {{"defaultClip", "Go"}, {"speed", 2}}));
    // True before any frame has run: the default clip starts with the load.
    EXPECT_TRUE(anim_->isPlaying("Go"));
    // 15 frames are 0.25 s, doubled by speed 2 to 0.5 s of the clip, which gives 5.
    rt.runFrames(15);
    EXPECT_NEAR(bell->localPosition().x, 5.0f, 1e-2);
    rt.time().setTimeScale(0.0f);
    // Frames go by, but at time scale 0 the clip gets no time and the position stands still.
    rt.runFrames(30);
    EXPECT_NEAR(bell->localPosition().x, 5.0f, 1e-2);
    rt.time().setTimeScale(1.0f);
    anim_->setEnabled(false);  // stops; enabling plays the default clip again from its start
    EXPECT_FALSE(anim_->isPlaying());
    anim_->setEnabled(true);
    // 6 frames are 0.1 s, or 0.2 s of the clip, which gives 2. Going on from the old place would
    // have given 7.
    rt.runFrames(6);
    EXPECT_NEAR(bell->localPosition().x, 2.0f, 1e-2);
    anim_->stop();
    rt.runFrames(10);
    EXPECT_NEAR(bell->localPosition().x, 2.0f, 1e-2);  // a stop keeps the pose
    EXPECT_FALSE(anim_->play("Missing"));
    EXPECT_TRUE(rt.log().contains("Animation on 'Bell' has no clip 'Missing'"));
}

TEST_F(AnimationTest, CopiesAnimateTheirOwnChildren) {
    const Json curve = {
        {"path", "Arm"}, {"property", "localPositionX"}, {"keys", {key(0, 0), key(1, 10)}}};
    ASSERT_TRUE(load({{{"name", "Tear"}, {"curves", {curve}}}}, {{"defaultClip", "Tear"}}));
    rt.runFrames(60);
    // The original has already finished at 10 when it is copied. The copy plays from its own start
    // and must find "Arm" below itself; if it still drove the original's arm, that would leave 10.
    SceneObject& copy = rt.instantiate(*bell);
    rt.runFrames(30);
    EXPECT_NEAR(copy.findChild("Arm")->localPosition().x, 5.0f, 1e-2);
    EXPECT_NEAR(arm->localPosition().x, 10.0f, 1e-4);
}

TEST_F(AnimationTest, AnimationRunsAfterTweensAndWins) {
    // Both keys hold 3, so the result is 3 at any time of the clip. After 10 frames the tween
    // towards 100 is a third through its 0.5 s, and any value it wrote last would show.
    const Json curve = {{"property", "localPositionX"}, {"keys", {key(0, 3), key(1, 3)}}};
    ASSERT_TRUE(load({{{"name", "Hold"}, {"curves", {curve}}}}, {{"defaultClip", "Hold"}}));
    tween::moveLocalX(*bell, 100, 0.5f);
    rt.runFrames(10);
    EXPECT_EQ(bell->localPosition().x, 3.0f);
}

TEST_F(AnimationTest, BadClipDataIsOneClearErrorAndNoScene) {
    // A valid curve, so that the missing name is the only fault in the case that uses it.
    const Json good = {{"property", "localPositionX"}, {"keys", {key(0, 0)}}};
    // Each text is the part of the message that names the fault. The Animation itself takes a
    // speed, as another test shows, but a clip that has one is refused.
    const struct {
        Json clips;
        const char* error;
    } cases[] = {
        {Json::object(), "expected a list of clips"},
        {{{{"curves", {good}}}}, "a clip needs a \"name\""},
        {{{{"name", "A"}}, {{"name", "A"}}}, "two clips named 'A'"},
        {{{{"name", "A"}, {"wrap", "Bounce"}}}, "unknown value \"Bounce\""},
        {{{{"name", "A"}, {"speed", 2}}}, "a clip has no 'speed'"},
        {{{{"name", "A"}, {"curves", {{{"property", "colour"}, {"keys", {key(0, 1)}}}}}}},
         "unknown property \"colour\""},
        {{{{"name", "A"}, {"curves", {{{"property", "localPosition"}, {"keys", {key(0, 1)}}}}}}},
         "key 0: expected [x, y] or [x, y, z]"},
        {{{{"name", "A"}, {"curves", {{{"property", "active"}, {"keys", Json::array()}}}}}},
         "keys: expected a list of keys"},
        {{{{"name", "A"},
           {"curves", {{{"component", "Nope"}, {"field", "x"}, {"keys", {key(0, 1)}}}}}}},
         "unknown component kind 'Nope'"},
        {{{{"name", "A"},
           {"curves", {{{"component", "Probe"}, {"field", "x"}, {"keys", {key(0, 1)}}}}}}},
         "Probe has no field 'x'"},
        {{{{"name", "A"},
           {"curves",
            {{{"component", "Probe"}, {"field", "sprite"}, {"keys", {key(0, "../bell/9")}}}}}}},
         "key 0: no sprite '../bell/9'"},
        {{{{"name", "A"}, {"events", {{{"time", 1}}}}}}, "event 0: an event needs \"op\""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.error);
        // Emptied for each case, so that the count of one below covers this load alone.
        rt.log().clear();
        EXPECT_FALSE(load(c.clips));
        ASSERT_EQ(rt.log().lines().size(), 1u);
        const std::string& line = rt.log().lines().front().text;
        // The message must also name the part of the data at fault, not only what is wrong with
        // it.
        EXPECT_NE(line.find("clips"), std::string::npos) << line;
        EXPECT_NE(line.find(c.error), std::string::npos) << line;
    }
}

}  // namespace
