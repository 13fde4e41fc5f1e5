// The nursery's props and its pound scale, on a small room: the controller with every
// object it drives, a seat under "WaitMachine" and an audio manager of looping clips, so a
// sound that was started still plays when a test looks.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <set>
#include <stdexcept>
#include <string>
#include <vector>

#include "game/props/MoveLeftRight.h"
#include "game/props/PropsKinds.h"
#include "game/rooms/Nursery.h"
#include "game/rooms/NurseryKinds.h"
#include "game/sandbox/RoomHooks.h"
#include "game/shell/AudioManager.h"
#include "platform/audio/Audio.h"
#include "platform/audio/AudioKinds.h"
#include "platform/audio/silent/SilentAudioBackend.h"
#include "platform/core/Runtime.h"
#include "platform/render/Button.h"
#include "platform/render/ParticleSystem.h"
#include "platform/render/RenderKinds.h"
#include "platform/render/Text.h"
#include "tests/helpers/TestRuntime.h"

namespace {

using namespace platform;
using namespace game;

// Children go in as Json::array({...}): a one-element braced list given to a Json is a copy of
// that element under clang and a list under gcc.
Json thing(const std::string& name, Json comps = Json::array(), Json children = Json::array()) {
    // A caller that passes {} for the components hands over a null Json, not an empty array, so it
    // is turned into one here.
    if (comps.is_null()) comps = Json::array();
    return {{"name", name}, {"components", comps}, {"children", children}};
}
Json particles(const std::string& name) {
    // Emission is off at the start, so particles seen in a test were started by the room.
    return thing(name, {{{"kind", "ParticleSystem"}, {"playOnAwake", false}}});
}
Json button(const std::string& name) {
    // The image comes along with the button, as in `nurseryScene`, where both tap buttons are
    // built this way.
    return thing(name, {{{"kind", "Image"}}, {{"kind", "Button"}}});
}

// Builds the whole room as Json: the sounds, the controller's references, the train and then the
// object list. The strings in the controller's entry must match names or paths in that list, such
// as "Fan/Blades" for the child "Blades" of "Fan", so renaming an object means changing both
// places.
Json nurseryScene() {
    Json sounds = Json::array();
    // All the sounds share one clip and differ only by name, which is enough because the tests ask
    // the manager by name. Looping keeps a started sound playing until something stops it.
    for (const char* s :
         {"Fan", "Clock", "AC", "HeartMachine", "TapWater", "ToyTrain", "Click", "Drop", "Weight"})
        sounds.push_back({{"name", s}, {"clip", "Click"}, {"loop", true}});
    Json nursery = {{"kind", "Nursery"},
                    {"fanWing", "Fan/Blades"},
                    {"clockNeddle", "Clock/Hand"},
                    {"acBtnOn", "AcOn"},
                    {"acBtnOff", "AcOff"},
                    {"heartMachine", "Heart"},
                    {"bathWaterParticle", "BathWater"},
                    {"bathHandle", "Handle"},
                    {"off", "props/tap/tap_handle_off"},
                    {"on", "props/tap/tap_handle_on"},
                    {"train", "Train"},
                    {"trainSmoke", "Train/Smoke"},
                    {"weightMachineText", "Display"},
                    {"weightMachineCollider", "WaitMachine/Seat"},
                    {"tv", "Tv"},
                    {"red_water", "RedWater"},
                    {"green_water", "GreenWater"},
                    {"redBtn", "RedBtn"},
                    {"greenBtn", "GreenBtn"}};
    // The train starts with no position of its own between the limits -4 and 4, so it has room to
    // move either way.
    Json train = thing("Train",
                       {{{"kind", "MoveLeftRight"},
                         {"Left_X_Pos", -4.0},
                         {"Right_X_Pos", 4.0},
                         {"tempScale", 1.0},
                         {"MovingSpeed", 2.0}}},
                       Json::array({particles("Smoke")}));
    Json objects = Json::array({
        thing("Audio", {{{"kind", "AudioManager"}, {"sounds", sounds}}}),
        thing("Fan", {}, Json::array({thing("Blades")})),
        thing("Clock", {}, Json::array({thing("Hand")})),
        thing("AcOn"),
        thing("AcOff"),
        thing("Heart"),
        particles("BathWater"),
        thing("Handle", {{{"kind", "Image"}}}),
        train,
        thing("WaitMachine", {}, Json::array({thing("Seat")})),
        thing("Display", {{{"kind", "Text"}, {"text", "0 Pound"}}}),
        thing("Tv", {{{"kind", "Image"}}}),
        particles("RedWater"),
        particles("GreenWater"),
        button("RedBtn"),
        button("GreenBtn"),
        thing("Room", Json::array({nursery})),
    });
    return {{"objects", objects}};
}

class NurseryTest : public ::testing::Test {
  protected:
    void SetUp() override {
        // The root is set before the load, since the scene names sprites such as the tap handles.
        rt.assets().setRoot(std::string(HOSPITAL_SOURCE_DIR) + "/assets");
        rt.addSubsystem(std::make_unique<Audio>(std::make_unique<SilentAudioBackend>()));
        // Every kind used in the scene has to be registered before the load, because components
        // are made from their "kind" names.
        registerRenderKinds(rt.registry());
        registerAudioKinds(rt.registry());
        registerAudioManagerKinds(rt.registry());
        registerPropsKinds(rt.registry());
        registerNurseryKinds(rt.registry());
        // On failure the last log line is printed; the empty check keeps back() from being called
        // on an empty list.
        ASSERT_TRUE(rt.loadSceneFromJson("4.Nursery", nurseryScene(), LoadMode::Single))
            << (rt.log().lines().empty() ? "" : rt.log().lines().back().text);
        // One frame passes before the controller is looked up, so the tests begin with a room that
        // has already been updated.
        frames();
        room = rt.findFirst<Nursery>();
        ASSERT_NE(room, nullptr);
    }
    void TearDown() override {
        // Both the hooks and the manager instance are static, so they are cleared here; the
        // runtime is a member and is destroyed only after this.
        RoomHooks::clear();
        AudioManager::instance.reset();
    }

