// The colour machine on its real scene over the showcase room: the intro, the buttons' drops and
// cool-down, the belt cycle, hits by name and the fifth hit's win, leaving and retry.
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "game/minigames/color_match/BowlCheck.h"
#include "game/minigames/color_match/GenerateBowls.h"
#include "game/minigames/color_match/MachineTap.h"
#include "platform/anim/Animation.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Rigidbody.h"
#include "platform/render/SpriteRenderer.h"
#include "tests/game/minigames/FrameFixture.h"

namespace frametest {
namespace {

// Each test enters the showcase room, starts the game as an extra scene and reads the outcome from
// scene objects, colliders, the progress bar and the statics of BowlCheck. Two routes lead to a
// counted ball. Most tests hand a made-up ball straight to a bowl's contact handler, which needs
// no physics and no visible bowl, while the falling-ball tests press a button and let the
// simulation run. Since progress and the win flag are static, they outlive a scene and a runtime,
// so the fixture dirties progress before the start and clears both afterwards.
constexpr const char* kGame = "ColorMatch";
const char* const kColours[] = {"Blue", "Orange", "Pink", "Green"};
// These are object names in the scene, and the numbering skips 2. Tests address belts by index
// into this array, so index 1 means Belt3.
const char* const kBelts[] = {"Belt1", "Belt3", "Belt4", "Belt5"};

class ColorMatchTest : public FrameFixture {
  protected:
    bool withStandIns() const override { return false; }

  protected:
    void SetUp() override {
        FrameFixture::SetUp();
        // Left over from an earlier game: the scene start must clear the bar's progress.
        BowlCheck::barIncerement = 4.0f;
        enterShowcase();
        startGame(3);
        ASSERT_NE(rt->findScene(kGame), nullptr);
    }
    // A test that wins leaves oneTime set, and the next test in the process would start with its
    // win already spent. The statics are therefore reset by hand after the runtime fixture has
    // been torn down.
    void TearDown() override {
        FrameFixture::TearDown();
        BowlCheck::oneTime = false;
        BowlCheck::barIncerement = 0.0f;
    }

    SceneObject& game(const std::string& path) { return at(path, kGame); }
    // Gives the button's component itself. Calling its handler directly skips the collider check
    // that press() makes.
    MachineTap& tap(const char* colour) {
        return comp<MachineTap>(std::string("Machine/") + colour, kGame);
    }
    bool pressable(const char* colour) {
        return comp<BoxCollider>(std::string("Machine/") + colour, kGame).enabled();
    }
    // A press as the input layer delivers it: only on a button whose collider takes it.
    void press(const char* colour) {
        ASSERT_TRUE(pressable(colour)) << colour;
        tap(colour).onPointerPress();
    }
    void play() { click("Canvas/IntroPanel/Frame/PlayBtn", kGame); }
    std::string bowlPath(int belt, const char* colour) {
        return std::string("BowlBelts/") + kBelts[belt] + "/" + colour;
    }
    // Always takes the bowl on belt 1, whichever colour the current cycle shows there. That is
    // enough for hit(), which calls the handler directly.
    BowlCheck& bowl(const char* colour) { return comp<BowlCheck>(bowlPath(0, colour), kGame); }
    float barHeight() { return BowlCheck::progressBar()->drawnSize().y; }
    int32_t balance() { return platform::settings(*rt).getInt("Coins"); }
    Animation& cycle() { return comp<Animation>("BowlBelts", kGame); }

