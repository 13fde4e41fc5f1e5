// The analytics reporter: the event vocabulary as it reaches the service, spaces included.
#include <gtest/gtest.h>

#include <variant>

#include "tests/helpers/TestRuntime.h"
#include "game/monetization/AnalyticsVantor.h"
#include "game/monetization/MonetizationKinds.h"
#include "platform/analytics/recording/RecordingAnalytics.h"
#include "platform/core/Runtime.h"
#include "platform/rate/RatePopup.h"

using namespace platform;
using namespace game;

namespace {

class AnalyticsVantorTest : public ::testing::Test {
  protected:
    // Must stay declared above the service: members are initialised in order, and the next one
    // calls into this runtime.
    Runtime rt;
    // The runtime owns the recorder; this plain pointer is for reading what was sent and lasts as
    // long as the runtime.
    RecordingAnalytics* service = rt.addSubsystem(std::make_unique<RecordingAnalytics>());
};

// One report and what the service should receive for it: an event called `name` with a single
// parameter, `key` set to `value`.
struct Row {
    analyticsScenes scene;
    // The alternative held here decides which reporter the test calls, EventReport for game events
    // or EventReportAds for advert events.
    std::variant<analyticsGameEvents, analyticsAdsEvents> type;
    std::string value;
    // Written out by hand rather than derived from the enums, so a renamed entry that changes the
    // text sent fails its row.
    const char* name;
    const char* key;
};

using G = analyticsGameEvents;
using A = analyticsAdsEvents;
using S = analyticsScenes;

// Spaces and spelling in these texts are part of what is compared, so don't tidy them. The Teddy
// row, for example, must arrive as event "Coins" with UnlockItems set to "  Teddy", both leading
// spaces kept.
const Row kVocabulary[] = {
    {S::GamePlay, G::SceneStart, " Main Menu", "GamePlay", "SceneStart"},
    {S::GamePlay, G::SceneStart, " Selection Scene", "GamePlay", "SceneStart"},
    {S::GamePlay, G::SceneStart, "Laboratory", "GamePlay", "SceneStart"},
    {S::GamePlay, G::SceneStart, " Nursery", "GamePlay", "SceneStart"},
    {S::GamePlay, G::SceneStart, " Test Lab", "GamePlay", "SceneStart"},
    {S::GamePlay, G::SceneStart, " Ward Room", "GamePlay", "SceneStart"},
    {S::GamePlay, G::RateGame, "Main Menu Rate Btn Clicked", "GamePlay", "RateGame"},
    {S::GamePlay, G::RateGame, "Bird Btn Clicked", "GamePlay", "RateGame"},
    {S::MiniGame, G::MiniGameSelection, "Mini Game Selection Activate", "MiniGame",
     "MiniGameSelection"},
    {S::MiniGame, G::MiniGameSelection, "Selected Mini Game [TV]: BurgerGame", "MiniGame",
     "MiniGameSelection"},
    {S::MiniGame, G::MiniGameSelection, "Selected Mini Game [Popup Selection]: ", "MiniGame",
     "MiniGameSelection"},
    {S::MiniGame, G::GameCompleted, "Mini Game Bomb Completed ", "MiniGame", "GameCompleted"},
    {S::MiniGame, G::GameFailed, "Mini Game Bomb Fail", "MiniGame", "GameFailed"},
    {S::MiniGame, G::PlayingAgain, "Mini Game Bomb Again", "MiniGame", "PlayingAgain"},
    {S::MiniGame, G::GameCompleted, "Mini Game Bowl Completed ", "MiniGame", "GameCompleted"},
    {S::MiniGame, G::GameCompleted, "Mini Game Drag&Match Completed ", "MiniGame", "GameCompleted"},
    {S::MiniGame, G::GameFailed, "Mini Game Drag&Match Fail ", "MiniGame", "GameFailed"},
    {S::MiniGame, G::PlayingAgain, "Mini Game MatchCard Again", "MiniGame", "PlayingAgain"},
    {S::Coins, G::UnlockItems, "  Teddy", "Coins", "UnlockItems"},
    {S::Ads, A::RewardedButtonClicked, "Flying Btn Clicked", "Ads", "RewardedButtonClicked"},
    {S::Ads, A::RewardedAdStart, "Reward Ad Start", "Ads", "RewardedAdStart"},
    {S::Ads, A::RewardCompleted, "Rewarded Ad Completed", "Ads", "RewardCompleted"},
    {S::Ads, A::RewardedAdFail, "Reward Ad Fail", "Ads", "RewardedAdFail"},
    {S::LoadingScence, G::QuitedGame, "", "LoadingScence", "QuitedGame"},
    {S::GamePlay, G::MovedToMainMenuFromLevelComplete, "x", "GamePlay",
     "MovedToMainMenuFromLevelComplete"},
    {S::Coins, G::CoinsDetails, "x", "Coins", "CoinsDetails"},
    {S::GamePlay, G::PlayButtonClicked, "x", "GamePlay", "PlayButtonClicked"},
    {S::Ads, A::Banner, "x", "Ads", "Banner"},
    {S::Ads, A::Interstitial, "x", "Ads", "Interstitial"},
};

// All rows share one runtime, so events, flushes and log lines pile up; each check therefore looks
// at the last event or at the growth since the row began.
TEST_F(AnalyticsVantorTest, VocabularyReachesTheServiceExactlyAndIsFlushedAtOnce) {
    for (const Row& r : kVocabulary) {
        SCOPED_TRACE(std::string(r.key) + " '" + r.value + "'");
        // Taken before the report, because earlier rows have already written the same line.
        const std::size_t lines = rt.log().count("Initialize on Startup");
        // get_if gives null when the row holds an advert event, which sends it to the other
        // branch.
        if (auto* g = std::get_if<G>(&r.type))
            AnalyticsVantor::EventReport(r.scene, *g, r.value);
        else
            AnalyticsVantor::EventReportAds(r.scene, std::get<A>(r.type), r.value);
        // Calling back() on an empty list is undefined, so a report that never arrived must stop
        // the test first.
        ASSERT_FALSE(service->events.empty());
        const RecordedEvent& e = service->events.back();
        EXPECT_EQ(e.name, r.name);
        EXPECT_EQ(e.params, (AnalyticsParams{{r.key, r.value}}));
        // Exactly one flush follows the event: if two had happened when it was recorded, the total
        // must now be three.
        EXPECT_EQ(service->flushes, e.flushesBefore + 1);
        EXPECT_EQ(rt.log().count("Initialize on Startup"), lines + 1);
    }
}

TEST_F(AnalyticsVantorTest, StartupLineFollowsTheServiceAndTheShortFormSendsNone) {
    // The flag changes the start-up line but does not hold events back: the flush count at the end
    // includes this report.
    service->startsOnStartup = false;
    AnalyticsVantor::EventReport(S::GamePlay, G::SceneStart, " Main Menu");
    EXPECT_TRUE(rt.log().contains("Not Initialize on Startup"));

    // Counts the whole log, not one text, so a line of any wording from the short form would fail.
    const std::size_t lines = rt.log().lines().size();
    AnalyticsVantor::EventReport(S::MiniGame, G::QuitedGame);
    EXPECT_EQ(rt.log().lines().size(), lines);  // no start-up line for the short form
    // Without a value the short form still sends a parameter, filled with "None".
    EXPECT_EQ(service->events.back().params, (AnalyticsParams{{"QuitedGame", "None"}}));
    EXPECT_EQ(service->flushes, 2);
}

TEST_F(AnalyticsVantorTest, SentRatingFromThePopupIsReported) {
    // With both numbers at zero the popup agrees to show straight away, and the empty callback
    // keeps the test from acting on the store link.
    RatePopup* popup = rt.addSubsystem(std::make_unique<RatePopup>(
        rt, RatePopupConfig{0, 0, "https://store.example/app"}, [](const std::string&) {}));
    // Joins the popup to the reporter; it is done before the rating is sent so that the event has
    // a listener.
    connectRatePopup(*popup);
    ASSERT_TRUE(popup->showIfConditionsMet());
    popup->pickStars(5);
    // The gate has to exist before send(), which returns true while the report still waits for the
    // gate to be solved.
    testkit::addParentalGate(rt);
    ASSERT_TRUE(popup->send());
    EXPECT_TRUE(service->events.empty());  // not before an adult solved the gate
    ASSERT_TRUE(testkit::solveParentalGate(rt));
    // One rating gives one event, not one for sending and another for the gate.
    ASSERT_EQ(service->events.size(), 1u);
    EXPECT_EQ(service->events[0].name, "GamePlay");
    EXPECT_EQ(service->events[0].params, (AnalyticsParams{{"RateGame", "Popup Rate Btn Clicked"}}));
}

}  // namespace
