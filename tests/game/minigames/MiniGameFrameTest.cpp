// The common frame through the six stand-in games over the showcase room: win, fail, leave and
// retry with each game's texts and differences, and the endless win-effects loop.
#include <array>
#include <optional>

#include "game/minigames/MiniGameFrame.h"
#include "tests/game/minigames/FrameFixture.h"

namespace frametest {
namespace {

// A table of the six games drives the win, fail and retry tests, which take each game in turn
// through start, outcome and leave on one runtime. Log, recorded events, coins and advert counts
// therefore carry over from game to game, so the tests clear them or compare against a value read
// just before the action. The later tests time the looping win effects by sampling the particle
// systems after each frame, then check that the loop dies with its scene and stays off when its
// first effect is missing.
struct GameCase {
    int number;
    const char* scene;
    const char* win;
    const char* fail;  // nullptr: the game cannot fail
    const char* again;
    bool pauses;                     // the fail sequence stops time
    // An empty list only means that no line is required; the win test checks the absence of "Ad
    // Called" separately.
    std::vector<const char*> lines;  // log lines of its win
};

const std::vector<GameCase>& games() {
    static const std::vector<GameCase> cases = {
        {1,
         "BurgerGame",
         "Mini Game Burger Completed ",
         "Mini Game Burger Fail",
         "Mini Game Burger Again",
         true,
         {"Game Completed"}},
        {2,
         "AvoidBomb",
         "Mini Game Bomb Completed ",
         "Mini Game Bomb Fail",
         "Mini Game Bomb Again",
         true,
         {"Single Call"}},
        {3, "ColorMatch", "Mini Game Bowl Completed ", nullptr, "Mini Game Bowl Again", false, {}},
        {4,
         "FindDiference",
         "Mini Game FindDifference Completed ",
         nullptr,
         "Mini Game FindDifference Again",
         false,
         {"Ad Called"}},
        {5,
         "Match With Drag",
         "Mini Game Drag&Match Completed ",
         "Mini Game Drag&Match Fail ",
         "Mini Game Drag&Match Again",
         false,
         {"Calling Ad", "Ad Called"}},
        {6,
         "MatchCard",
         "Mini Game CardMatching Completed ",
         "Mini Game CardMatching Fail",
         "Mini Game MatchCard Again",
         false,
         {}},
    };
    return cases;
}

class MiniGameFrameTest : public FrameFixture {
  protected:
    void SetUp() override {
        FrameFixture::SetUp();
        enterShowcase();
    }
    int32_t balance() { return platform::settings(*rt).getInt("Coins"); }
};

// 0 and 7 sit just outside the table's 1 to 6, and both must give an empty name.
TEST_F(MiniGameFrameTest, TheGameTableMapsNumbersToScenes) {
    for (const GameCase& g : games()) EXPECT_EQ(gameSceneName(g.number), g.scene);
    EXPECT_EQ(gameSceneName(0), "");
    EXPECT_EQ(gameSceneName(7), "");
}

TEST_F(MiniGameFrameTest, EveryGameWinsWithItsTextFiftyCoinsAndADelayedAdvert) {
    for (const GameCase& g : games()) {
        SCOPED_TRACE(g.scene);
        // Game 5 logs "Ad Called" and game 6 must not, so a line left over from the previous game
        // would break the check below.
        rt->log().clear();
        analytics->events.clear();
        startGame(g.number);
        const int32_t before = balance();
        const int ads = interstitialsShown();

        game(g.scene).Win();
        // If the second call got through, the balance would rise by 100 and the completed event
        // would be listed twice.
        game(g.scene).Win();  // the game's own guard: once
        EXPECT_TRUE(active("Canvas/WinPanel", g.scene));
        EXPECT_EQ(balance(), before + 50);
        EXPECT_EQ(coinsShown(), std::to_string(before + 50));
        EXPECT_EQ(sent("MiniGame", "GameCompleted"), std::vector<std::string>{g.win});
        // The two waits bracket the advert's delay: not shown after 0.25 s, shown by about 0.35 s.
        seconds(0.25f);
        EXPECT_EQ(interstitialsShown(), ads);
        seconds(0.1f);
        EXPECT_EQ(interstitialsShown(), ads + 1);
        for (const char* line : g.lines) EXPECT_TRUE(logged(line)) << line;
        EXPECT_EQ(logged("Ad Called"), g.number == 4 || g.number == 5);
        // The closed advert's pool has to load again, or the next game in the table would have
        // none to show.
        closeAdvert();

        leaveGame(g.scene);
        EXPECT_EQ(rt->findScene(g.scene), nullptr);
        EXPECT_TRUE(drag().enabled());
        EXPECT_TRUE(stripShown());
    }
}

TEST_F(MiniGameFrameTest, FailingShowsThePanelReportsAndAdvertisesAtOnce) {
    for (const GameCase& g : games()) {
        // Skips games 3 and 4; their null text could not be turned into a string for the
        // comparison below either.
        if (!g.fail) continue;
        SCOPED_TRACE(g.scene);
        analytics->events.clear();
        startGame(g.number);
        const int ads = interstitialsShown();
        game(g.scene).Fail();
        EXPECT_TRUE(active("Canvas/FailPanel", g.scene));
        EXPECT_EQ(sent("MiniGame", "GameFailed"), std::vector<std::string>{g.fail});
        // No frame runs between the failure and this check, so the advert has to be shown within
        // the call itself, unlike the delayed one after a win.
        EXPECT_EQ(interstitialsShown(), ads + 1);
        EXPECT_EQ(rt->time().timeScale(), g.pauses ? 0.0f : 1.0f);
        EXPECT_EQ(logged("Fail intersitial"), g.number == 2);
        // Cleared after the check, so that game 2's line is gone when game 5 expects not to find
        // it.
        rt->log().clear();
        closeAdvert();

        leaveGame(g.scene);
        EXPECT_EQ(rt->time().timeScale(), 1.0f) << "leaving starts the clock again";
        EXPECT_EQ(rt->findScene(g.scene), nullptr);
        EXPECT_TRUE(drag().enabled());
    }
}

TEST_F(MiniGameFrameTest, RetryReloadsTheGameAndLeavesTheHostInMiniGameMode) {
    for (const GameCase& g : games()) {
        SCOPED_TRACE(g.scene);
        analytics->events.clear();
        startGame(g.number);
        // A handle, not an address: the new copy may well reuse the freed memory.
        const ObjectRef oldController(&at("Controller", g.scene));
        // Failing first gives the retry something to undo: the fail panel is up, and in games 1
        // and 2 time is stopped.
        if (g.fail) game(g.scene).Fail();

        game(g.scene).Retry();
        step(2);
        EXPECT_EQ(sent("MiniGame", "PlayingAgain"), std::vector<std::string>{g.again});
        // Asserted rather than expected, because the scene pointer is dereferenced below.
        ASSERT_NE(rt->findScene(g.scene), nullptr);
        EXPECT_FALSE(oldController);  // the old game went with its scene
        EXPECT_NE(rt->findScene(g.scene)->findPath("Controller"), nullptr);
        EXPECT_FALSE(active("Canvas/FailPanel", g.scene));
        EXPECT_EQ(rt->time().timeScale(), 1.0f);
        // Unlike leaving, a retry must not give the room back: dragging and the item strip stay
        // off.
        EXPECT_FALSE(drag().enabled());
        EXPECT_FALSE(stripShown());
        leaveGame(g.scene);
    }
}

// Start times of each of the three effects, sampled frame by frame over `seconds`.
std::array<std::vector<double>, 3> effectStarts(Runtime& rt, const std::vector<ParticleSystem*>& fx,
                                                float seconds) {
    std::array<std::vector<double>, 3> starts;
    std::array<bool, 3> was{};
    // The loop ends only when the runtime's clock gets here, so time must not be stopped while
    // sampling.
    const double until = rt.time().time() + seconds;
    while (rt.time().time() < until) {
        rt.runFrames(1);
        for (std::size_t i = 0; i < 3; ++i) {
            const bool now = fx[i]->isEmitting();
            // Only a change from off to on counts: samples off, on, on, off, on give two starts.
            // An effect already emitting at the first sample counts as starting there.
            if (now && !was[i]) starts[i].push_back(rt.time().time());
            was[i] = now;
        }
    }
    return starts;
}

TEST_F(MiniGameFrameTest, TheWinEffectsLoopKeepsItsGapsPerGame) {
    struct Timing {
        int number;
        const char* scene;
        std::array<double, 4> starts;  // effect 0, 1, 2, then effect 0 again (from the win)
    };
    // Game 1 leaves gaps of 1.0, 1.8 and 2.2 s between starts, game 4 gaps of 1.0, 0.8 and 1.0 s.
    const Timing timings[] = {
        {1, "BurgerGame", {0.2, 1.2, 3.0, 5.2}},
        {4, "FindDiference", {0.2, 1.2, 2.0, 3.0}},
    };
    const double slack = 4.0 / 60.0;  // a frame per step for tweens made in a callback
    for (const Timing& t : timings) {
        SCOPED_TRACE(t.scene);
        startGame(t.number);
        std::vector<ParticleSystem*> fx;
        for (int i = 0; i < 3; ++i)
            fx.push_back(&comp<ParticleSystem>("Canvas/Confetti" + std::to_string(i), t.scene));
        const double won = rt->time().time();
        game(t.scene).Win();
        // Samples 0.3 s past the expected restart, 5.5 s for game 1, which leaves room for the
        // doubled slack of about 0.13 s.
        const auto starts = effectStarts(*rt, fx, float(t.starts[3]) + 0.3f);
        ASSERT_GE(starts[0].size(), 2u);
        ASSERT_GE(starts[1].size(), 1u);
        ASSERT_GE(starts[2].size(), 1u);
        EXPECT_NEAR(starts[0][0] - won, t.starts[0], slack);
        EXPECT_NEAR(starts[1][0] - won, t.starts[1], slack);
        EXPECT_NEAR(starts[2][0] - won, t.starts[2], slack);
        // The restart comes after a whole round of steps, each of which may slip by a frame, so it
        // gets twice the slack.
        EXPECT_NEAR(starts[0][1] - won, t.starts[3], slack * 2);
        leaveGame(t.scene);
    }
}

TEST_F(MiniGameFrameTest, TheEffectsLoopEndsWithTheGameScene) {
    // A host object with the timer's name is not the game's timer.
    SceneObject& hostSounds = rt->createObject("Sounds", nullptr, rt->findScene(kShowcase));
    // A non-zero x serves as a marker: a tween that picked this object by its name would move it
    // away from 5.
    hostSounds.setLocalPosition({5.0f, 0.0f, 0.0f});
    startGame(3);
    game("ColorMatch").Win();
    seconds(2.0f);
    // Shows that the loop is running, so that the zero after leaving means something.
    EXPECT_GT(Tweens::of(*rt).size(), 0u);
    leaveGame("ColorMatch");
    seconds(1.5f);  // the coin flourish is over too
    // The size counts tweens of every owner, the host's included, hence the wait before it.
    EXPECT_EQ(Tweens::of(*rt).size(), 0u);
    seconds(6.0f);  // nothing of the gone game runs
    EXPECT_FLOAT_EQ(hostSounds.localPosition().x, 5.0f);
}

TEST_F(MiniGameFrameTest, WithoutAFirstEffectTheLoopStaysOffAndTheRestOfTheWinRuns) {
    startGame(6);
    StandInGame& g = game("MatchCard");
    // Empties the reference to effect 0 before the win, while the other effects stay in place.
    g.winParticles[0].reset();
    const int32_t before = balance();
    g.Win();
    EXPECT_EQ(Tweens::of(*rt).count(at("Sounds", "MatchCard")), 0);
    EXPECT_EQ(balance(), before + 50);
    // Well past 1.2 s, when effect 1 starts in both timed games, so a loop that had merely skipped
    // effect 0 would have reached it.
    seconds(3.5f);
    EXPECT_FALSE(comp<ParticleSystem>("Canvas/Confetti1", "MatchCard").isPlaying());
}

}  // namespace
}  // namespace frametest