    // A stand-in ball: an object with a collider, named as a copy of a template would be.
    Collider& ball(const std::string& name) {
        // The ball gets no parent, so balls(), which reads the children of the Balls object, does
        // not count it. Only balls dropped by the machine appear there.
        SceneObject& o = rt->createObject(name, nullptr, rt->findScene(kGame));
        return *o.addComponent<BoxCollider>();
    }
    void hit(const char* bowlColour, Collider& other) { bowl(bowlColour).onContactBegin(other); }
    std::vector<SceneObject*> balls() {
        std::vector<SceneObject*> out;
        for (const auto& ch : game("Balls").children())
            if (ch->activeSelf()) out.push_back(ch.get());
        return out;
    }
    // Stops the belts and parks belt 1's bowl of `colour` under the nozzle.
    void parkUnderNozzle(const char* colour) {
        // The animation has to stop first, or it would go on moving the belt and changing the
        // bowls set up below. Only the belt's x is matched to the nozzle; its height stays, so the
        // ball falls the normal distance.
        cycle().setEnabled(false);
        SceneObject& belt = game(std::string("BowlBelts/") + kBelts[0]);
        for (const auto& b : belt.children()) b->setActive(b->name() == colour);
        belt.setPosition({MachineTap::kNozzle.x, belt.position().y, 0.0f});
        step();
    }
};

TEST_F(ColorMatchTest, TheIntroHoldsTheButtonsAndThePlayButtonStartsTheBelts) {
    EXPECT_TRUE(active("Canvas/IntroPanel", kGame));
    for (const char* c : kColours) EXPECT_FALSE(pressable(c)) << c;
    // SetUp put 4.0 here before the game started, so zero shows that the scene start cleared it.
    EXPECT_EQ(BowlCheck::barIncerement, 0.0f);
    EXPECT_FALSE(cycle().isPlaying());
    EXPECT_FALSE(comp<Animation>("Conveyor", kGame).isPlaying());

    play();
    EXPECT_FALSE(active("Canvas/IntroPanel", kGame));
    for (const char* c : kColours) EXPECT_TRUE(pressable(c)) << c;
    EXPECT_TRUE(cycle().isPlaying());
    EXPECT_TRUE(comp<Animation>("Conveyor", kGame).isPlaying());
}

TEST_F(ColorMatchTest, APressDropsItsColourFromTheNozzleAndRestsAllButtonsBriefly) {
    play();
    for (const char* colour : kColours) {
        SCOPED_TRACE(colour);
        // Balls from earlier rounds may still be falling, so the check is for one more than
        // before, not for a fixed number.
        const std::size_t before = balls().size();
        press(colour);
        EXPECT_TRUE(playing("Button1"));
        for (const char* c : kColours) EXPECT_FALSE(pressable(c)) << "cool-down " << c;
        ASSERT_EQ(balls().size(), before + 1);
        SceneObject& dropped = *balls().back();
        EXPECT_EQ(dropped.name(), std::string("Ball") + colour + "(Clone)");
        EXPECT_TRUE(dropped.activeInHierarchy());
        EXPECT_NEAR(dropped.position().x, 96.45f, 1e-4f);
        EXPECT_NEAR(dropped.position().y, 1.55f, 1e-4f);
        // The two waits bracket the cool-down: at 0.3 s the buttons must still rest, and at 0.4 s
        // in total they must all be back.
        seconds(0.3f);
        for (const char* c : kColours) EXPECT_FALSE(pressable(c)) << "still resting " << c;
        EXPECT_LT(dropped.position().y, 1.2f) << "it falls";
        seconds(0.1f);
        for (const char* c : kColours) EXPECT_TRUE(pressable(c)) << "rested " << c;
    }
}

TEST_F(ColorMatchTest, EachBeltCycleShowsOneBowlPerBelt) {
    GenerateBowls& gen = comp<GenerateBowls>("BowlBelts", kGame);
    std::set<std::string> seen;
    // Bowls are drawn directly through startCycle, without playing the animation. Forty rounds on
    // four belts give 160 draws, ample for all four colours to turn up.
    for (int round = 0; round < 40; ++round) {
        gen.startCycle();
        for (int b = 0; b < 4; ++b) {
            int shown = 0;
            for (const char* c : kColours)
                if (game(bowlPath(b, c)).activeSelf()) {
                    ++shown;
                    seen.insert(c);
                }
            EXPECT_EQ(shown, 1) << kBelts[b];
        }
    }
    EXPECT_EQ(seen.size(), 4u) << "every colour comes up";
}

TEST_F(ColorMatchTest, TheBeltAnimationDrawsNewBowlsAtEveryCrossing) {
    // Joins the visible colours in belt order, for example BluePinkGreenBlue, so two rows compare
    // equal only when every belt shows the same colour.
    auto shown = [&] {
        std::string s;
        for (int b = 0; b < 4; ++b)
            for (const char* c : kColours)
                if (game(bowlPath(b, c)).activeSelf()) s += c;
        return s;
    };
    play();
    step();
    // One row before the loop and four crossings give five samples. Asking for at least four
    // different ones allows a single chance repeat.
    std::set<std::string> rows{shown()};
    const float crossing = comp<Animation>("BowlBelts", kGame).clips.clips[0].length;
    for (int i = 0; i < 4; ++i) {
        seconds(crossing);
        rows.insert(shown());
    }
    EXPECT_GE(rows.size(), 4u) << "new colours each crossing";
}

TEST_F(ColorMatchTest, FiveRightBallsFillTheBarAndWinOnceWithCoinsReportAndAdvert) {
    play();
    const int32_t before = balance();
    // Each right ball adds 1.078, a fifth of the full 5.39.
    const float heights[] = {1.078f, 2.156f, 3.234f, 4.312f, 5.39f};
    for (int i = 0; i < 5; ++i) {
        SCOPED_TRACE(i);
        EXPECT_FALSE(active("Canvas/WinPanel", kGame));
        Collider& b = ball("BallPink(Clone)");
        hit("Pink", b);
        // The rename is the mark of a counted ball. Bowls match balls by name, so a renamed one no
        // longer fits any colour.
        EXPECT_EQ(b.object().name(), "Zubrik Done");
        EXPECT_FLOAT_EQ(barHeight(), heights[i]);
    }
    // The fifth step lands on the float nearest 5.39: drawn full, and a win.
    EXPECT_EQ(barHeight(), 5.39f);
    EXPECT_TRUE(BowlCheck::oneTime);
    EXPECT_TRUE(active("Canvas/WinPanel", kGame));
    EXPECT_FALSE(cycle().enabled()) << "the bowls stop changing";
    EXPECT_EQ(balance(), before + 50);
    // Comparing with a one-element list checks the text, trailing space included, and also that
    // the report was sent only once.
    EXPECT_EQ(sent("MiniGame", "GameCompleted"),
              std::vector<std::string>{"Mini Game Bowl Completed "});
    const int ads = interstitialsShown();
    // The advert must come between 0.25 s and 0.35 s after the win.
    seconds(0.25f);
    EXPECT_EQ(interstitialsShown(), ads);
    seconds(0.1f);
    EXPECT_EQ(interstitialsShown(), ads + 1);

    // After the win: another right ball or a contact with anything runs the test again, but the
    // win does not repeat, and the buttons drop nothing.
    hit("Pink", ball("BallPink(Clone)"));
    hit("Blue", ball("Belt"));
    EXPECT_EQ(barHeight(), 5.39f);
    EXPECT_EQ(balance(), before + 50);
    EXPECT_EQ(sent("MiniGame", "GameCompleted").size(), 1u);
    const std::size_t dropped = balls().size();
    // Uses tap() and not press(), so the refusal must come from the handler itself and not from a
    // disabled collider.
    tap("Green").onPointerPress();
    EXPECT_EQ(balls().size(), dropped);
}

TEST_F(ColorMatchTest, AWrongColourChangesNothingAndTheBallCanCountLaterButOnlyOnce) {
    play();
    Collider& b = ball("BallGreen(Clone)");
    // A wrong bowl must leave the name alone, because the same ball is expected to count in the
    // green bowl below.
    for (const char* wrong : {"Blue", "Orange", "Pink"}) hit(wrong, b);
    EXPECT_EQ(b.object().name(), "BallGreen(Clone)");
    EXPECT_EQ(barHeight(), 0.0f);
    EXPECT_EQ(BowlCheck::barIncerement, 0.0f);

    hit("Green", b);
    EXPECT_EQ(b.object().name(), "Zubrik Done");
    EXPECT_FLOAT_EQ(barHeight(), 1.078f);
    for (const char* c : kColours) hit(c, b);  // counted: never again, in any bowl
    EXPECT_FLOAT_EQ(barHeight(), 1.078f);
}

TEST_F(ColorMatchTest, TheBarGrowsFromTheHeightItShows) {
    play();
    SpriteRenderer& bar = *BowlCheck::progressBar();
    bar.size = {0.52f, 2.0f};
    // The new height is the 2.0 on show plus 1.078. A bar worked out from the number of hits would
    // show 1.078 here.
    hit("Orange", ball("BallOrange(Clone)"));
    EXPECT_FLOAT_EQ(barHeight(), 3.078f);
    // Above the top the bar keeps its height, and the win follows at once.
    bar.size = {0.52f, 5.0f};
    // 5.0 plus 1.078 is 6.078, past the full 5.39, so the height is not drawn any further, yet the
    // win comes on only the second ball.
    hit("Orange", ball("BallOrange(Clone)"));
    EXPECT_FLOAT_EQ(barHeight(), 5.0f);
    EXPECT_TRUE(active("Canvas/WinPanel", kGame));
}

TEST_F(ColorMatchTest, RealBallsFallIntoTheBowlUnderTheNozzle) {
    play();
    parkUnderNozzle("Blue");
    press("Blue");
    seconds(1.5f);
    ASSERT_EQ(balls().size(), 1u);
    EXPECT_EQ(balls()[0]->name(), "Zubrik Done");
    EXPECT_FLOAT_EQ(barHeight(), 1.078f);
    // Being higher than the bowl's origin shows that the ball was held there and did not drop
    // through after touching it.
    EXPECT_GT(balls()[0]->position().y, game(bowlPath(0, "Blue")).position().y) << "in the bowl";
    // Removed so that the next part can again expect exactly one ball in the list.
    rt->destroy(*balls()[0]);

    parkUnderNozzle("Pink");
    press("Orange");  // the wrong colour lands and stays as it was
    seconds(1.5f);
    ASSERT_EQ(balls().size(), 1u);
    EXPECT_EQ(balls()[0]->name(), "BallOrange(Clone)");
    EXPECT_GT(balls()[0]->position().y, game(bowlPath(0, "Pink")).position().y) << "in the bowl";
    EXPECT_FLOAT_EQ(barHeight(), 1.078f);
}

TEST_F(ColorMatchTest, AMissedBallFallsIntoTheSinkAndIsGone) {
    play();
    cycle().setEnabled(false);
    // Moves all belts well away from the nozzle so that nothing catches the ball. The animation is
    // stopped first because it would move them back.
    for (const char* b : kBelts) game(std::string("BowlBelts/") + b).setLocalPosition({-20, 0, 0});
    press("Pink");
    seconds(3.0f);
    EXPECT_TRUE(balls().empty());
}

TEST_F(ColorMatchTest, LeavingAndRetryClearTheWinAndTheClock) {
    play();
    for (int i = 0; i < 5; ++i) hit("Blue", ball("BallBlue(Clone)"));
    ASSERT_TRUE(BowlCheck::oneTime);
    // A changed time scale stands for any left behind by play; both ways out of the game, retry
    // here and the home button below, must bring it back to 1.
    rt->time().setTimeScale(0.5f);
    closeAdvert();
    bowl("Blue").Retry();
    step(3);
    EXPECT_FALSE(BowlCheck::oneTime);
    EXPECT_EQ(rt->time().timeScale(), 1.0f);
    EXPECT_EQ(sent("MiniGame", "PlayingAgain"), std::vector<std::string>{"Mini Game Bowl Again"});
    ASSERT_NE(rt->findScene(kGame), nullptr);
    EXPECT_TRUE(active("Canvas/IntroPanel", kGame)) << "a fresh game";
    EXPECT_EQ(barHeight(), 0.0f);
    EXPECT_FALSE(drag().enabled()) << "the host stays in mini-game mode";

    play();
    // A second win is possible only if the retry cleared the win flag, since a set flag keeps the
    // win from repeating.
    for (int i = 0; i < 5; ++i) hit("Blue", ball("BallBlue(Clone)"));
    EXPECT_TRUE(active("Canvas/WinPanel", kGame)) << "the retried game wins again";
    rt->time().setTimeScale(0.5f);
    click("Canvas/WinPanel/Frame/HomeBtn", kGame);
    step(2);
    EXPECT_FALSE(BowlCheck::oneTime);
    EXPECT_EQ(rt->time().timeScale(), 1.0f);
    EXPECT_EQ(rt->findScene(kGame), nullptr);
    // Leaving hands control back to the host room, whereas after the retry above its dragging
    // stayed off.
    EXPECT_TRUE(drag().enabled());
    EXPECT_TRUE(stripShown());
}

}  // namespace
}  // namespace frametest
