// The memory game on its real scene: pair state, flips, judging on the driver's tick, the time
// bar, time-out and win, and the frame's retry.
#include <gtest/gtest.h>

#include <map>
#include <set>
#include <string>

#include "game/minigames/match_card/Check.h"
#include "platform/analytics/recording/RecordingAnalytics.h"
#include "platform/anim/Animations.h"
#include "platform/core/Runtime.h"
#include "platform/physics/Collider.h"
#include "tests/helpers/TestRuntime.h"

using namespace platform;
using namespace game;

namespace {

constexpr int kCards = 14;

class MatchCardTest : public ::testing::Test {
  protected:
    void SetUp() override {
        rt = std::make_unique<Runtime>();
        testkit::useRealScenes(*rt);
        analytics = rt->addSubsystem(std::make_unique<RecordingAnalytics>());
        // Left over from an earlier game: the scene start must clear it.
        Check::numberOfMatches = 5;
        Check::doCheck = 1;
        Check::barDecrement = 1.0f;
        Check::breakk = true;
        Check::gameobjectsNames = {"Old", "Older"};
        ASSERT_TRUE(rt->loadScene("MatchCard"));
        step();
    }
    void TearDown() override {
        rt.reset();
        Check::resetShared();
    }

    void step(int frames = 1) { rt->runFrames(frames); }
    void seconds(float s) { rt->runSeconds(s); }
    // A whole flip (0.3 s) and the driver's tick after it.
    void flipDone() { seconds(0.35f); }

    static std::string name(int i) {
        return std::string(i < 9 ? "Card0" : "Card") + std::to_string(i + 1);
    }
    SceneObject& card(int i) {
        SceneObject* o = rt->find(name(i), true);
        EXPECT_NE(o, nullptr) << name(i);
        return *o;
    }
    Check& check(int i) { return *card(i).getComponent<Check>(); }
    Check& driver() { return check(0); }
    std::string face(int i) {
        return card(i).child(0)->child(0)->getComponent<SpriteRenderer>()->sprite->name;
    }
    int partner(int i) {
        for (int j = 0; j < kCards; ++j)
            if (j != i && face(j) == face(i)) return j;
        ADD_FAILURE() << "no partner for " << name(i);
        return i;
    }
    // A face-down card whose picture differs from card i's.
    int stranger(int i) {
        for (int j = 0; j < kCards; ++j)
            if (j != i && face(j) != face(i) && hasCollider(j) && backOrder(j) == 2) return j;
        ADD_FAILURE() << "no stranger for " << name(i);
        return i;
    }
    bool hasCollider(int i) { return card(i).getComponent<BoxCollider>() != nullptr; }
    bool pressable(int i) {
        auto* box = card(i).getComponent<BoxCollider>();
        return box && box->enabled();
    }
    int backOrder(int i) { return card(i).getComponent<SpriteRenderer>()->sortingOrder; }
    // A press as the input layer delivers it: only on a card whose collider takes it.
    void tap(int i) {
        ASSERT_TRUE(pressable(i)) << name(i) << " is not pressable";
        check(i).onPointerPress();
    }
    void matchPair(int i) {
        tap(i);
        flipDone();
        tap(partner(i));
        flipDone();
    }
    // Matches pairs, starting from the lowest face-down card, until `pairs` are found.
    void matchUpTo(int pairs) {
        for (int i = 0; i < kCards && Check::numberOfMatches < pairs; ++i)
            if (hasCollider(i)) matchPair(i);
        ASSERT_EQ(Check::numberOfMatches, pairs);
    }
    int reports(const std::string& key, const std::string& value) {
        int n = 0;
        for (const auto& e : analytics->events)
            if (e.name == "MiniGame")
                for (const auto& [k, v] : e.params)
                    if (k == key && v == value) ++n;
        return n;
    }
    bool active(const char* path) {
        SceneObject* o = rt->find(path, true);
        return o && o->activeInHierarchy();
    }