    void frames(int n = 1) {
        // A fixed step of 1/60 second, so 60 frames make one second and the counts in the tests
        // are exact.
        for (int i = 0; i < n; ++i) rt.frame(1.0f / 60.0f);
    }
    void seconds(float s) { rt.runSeconds(s); }
    SceneObject& at(const std::string& path) { return testkit::objectAt(rt, path); }
    template <typename T>
    T& comp(const std::string& path) {
        return testkit::componentAt<T>(rt, path);
    }
    bool playing(const std::string& sound) const { return testkit::managerPlaying(sound); }
    // The turn about z in degrees; the tests expect it signed, so four fan steps read -20.
    float turned(const std::string& path) { return at(path).localEuler().z; }
    // A character sits on the scale: it becomes the seat's child and the room is told.
    void sitOnScale() {
        // The child is added before the hook is called, because a frame that finds the seat empty
        // hides the display.
        rt.createObject("Kid", &at("WaitMachine/Seat"));
        // A throw stops the test; an ASSERT here would only leave this helper.
        if (!RoomHooks::call(RoomHooks::nursery, &RoomHook::calculateWeight))
            throw std::runtime_error("the nursery's weighing hook is not set");
    }
    std::string shown() { return comp<Text>("Display").text; }

    Runtime rt{11};
    Nursery* room = nullptr;
};

// The turn is a fixed step for each frame: after four frames the fan stands at 4 * -5 = -20
// degrees and the clock hand at -4. The second click stops both the sound and the turning, and the
// angle is kept rather than reset.
TEST_F(NurseryTest, FanAndClockTurnByTheirStepEachFrameAndStopWhereTheyAre) {
    struct Case {
        const char* op;
        const char* part;
        float step;
        const char* sound;
    };
    for (const Case& c : {Case{"FanClicked", "Fan/Blades", -5.0f, "Fan"},
                          Case{"ClockClicked", "Clock/Hand", -1.0f, "Clock"}}) {
        SCOPED_TRACE(c.op);
        // The operation is called by its name, so the strings in the table must match those that
        // the controller knows.
        room->callOperation(c.op);
        EXPECT_TRUE(playing(c.sound));
        frames(4);
        EXPECT_NEAR(turned(c.part), 4 * c.step, 1e-3f);

        room->callOperation(c.op);
        EXPECT_FALSE(playing(c.sound));
        // Ten more frames would move the fan by another 50 degrees if it were still running.
        frames(10);
        EXPECT_NEAR(turned(c.part), 4 * c.step, 1e-3f) << "stops where it is";
    }
}

// Each button has its own two seconds. Red is pressed at 0 and green at 1.0, so red is still
// locked at 1.9 and free at 2.1, while green stays locked until 3.0 and is checked at 3.1.
TEST_F(NurseryTest, RedButtonIsLockedForItsTwoSecondsWhileTheGreenOneWorks) {
    auto& red = comp<Button>("RedBtn");
    auto& green = comp<Button>("GreenBtn");
    auto& redWater = comp<ParticleSystem>("RedWater");
    auto& greenWater = comp<ParticleSystem>("GreenWater");

    room->callOperation("RedButtonClicked");
    EXPECT_FALSE(red.isActiveAndEnabled());
    EXPECT_TRUE(redWater.isEmitting());
    EXPECT_TRUE(playing("TapWater"));
    EXPECT_TRUE(playing("Drop"));

    seconds(1.0f);
    EXPECT_TRUE(green.isActiveAndEnabled()) << "the green button is free meanwhile";
    room->callOperation("GreenButtonClicked");
    EXPECT_FALSE(green.isActiveAndEnabled());
    EXPECT_TRUE(greenWater.isEmitting());
    EXPECT_FALSE(red.isActiveAndEnabled());

    seconds(0.9f);
    EXPECT_FALSE(red.isActiveAndEnabled()) << "still inside its two seconds";
    seconds(0.2f);
    EXPECT_TRUE(red.isActiveAndEnabled());
    // The red water stops as its button is freed, and the green water runs on, so the end of one
    // lock must not touch the other.
    EXPECT_FALSE(redWater.isEmitting());
    EXPECT_TRUE(greenWater.isEmitting());
    EXPECT_FALSE(green.isActiveAndEnabled());

    // By now both locks have run out, so the shared "TapWater" sound has to be silent as well.
    seconds(1.0f);
    EXPECT_TRUE(green.isActiveAndEnabled());
    EXPECT_FALSE(greenWater.isEmitting());
    EXPECT_FALSE(playing("TapWater"));
}

// Each round seats a character, records the changes of the display and takes the character away
// again. The count moves one pound a frame, so the number of different readings is also the final
// weight.
TEST_F(NurseryTest, WeighingCountsFromOneInStepsOfOneToAWeightFrom80To119) {
    std::vector<int> finals;
    for (int run = 0; run < 12; ++run) {
        SCOPED_TRACE(run);
        sitOnScale();
        EXPECT_TRUE(comp<Text>("Display").enabled());
        EXPECT_TRUE(playing("Weight"));
        std::vector<std::string> seen;
        // 200 frames are well over the 119 that the longest count takes, so each count finishes
        // within the loop.
        for (int f = 0; f < 200; ++f) {
            frames();
            // The first frame's text is recorded whatever it is, so a weight left from the round
            // before would show up as a wrong first reading.
            if (seen.empty() || seen.back() != shown()) seen.push_back(shown());
        }
        ASSERT_GE(seen.size(), 80u);
        // Reading i must be i + 1: seen[0] is "1 Pound" and seen[79] is "80 Pound". A skipped or
        // repeated number fails at its own step.
        for (std::size_t i = 0; i < seen.size(); ++i)
            ASSERT_EQ(seen[i], std::to_string(i + 1) + " Pound") << "step " << i;
        finals.push_back(int(seen.size()));
        EXPECT_GE(finals.back(), 80);
        EXPECT_LE(finals.back(), 119);
        // The flag stays set after the count is over, so it cannot be used to tell when a weighing
        // has ended; that is why the loop runs a fixed number of frames.
        EXPECT_TRUE(room->calculateWeight) << "nothing clears the flag";
        // The seat is emptied and a frame run, so that the next round starts with a free scale and
        // `at` finds just one "Kid".
        rt.destroyImmediate(at("WaitMachine/Seat/Kid"));
        frames();
    }
    EXPECT_GT(*std::max_element(finals.begin(), finals.end()),
              *std::min_element(finals.begin(), finals.end()))
        << "the weight is drawn, not fixed";
}

// Both ends of the nursery's range come up (80 and 119 pounds), not just weights between them.
TEST_F(NurseryTest, WeighingsReachBothEndsOfTheRange) {
    // One character stays seated for all the runs, and the hook alone starts each new count.
    sitOnScale();
    std::set<int> finals;
    // Stops as soon as both ends have been seen; 2000 runs are the upper bound if one of them
    // never comes.
    for (int run = 0; run < 2000 && !(finals.count(80) && finals.count(119)); ++run) {
        ASSERT_TRUE(RoomHooks::call(RoomHooks::nursery, &RoomHook::calculateWeight));
        frames(125);  // a count takes a frame a step, 119 at most
        // stoi reads the digits and stops at the space, so "119 Pound" gives 119.
        finals.insert(std::stoi(shown()));
    }
    // The set is ordered, so these two checks also rule out any weight below 80 or above 119.
    EXPECT_EQ(*finals.begin(), 80);
    EXPECT_EQ(*finals.rbegin(), 119);
}

TEST_F(NurseryTest, EmptyScaleHidesTheDisplayOnTheNextFrameWhileTheCountRunsOn) {
    sitOnScale();
    // The lowest weight is 80, so after 20 frames the count is certainly still under way.
    frames(20);
    const std::string midway = shown();
    rt.destroyImmediate(at("WaitMachine/Seat/Kid"));
    // The room notices the empty seat in its own update, so one frame is needed before the display
    // and the sound are off.
    frames();
    EXPECT_FALSE(comp<Text>("Display").enabled());
    EXPECT_FALSE(playing("Weight"));
    // The flag and the running count do not depend on the seat; leaving it just hides the display
    // and stops the sound.
    EXPECT_TRUE(room->calculateWeight);
    // The text has to change during these frames while the display stays hidden.
    frames(5);
    EXPECT_NE(shown(), midway) << "the count goes on unseen";
    EXPECT_FALSE(comp<Text>("Display").enabled());
}

// Someone leaves after ten frames and another sits down while the first count is still running.
// The new count has to start at 1 and be the only one writing to the display, since a leftover
// count would break the sequence of single steps.
TEST_F(NurseryTest, ANewSitterMidCountGetsACountOfTheirOwn) {
    // Several rounds are run because the target weight differs from one to the next.
    for (int run = 0; run < 8; ++run) {
        SCOPED_TRACE(run);
        sitOnScale();
        frames(10);
        rt.destroyImmediate(at("WaitMachine/Seat/Kid"));
        // A frame with an empty seat lies between the two sitters, so the room sees the first one
        // leave.
        frames();
        sitOnScale();
        std::vector<std::string> seen;
        for (int f = 0; f < 200; ++f) {
            frames();
            if (seen.empty() || seen.back() != shown()) seen.push_back(shown());
        }
        // Both bounds are asserted before the loop, so a count that was cut short or ran too long
        // is reported by its length.
        ASSERT_GE(seen.size(), 80u);
        ASSERT_LE(seen.size(), 119u);
        for (std::size_t i = 0; i < seen.size(); ++i)
            ASSERT_EQ(seen[i], std::to_string(i + 1) + " Pound") << "step " << i;
        // The second count is over by now, so the next round begins with a free scale and no count
        // running.
        rt.destroyImmediate(at("WaitMachine/Seat/Kid"));
        frames();
    }
}

TEST_F(NurseryTest, TrainDrivesAndSmokesOnlyWhileSwitchedOn) {
    auto& train = comp<MoveLeftRight>("Train");
    auto& smoke = comp<ParticleSystem>("Train/Smoke");
    // Kept to compare against, since the test checks the direction of travel and not the exact
    // distance.
    const float x0 = at("Train").localPosition().x;

    room->callOperation("TrainClicked");
    EXPECT_TRUE(train.isStart);
    EXPECT_TRUE(smoke.isEmitting());
    EXPECT_TRUE(playing("ToyTrain"));
    // Thirty frames are half a second, enough for the train to move and too short for it to cover
    // the whole way between its limits at speed 2.
    frames(30);
    const float x1 = at("Train").localPosition().x;
    EXPECT_LT(x1, x0) << "heads left first";

    // The clip loops, so the sound of the first click would still be playing; stopping it by hand
    // shows that the second click starts it again.
    AudioManager::instance->Stop("ToyTrain");
    room->callOperation("TrainClicked");
    EXPECT_FALSE(train.isStart);
    EXPECT_FALSE(smoke.isEmitting());
    EXPECT_TRUE(playing("ToyTrain")) << "the whistle sounds both ways";
    frames(30);
    // The train stays where it was switched off and does not return to its starting place.
    EXPECT_FLOAT_EQ(at("Train").localPosition().x, x1);
}

}  // namespace
