// The rate popup: its own conditions in the settings store, its controls and its link.
#include <gtest/gtest.h>

#include "platform/core/Runtime.h"
#include "platform/rate/RatePopup.h"
#include "platform/settings/SettingsStore.h"

using namespace platform;

namespace {

// Drives the popup through its public calls and checks what reaches the outside: recording
// callbacks catch opened links and rating reports, and a switchable flag stands in for the
// connection. Each test builds a popup, counts launches and events up to the configured 2 and 3,
// then asks it to show. Launch counts and the user's final answer live in the settings of the
// fixture's one runtime, so a second popup added to that runtime behaves like the next start of
// the app.
class RatePopupTest : public ::testing::Test {
  protected:
    RatePopup& make(std::string url = "https://store.example/details?id=app") {
        // The callback reads the flag when it is called, so a test can change the connection after
        // the popup is built.
        popup = rt.addSubsystem(std::make_unique<RatePopup>(
            rt, RatePopupConfig{2, 3, std::move(url)},
            [this](const std::string& u) { opened.push_back(u); }, [this] { return online; }));
        popup->setRatedReporter([this] { ++reported; });
        return *popup;
    }
    // A later start of the app: a new popup over the same settings.
    RatePopup& restart() {
        // Only the opener is passed, with no connection check or rating reporter.
        RatePopup& p = *rt.addSubsystem(std::make_unique<RatePopup>(
            rt, RatePopupConfig{2, 3, "https://store.example/details?id=app"},
            [this](const std::string& u) { opened.push_back(u); }));
        p.recordLaunch();
        return p;
    }
    // Reaches both thresholds exactly, 2 launches and 3 events, so the next request to show
    // succeeds while online.
    void ready(RatePopup& p) {
        p.recordLaunch();
        p.recordLaunch();
        for (int i = 0; i < 3; ++i) p.countEvent();
    }
    Runtime rt;
    RatePopup* popup = nullptr;
    std::vector<std::string> opened;
    int reported = 0;
    bool online = true;
};

TEST_F(RatePopupTest, ShowsOnlyOnceLaunchesAndEventsAreCountedAndTheStoreIsReachable) {
    RatePopup& p = make();
    p.recordLaunch();
    // Five events pass the threshold of 3, which leaves the single launch as the reason for the
    // refusal.
    for (int i = 0; i < 5; ++i) p.countEvent();
    EXPECT_FALSE(p.showIfConditionsMet());  // one launch
    p.recordLaunch();
    online = false;
    EXPECT_FALSE(p.showIfConditionsMet());
    online = true;
    EXPECT_TRUE(p.showIfConditionsMet());
    EXPECT_TRUE(p.view().visible);
    EXPECT_FALSE(p.view().sendEnabled);
    EXPECT_EQ(platform::settings(rt).getInt(RatePopup::kLaunchesKey), 2);
}

TEST_F(RatePopupTest, SendNeedsAStarThenOpensTheStoreReportsAndNeverAsksAgain) {
    RatePopup& p = make();
    ready(p);
    ASSERT_TRUE(p.showIfConditionsMet());
    EXPECT_FALSE(p.send());
    const RatePopupView v = p.view();
    // Index 3 is the fourth star, hence the 4 below; the 5 added to each coordinate moves the tap
    // off the rectangle's corner.
    EXPECT_TRUE(p.tap({v.starRects[3].x + 5, v.starRects[3].y + 5}));
    EXPECT_EQ(p.view().stars, 4);
    EXPECT_TRUE(p.tap({v.send.x + 5, v.send.y + 5}));
    EXPECT_FALSE(p.visible());
    EXPECT_EQ(opened, std::vector<std::string>{"https://store.example/details?id=app"});
    EXPECT_EQ(reported, 1);

    RatePopup& later = restart();
    // Launches and events are now well past both thresholds, so only the remembered answer can
    // keep the popup hidden.
    for (int i = 0; i < 10; ++i) later.countEvent();
    EXPECT_FALSE(later.showIfConditionsMet());
}

TEST_F(RatePopupTest, LaterAsksAgainAfterMoreEventsButDeclineEndsIt) {
    RatePopup& p = make();
    ready(p);
    ASSERT_TRUE(p.showIfConditionsMet());
    p.tap({p.view().later.x + 5, p.view().later.y + 5});
    EXPECT_FALSE(p.visible());
    // Choosing later starts a new wait: the events already counted no longer suffice, and three
    // more are needed.
    EXPECT_FALSE(p.showIfConditionsMet());
    for (int i = 0; i < 3; ++i) p.countEvent();
    ASSERT_TRUE(p.showIfConditionsMet());
    p.decline();
    EXPECT_EQ(reported, 0);
    EXPECT_TRUE(opened.empty());
    RatePopup& again = restart();
    for (int i = 0; i < 10; ++i) again.countEvent();
    EXPECT_FALSE(again.showIfConditionsMet());
}

TEST_F(RatePopupTest, ALinkThatIsNotHttpsIsNeverOpened) {
    RatePopup& p = make("market://details?id=app");
    ready(p);
    ASSERT_TRUE(p.showIfConditionsMet());
    // Picks above the five stars are clamped, so 9 becomes 5.
    p.pickStars(9);
    EXPECT_EQ(p.view().stars, 5);
    // Sending still succeeds and reports the rating; only the opening is dropped, leaving a line
    // in the log.
    EXPECT_TRUE(p.send());
    EXPECT_TRUE(opened.empty());
    EXPECT_EQ(reported, 1);
    EXPECT_FALSE(rt.log().lines().empty());
}

}  // namespace
