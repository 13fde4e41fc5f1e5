/*
 * Builds small laboratory scenes and checks how the Laboratory component weighs items and switches
 * its ringing props and fan. A weighing starts from the pan's child count: a test hangs pieces
 * under the pan, runs frames, and the component draws a random target and counts the display up to
 * it. Changes to the pan therefore show only after a frame, while a click switches sound and
 * animation at once. The random generator is shared through the runtime, so a test that needs a
 * given draw seeds it before the pieces go on. Each load replaces the scene, and objects have to
 * be looked up again afterwards.
 */
#include <cmath>
#include <set>
#include <vector>

#include "LabWardFixture.h"
#include "game/rooms/Laboratory.h"
#include "platform/anim/Animation.h"
#include "platform/render/Image.h"
#include "platform/render/Text.h"

namespace labward_test {
namespace {

using game::Laboratory;
using platform::Animation;
using platform::Text;

Json pieceJson(const std::string& name) {
    return {{"name", name}, {"size", {50, 50}}};
}

Json ringerJson(const std::string& name) {
    auto sprite = [](const char* s) {
        return Json{{"path", ""},
                    {"component", "Image"},
                    {"field", "sprite"},
                    {"keys", {{{"time", 0}, {"value", s}}}}};
    };
    // Ring adds a second key at 0.1 s to the one at 0. In a loop of 0.2 s each picture shows for
    // half the time.
    Json ring = sprite("props/fire_bell/ring_1");
    ring["keys"].push_back({{"time", 0.1}, {"value", "props/fire_bell/ring_2"}});
    // Nothing plays on load. Still has no length and a single key, which gives the prop a way back
    // to its resting picture after ringing.
    return {{"name", name},
            {"components",
             {{{"kind", "Image"}, {"sprite", "props/fire_bell/still"}},
              {{"kind", "Animation"},
               {"playAutomatically", false},
               {"defaultClip", "Ring"},
               {"clips",
                {{{"name", "Ring"}, {"length", 0.2}, {"wrap", "Loop"}, {"curves", {ring}}},
                 {{"name", "Still"},
                  {"length", 0},
                  {"curves", {sprite("props/fire_bell/still")}}}}}}}}};
}

// The laboratory with `onPan` items already lying on the pan.
Json labJson(int onPan) {
    // The children start as an explicit empty array, so the pan has a valid list even when onPan
    // is 0.
    Json pan = {{"name", "Pan"}, {"children", Json::array()}};
    for (int i = 0; i < onPan; ++i)
        pan["children"].push_back(pieceJson("Start" + std::to_string(i)));
    // The display starts disabled, so finding it enabled proves that a weighing took place. Spare
    // lies outside the pan and serves as the pattern for new pieces without being counted.
    return Json::array(
        {pan,
         {{"name", "Floor"}},
         pieceJson("Spare"),
         {{"name", "Display"}, {"components", {{{"kind", "Text"}, {"enabled", false}}}}},
         {{"name", "Fan"}, {"children", {{{"name", "Wing"}}}}},
         ringerJson("FireBell"),
         ringerJson("Telephone"),
         {{"name", "Lab"},
          {"components",
           {{{"kind", "Laboratory"},
             {"fanWing", "Fan/Wing"},
             {"fireBell", "FireBell"},
             {"telephone", "Telephone"},
             {"weightMachineText", "Display"},
             {"machineCollider", "Pan"}}}}}});
}

// lab() and display() look their component up on each call, so they stay valid when a test loads
// several scenes in a loop.
class LaboratoryTest : public LabWardTest {
  protected:
    Laboratory& lab() { return comp<Laboratory>("Lab"); }
    Text& display() { return comp<Text>("Display"); }
    // Puts a new piece on the pan (as a landing item becomes the pan's child).
    void putOnPan(const std::string& name) {
        rt.instantiate(at("Spare"), &at("Pan")).setName(name);
    }
    // Runs frames until the count settles, collecting every text shown in between.
    std::vector<std::string> shownUntilSettled(int maxFrames = 200) {
        // Only changes of the text are recorded, beginning with what stands there after the first
        // frame. The loop runs its full number of frames, which must be enough for the highest
        // target, 29 steps for three items.
        std::vector<std::string> shown;
        for (int i = 0; i < maxFrames; ++i) {
            frame();
            if (shown.empty() || shown.back() != display().text) shown.push_back(display().text);
        }
        return shown;
    }
};

// n items weigh from n*10-10 (1 for one item) to n*10-1 grams, counted up one gram a step.
TEST_F(LaboratoryTest, ItemsOnThePanCountUpToATargetInTheirRange) {
    struct Case {
        int items, lo, hi;
    };
    for (const Case c : {Case{1, 1, 9}, Case{2, 10, 19}, Case{3, 20, 29}}) {
        std::set<int> targets;
        for (uint64_t seed = 1; seed <= 40; ++seed) {
            rt.random().seed(seed);
            load(labJson(0));
            // No frame runs between the pieces, so the component sees the final count at once and
            // starts one weighing instead of several overlapping ones.
            for (int i = 0; i < c.items; ++i) putOnPan("Piece" + std::to_string(i));
            const std::vector<std::string> shown = shownUntilSettled();
            const int target = lab().weight2Show;
            SCOPED_TRACE(testing::Message() << c.items << " items, seed " << seed);
            ASSERT_GE(target, c.lo);
            ASSERT_LE(target, c.hi);
            targets.insert(target);
            EXPECT_TRUE(display().enabled());
            // A target of 7 gives eight entries, "" and then "1 g" to "7 g", so index g matches g
            // grams in the loop below. A skipped or repeated step would change the size.
            ASSERT_EQ(int(shown.size()), target + 1);  // "" before the first step
            for (int g = 1; g <= target; ++g) EXPECT_EQ(shown[g], std::to_string(g) + " g");
        }
        EXPECT_GT(targets.size(), 2u) << "the target is drawn at random";
    }
}

TEST_F(LaboratoryTest, TakingTheLastItemOffHidesTheDisplayAndCountsNothing) {
    load(labJson(0));
    putOnPan("Piece");
    shownUntilSettled();
    const std::string last = display().text;
    const int target = lab().weight2Show;

    // The piece moves to another parent and is not destroyed: leaving the pan is enough to lower
    // the count.
    at("Pan/Piece").setParent(&at("Floor"));
    frame();
    EXPECT_FALSE(display().enabled());
    EXPECT_EQ(lab().weightMachineChild, 0);
    // These extra frames would reveal a count that started late. The old text and target stay as
    // they were, merely hidden.
    frame(30);
    EXPECT_FALSE(display().enabled());
    EXPECT_EQ(display().text, last);
    EXPECT_EQ(lab().weight2Show, target);
}

TEST_F(LaboratoryTest, ItemsLyingOnThePanAtTheStartAreWeighedOnTheFirstFrame) {
    load(labJson(2));  // the first frame has run
    EXPECT_TRUE(lab().calculateWeight);
    EXPECT_TRUE(display().enabled());
    EXPECT_EQ(lab().weightMachineChild, 2);
    // The target is drawn when the weighing starts, so it can be checked before the display has
    // counted up to it.
    EXPECT_GE(lab().weight2Show, 10);
    EXPECT_LE(lab().weight2Show, 19);
}

// A weighing started while another counts replaces the target; both end on the newest one.
TEST_F(LaboratoryTest, AnOverlappingWeighingCountsTowardsTheNewestTarget) {
    load(labJson(0));
    putOnPan("First");
    // Three frames let the first weighing begin before the second piece lands.
    frame(3);
    putOnPan("Second");
    shownUntilSettled();
    EXPECT_GE(lab().weight2Show, 10);
    EXPECT_LE(lab().weight2Show, 19);
    // A first count that kept its own target would end at 9 g or less, below the range for two
    // items.
    EXPECT_EQ(display().text, std::to_string(lab().weight2Show) + " g");
}

TEST_F(LaboratoryTest, RingingPropsStopAnimationAndSoundTogether) {
    struct Case {
        const char* op;
        const char* prop;
        const char* sound;
    };
    for (const Case c : {Case{"FireBellClicked", "FireBell", "FireBell"},
                         Case{"TelePhone", "Telephone", "Telephone"}}) {
        SCOPED_TRACE(c.op);
        load(labJson(0));
        Animation& anim = comp<Animation>(c.prop);
        ASSERT_TRUE(lab().callOperation(c.op));
        frame(4);
        EXPECT_TRUE(anim.isPlaying("Ring"));
        EXPECT_TRUE(soundPlaying(c.sound));

        // The same operation switches the prop off. Animation and sound stop within the call, but
        // the resting picture is checked after one more frame.
        ASSERT_TRUE(lab().callOperation(c.op));
        EXPECT_FALSE(anim.isPlaying("Ring"));
        EXPECT_FALSE(soundPlaying(c.sound));
        frame();
        EXPECT_EQ(comp<platform::Image>(c.prop).sprite->name, "still");  // back at rest

        ASSERT_TRUE(lab().callOperation(c.op));  // and it rings again
        EXPECT_TRUE(anim.isPlaying("Ring"));
        EXPECT_TRUE(soundPlaying(c.sound));
    }
}

TEST_F(LaboratoryTest, TheFanTurnsTenDegreesAFrameWhileOn) {
    load(labJson(0));
    platform::SceneObject& wing = at("Fan/Wing");
    // Brings the angle into the range above -360 up to 0, whether it is reported as 330 or as -30:
    // both give -30.
    auto turned = [&] { return std::fmod(wing.localEuler().z - 360.0f, 360.0f); };
    lab().FanClick();
    frame(3);
    EXPECT_NEAR(turned(), -30.0f, 0.01f);
    EXPECT_TRUE(soundPlaying("Fan"));
    // The second click must hold the wing at the angle it has reached, not turn it back to the
    // start.
    lab().FanClick();
    frame(3);
    EXPECT_NEAR(turned(), -30.0f, 0.01f);
    EXPECT_FALSE(soundPlaying("Fan"));
}

}  // namespace
}  // namespace labward_test