    std::unique_ptr<Runtime> rt;
    RecordingAnalytics* analytics = nullptr;
};

TEST_F(MatchCardTest, SceneDealsSevenPairsOfUniquelyNamedCardsWaitingBehindTheIntro) {
    std::set<std::string> names;
    std::map<std::string, int> faces;
    for (int i = 0; i < kCards; ++i) {
        names.insert(card(i).name());
        ++faces[face(i)];
        EXPECT_EQ(check(i).gameobjects.size(), std::size_t(kCards));
        EXPECT_FALSE(pressable(i)) << name(i);
        EXPECT_EQ(backOrder(i), 2);
    }
    EXPECT_EQ(names.size(), std::size_t(kCards));
    EXPECT_EQ(faces.size(), std::size_t(Check::kPairs));
    for (const auto& [f, n] : faces) EXPECT_EQ(n, 2) << f;
    EXPECT_TRUE(active("IntroPanel"));
    // The scene start cleared what an earlier game left.
    EXPECT_EQ(Check::numberOfMatches, 0);
    EXPECT_EQ(Check::doCheck, 0);
    EXPECT_FALSE(Check::breakk);
    EXPECT_FLOAT_EQ(Check::barDecrement, Check::kFullTime);
    EXPECT_EQ(Check::gameobjectsNames[0], "");

    driver().StartGamePlay();
    EXPECT_FALSE(active("IntroPanel"));
    for (int i = 0; i < kCards; ++i) {
        EXPECT_TRUE(pressable(i)) << name(i);
        EXPECT_EQ(check(i).isGameStart, i == 0);
    }
}

TEST_F(MatchCardTest, APairWithTheSamePictureStaysUpAndLosesItsColliders) {
    driver().StartGamePlay();
    const int a = 3, b = partner(a);
    tap(a);
    // Nothing can be pressed while a card turns.
    for (int i = 0; i < kCards; ++i) EXPECT_FALSE(pressable(i));
    flipDone();
    EXPECT_EQ(backOrder(a), -1);
    EXPECT_FALSE(pressable(a));  // a card cannot pair with itself
    EXPECT_TRUE(pressable(b));
    EXPECT_EQ(Check::doCheck, 1);
    EXPECT_EQ(Check::gameobjectsNames[0], name(a));

    tap(b);
    flipDone();
    EXPECT_TRUE(rt->log().contains("Match"));
    EXPECT_EQ(Check::numberOfMatches, 1);
    EXPECT_EQ(Check::doCheck, 0);
    EXPECT_FALSE(hasCollider(a));
    EXPECT_FALSE(hasCollider(b));
    EXPECT_EQ(backOrder(a), -1);
    EXPECT_EQ(backOrder(b), -1);
    EXPECT_TRUE(pressable(stranger(a)));
}

TEST_F(MatchCardTest, ADifferentPairTurnsBackAndNothingIsPressableUntilItIsDown) {
    driver().StartGamePlay();
    const int a = 0, c = stranger(a);
    tap(a);
    flipDone();
    tap(c);
    flipDone();  // judged: different
    EXPECT_EQ(Check::numberOfMatches, 0);
    EXPECT_FALSE(rt->log().contains("Match"));
    for (int i = 0; i < kCards; ++i) EXPECT_FALSE(pressable(i)) << name(i);
    EXPECT_EQ(backOrder(a), -1);

    seconds(0.4f);  // the turn-back has started and is turning
    for (int i = 0; i < kCards; ++i) EXPECT_FALSE(pressable(i)) << name(i);
    seconds(0.35f);
    EXPECT_EQ(backOrder(a), 2);
    EXPECT_EQ(backOrder(c), 2);
    EXPECT_FLOAT_EQ(card(a).localScale().x, 1.0f);
    for (int i = 0; i < kCards; ++i) EXPECT_TRUE(pressable(i)) << name(i);
    EXPECT_EQ(Check::doCheck, 0);
}

// Between the end of the second card's flip and the driver's next tick every card but the one
// that just turned takes presses again (the first of the pair too); the tick then disables or
// removes the colliders.
TEST_F(MatchCardTest, CardsArePressableForOneMomentBeforeThePairIsJudged) {
    driver().StartGamePlay();
    for (bool same : {false, true}) {
        SCOPED_TRACE(same ? "same pictures" : "different pictures");
        const int a = same ? 5 : 1;
        const int b = same ? partner(a) : stranger(a);
        tap(a);
        flipDone();
        tap(b);
        int guard = 0;
        while (Check::doCheck != 2 && ++guard < 60) step();
        ASSERT_EQ(Check::doCheck, 2);
        EXPECT_FALSE(pressable(b));
        EXPECT_TRUE(pressable(a));
        EXPECT_TRUE(pressable(stranger(a)));
        step();
        EXPECT_EQ(Check::doCheck, 0);
        EXPECT_FALSE(pressable(a));
        EXPECT_FALSE(pressable(b));
        EXPECT_EQ(hasCollider(a), !same);
        seconds(1.0f);  // any turn-back done
    }
}

// Pressing the first card in that moment turns it while its pair is matched under it: it must
// stay up and out of play, or the game can never reach its seventh pair.
TEST_F(MatchCardTest, AMatchedCardPressedInThatMomentDoesNotOpenANewPair) {
    driver().StartGamePlay();
    const int a = 2, b = partner(a);
    tap(a);
    flipDone();
    tap(b);
    while (Check::doCheck != 2) step();
    tap(a);  // the press comes before the driver's tick of the same frame
    step();
    EXPECT_EQ(Check::numberOfMatches, 1);
    flipDone();
    EXPECT_EQ(Check::doCheck, 0);
    EXPECT_EQ(backOrder(a), -1);
    matchUpTo(Check::kPairs);
    EXPECT_TRUE(active("WinPanel"));
}

TEST_F(MatchCardTest, SevenPairsWinOnceAndStopTheClock) {
    driver().StartGamePlay();
    matchUpTo(6);
    EXPECT_FALSE(active("WinPanel"));
    matchUpTo(Check::kPairs);
    EXPECT_TRUE(active("WinPanel"));
    EXPECT_FALSE(driver().isGameStart);
    EXPECT_TRUE(driver().isInvoking("ShowAd"));
    EXPECT_EQ(reports("GameCompleted", "Mini Game CardMatching Completed "), 1);
    const float left = Check::barDecrement;
    seconds(2.0f);
    EXPECT_EQ(Check::barDecrement, left);
    EXPECT_EQ(reports("GameCompleted", "Mini Game CardMatching Completed "), 1);
    EXPECT_FALSE(active("FailPanel"));
}

TEST_F(MatchCardTest, TheBarEmptiesOnTick5990AndTheFailPanelFollowsHalfASecondLater) {
    driver().StartGamePlay();
    SpriteRenderer& bar = *driver().fillBar;
    const float height = bar.size.y;
    int ticks = 0;
    while (!Check::breakk && ticks < 7000) {
        step();
        ++ticks;
        if (ticks == 1000) {
            EXPECT_FLOAT_EQ(bar.size.x, Check::barDecrement);
            EXPECT_NEAR(bar.size.x, 5.39f - 0.9f, 1e-3f);
            EXPECT_EQ(bar.size.y, height);
        }
    }
    EXPECT_EQ(ticks, 5990);
    EXPECT_LT(Check::barDecrement, 0.0f);
    EXPECT_EQ(bar.size.x, 0.0f);
    EXPECT_FALSE(active("FailPanel"));
    seconds(0.45f);
    EXPECT_FALSE(active("FailPanel"));
    seconds(0.1f);
    EXPECT_TRUE(active("FailPanel"));
    EXPECT_EQ(reports("GameFailed", "Mini Game CardMatching Fail"), 1);
    EXPECT_EQ(rt->time().timeScale(), 1.0f);  // this game never pauses

    // Presses after the time is up do nothing.
    const int c = 4;
    ASSERT_TRUE(pressable(c));
    tap(c);
    flipDone();
    EXPECT_EQ(backOrder(c), 2);
    EXPECT_EQ(Check::doCheck, 0);
    seconds(1.0f);
    EXPECT_EQ(reports("GameFailed", "Mini Game CardMatching Fail"), 1);
}

TEST_F(MatchCardTest, ADriverWithoutATimeBarNeverTimesOut) {
    driver().fillBar = {};
    driver().StartGamePlay();
    step(6100);
    EXPECT_EQ(Check::barDecrement, Check::kFullTime);
    EXPECT_FALSE(Check::breakk);
}

// The seventh pair turning as the time runs out is still judged: both sequences run.
// The last pair found just after the bar empties wins, and a won game is over: the fail timer
// started by the empty bar shows no fail panel, reports nothing and asks no second advert.
TEST_F(MatchCardTest, APairUnderWayWhenTimeRunsOutIsStillJudgedAndWins) {
    driver().StartGamePlay();
    matchUpTo(6);
    int last = 0;
    while (!hasCollider(last)) ++last;
    tap(last);
    flipDone();
    tap(partner(last));
    Check::barDecrement = 0.002f;  // three ticks left, the flip takes eighteen
    step(5);
    EXPECT_TRUE(Check::breakk);
    EXPECT_EQ(Check::numberOfMatches, 6);
    flipDone();
    EXPECT_EQ(Check::numberOfMatches, Check::kPairs);
    EXPECT_TRUE(active("WinPanel"));
    seconds(1.0f);
    EXPECT_TRUE(active("WinPanel"));
    EXPECT_FALSE(active("FailPanel"));
    EXPECT_EQ(reports("GameCompleted", "Mini Game CardMatching Completed "), 1);
    EXPECT_EQ(reports("GameFailed", "Mini Game CardMatching Fail"), 0);
}

TEST_F(MatchCardTest, RetryReloadsTheGameAndLeavesTheTimeScaleAlone) {
    driver().StartGamePlay();
    matchPair(0);
    rt->time().setTimeScale(0.5f);  // whoever set it, the card game does not touch it
    driver().Retry();
    EXPECT_EQ(reports("PlayingAgain", "Mini Game MatchCard Again"), 1);
    step(5);
    EXPECT_EQ(rt->time().timeScale(), 0.5f);
    ASSERT_NE(rt->findScene("MatchCard"), nullptr);
    EXPECT_EQ(rt->scenes().size(), std::size_t(1));
    EXPECT_EQ(Check::numberOfMatches, 0);
    EXPECT_TRUE(active("IntroPanel"));
    EXPECT_TRUE(hasCollider(0));
    EXPECT_FALSE(driver().isGameStart);

    driver().play12();
    step(3);
    EXPECT_EQ(rt->findScene("MatchCard"), nullptr);
    EXPECT_EQ(rt->time().timeScale(), 0.5f);
}

// The unused intro skip frees the cards without a driver: nothing judges, nothing overflows.
TEST_F(MatchCardTest, CardsTurnedWithoutADriverStopAtOnePair) {
    driver().next123123();
    EXPECT_FALSE(active("IntroPanel"));
    for (int i : {0, 1, 2}) {
        tap(i);
        flipDone();
    }
    EXPECT_EQ(Check::doCheck, 2);
    EXPECT_EQ(Check::gameobjectsNames[0], name(0));
    EXPECT_EQ(Check::gameobjectsNames[1], name(1));
    EXPECT_EQ(Check::barDecrement, Check::kFullTime);
}

}  // namespace
