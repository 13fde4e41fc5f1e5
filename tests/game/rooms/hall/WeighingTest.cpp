/*
 * Checks the hall's scale by recording each text its display shows, frame by frame, and then
 * requiring the exact sequence "1 kg", "2 kg" and so on up to the target. `readings` collects the
 * changes while a condition holds and `countedTo` turns them into a number. One fixture has only
 * the controller, its display and an audio manager, for many quick runs; the other test uses the
 * full hall to sit a character down, lift it and sit it down again.
 */
#include <set>
#include <string>
#include <vector>

#include "HallFixture.h"
#include "game/sandbox/CharacterController.h"
#include "platform/app/EngineKinds.h"
#include "platform/render/Text.h"

namespace halltest {
namespace {

// The readings a display shows, each change once, while `running` holds (at most `limit`
// frames); what it showed before is left out.
template <typename F>
std::vector<std::string> readings(Runtime& rt, const Text& display, F running, int limit = 400) {
    // Kept so that a text left by an earlier weighing is not taken for the first reading. With "53
    // kg" before and frames showing "53 kg", "1 kg", "1 kg", "2 kg", the result is "1 kg", "2 kg".
    const std::string before = display.text;
    std::vector<std::string> seen;
    auto note = [&] {
        if (seen.empty() ? display.text != before : seen.back() != display.text)
            seen.push_back(display.text);
    };
    // The condition is asked before each frame and the text noted after it, so the reading of the
    // frame that ends the count is still recorded.
    for (int i = 0; i < limit && running(); ++i) {
        rt.frame(1.0f / 60.0f);
        note();
    }
    return seen;
}

// Counting 1 kg, 2 kg, ... N kg: returns N, or -1 when the steps are not those.
int countedTo(const std::vector<std::string>& seen) {
    // "1 kg", "2 kg", "3 kg" give 3 and an empty list gives 0. A list that starts at 2, skips a
    // number or repeats one gives -1.
    int expected = 1;
    for (const auto& s : seen) {
        if (s != std::to_string(expected) + " kg") return -1;
        ++expected;
    }
    return expected - 1;
}

// Just the controller and its display: many weighings are cheap here.
class WeighingRange : public ::testing::Test {
  protected:
    void SetUp() override {
        registerEngineKinds(rt.registry());
        registerGameKinds(rt.registry());
        // The display starts disabled and empty, so both its showing and its first reading come
        // from the weighing.
        Json scene = {
            {"objects",
             {{{"name", "Audio"},
               {"components",
                {{{"kind", "AudioManager"},
                  {"sounds", {{{"name", "Weight"}, {"clip", "Weight"}}}}}}}},
              {{"name", "Display"},
               {"components", {{{"kind", "Text"}, {"enabled", false}, {"text", ""}}}}},
              {{"name", "Hall"},
               {"components", {{{"kind", "MainScene"}, {"weightMachineText", "Display"}}}}}}}};
        ASSERT_TRUE(rt.loadSceneFromJson("Hall", scene, LoadMode::Single, "fixture"));
        rt.runFrames(2);
        hall = rt.findFirst<MainScene>();
        display = rt.find("Display")->getComponent<Text>();
    }
    // The hooks are static and would outlast this runtime, which is destroyed after TearDown.
    void TearDown() override { RoomHooks::clear(); }
    Runtime rt{11};
    MainScene* hall = nullptr;
    Text* display = nullptr;
};

TEST_F(WeighingRange, EveryWeighingCountsUpInStepsOfOneToFiftyToSixtyNineKg) {
    // A set is ordered, so its first and last elements are the lowest and highest weights reached.
    std::set<int> finals;
    for (int run = 0; run < 200; ++run) {
        hall->CalculateWeight();
        EXPECT_TRUE(display->enabled());
        const auto seen = readings(rt, *display, [&] { return hall->calculateWeight; });
        // Tells a count that ended by itself from one cut off by the frame limit of `readings`.
        ASSERT_FALSE(hall->calculateWeight) << "run " << run;
        const int n = countedTo(seen);
        ASSERT_GE(n, 50) << "run " << run << " ended on "
                         << (seen.empty() ? std::string("nothing") : seen.back());
        ASSERT_LE(n, 69) << "run " << run;
        EXPECT_EQ(n, hall->weight2Show);
        finals.insert(n);
    }
    // Both ends of the range come up.
    EXPECT_EQ(*finals.begin(), 50);
    EXPECT_EQ(*finals.rbegin(), 69);
}

TEST_F(HallFixture, StandingUpStopsTheCountAndSittingAgainCountsAfreshOnce) {
    auto* display = at("Canvas/WaitMachine/Display/WeightText").getComponent<Text>();
    // The drop point lies 1.15 above the seat's own position.
    const glm::vec2 seat = centre("Canvas/WaitMachine/ScaleSeat") + glm::vec2(0.0f, 1.15f);
    ASSERT_FALSE(display->enabled());
    silence();
    dragTo("Canvas/Items/Grandpa", seat);
    SceneObject& grandpa = at("Canvas/WaitMachine/ScaleSeat/Grandpa");
    EXPECT_TRUE(hall->calculateWeight);
    EXPECT_TRUE(display->enabled());
    EXPECT_TRUE(playing("Weight"));

    step(10);
    // The lowest target is 50, so ten frames leave the count under way; without this the stop
    // would prove nothing.
    ASSERT_LT(hall->tempWeight, hall->weight2Show);
    const int stoppedAt = hall->tempWeight;
    // Picking the character up is standing up.
    press(glm::vec2(grandpa.position()));
    EXPECT_TRUE(logged("Stop Weight"));
    EXPECT_FALSE(hall->calculateWeight);
    EXPECT_FALSE(display->enabled());
    step(5);
    // One further step is tolerated after the stop, but the count must not run on.
    EXPECT_LE(hall->tempWeight, stoppedAt + 1);
    // The hidden display holds the full target although the count was cut short, and this is the
    // text that `readings` below leaves out.
    EXPECT_EQ(display->text, std::to_string(hall->weight2Show) + " kg");

    // Back on the scale: one count from 1, to the new target, with nothing left of the first.
    moveTo(seat + glm::vec2(0.3f, 0.0f));
    moveTo(seat);
    Input::of(*rt).injectRelease();
    bool started = false;
    auto seen = readings(*rt, *display, [&] {
        // The count may begin some frames after the release, so the wait goes on until it has been
        // seen running and then until it ends. The latch is updated first, or the frame of the
        // start would be missed.
        started = started || hall->calculateWeight;
        return !started || hall->calculateWeight;
    });
    EXPECT_TRUE(started);
    EXPECT_EQ(countedTo(seen), hall->weight2Show)
        << (seen.empty() ? "nothing" : seen.front() + " .. " + seen.back());
    // Extra frames show that nothing left of the first count changes the final text.
    step(10);
    EXPECT_EQ(display->text, std::to_string(hall->weight2Show) + " kg");
}

}  // namespace
}  // namespace halltest
