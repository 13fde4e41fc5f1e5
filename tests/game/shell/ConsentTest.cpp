// The consent panel on a first run and on later runs, and the menu's privacy panel.
#include "tests/game/shell/ShellFixture.h"

namespace shelltest {
namespace {

class ConsentTest : public ShellFixture {
  protected:
    SceneObject& panel() { return object("ConsentPanel"); }
    bool contentShown() {
        for (const auto& c : panel().children())
            if (!c->activeSelf()) return false;
        return panel().activeSelf();
    }
};

TEST_F(ConsentTest, FirstRunPanelWaitsForTheAcceptButton) {
    bootToMenu();
    const int calls = sdk->initializeCalls();  // the manager's and the menu's own
    seconds(3.0f);
    EXPECT_TRUE(contentShown());
    EXPECT_EQ(sdk->initializeCalls(), calls);  // the panel starts nothing by itself

    object("AcceptBtn").getComponent<Button>()->click();
    EXPECT_EQ(stored("PolicyOff"), 100);
    EXPECT_EQ(stored("ConsentSet"), 1);
    EXPECT_FALSE(AdsConsent::isFirstTime);
    EXPECT_EQ(sdk->initializeCalls(), calls + 1);
    EXPECT_FALSE(panel().activeSelf());
}

TEST_F(ConsentTest, LaterRunHidesThePanelAndStartsAdvertsOnceThenShowsTheBanner) {
    platform::settings(*rt).setInt("PolicyOff", 100);
    enter(kLoadingSceneName);
    seconds(7.2f);
    ASSERT_EQ(rt->activeSceneName(), kMainMenuSceneName);
    // The frame that built the menu already hid the content; the panel goes a second later.
    for (const auto& c : panel().children()) EXPECT_FALSE(c->activeSelf()) << c->name();
    EXPECT_TRUE(panel().activeSelf());
    EXPECT_FALSE(AdsConsent::isFirstTime);
    const int calls = sdk->initializeCalls();
    seconds(1.05f);
    EXPECT_FALSE(panel().activeSelf());

    // Entering the menu again in the same run: the banner instead of another start.
    MobAdsNetwork::instance->statusOfBanner = BannerStatus::Hide;
    rt->findFirst<LoadScene>()->LoadNewScene(kMainMenuSceneName);
    step(2);
    EXPECT_EQ(MobAdsNetwork::instance->statusOfBanner, BannerStatus::Show);
    EXPECT_EQ(sdk->initializeCalls(), calls + 1);  // the menu's own, not the panel's
}

TEST_F(ConsentTest, OnlyOneHundredCountsAsAccepted) {
    for (int32_t value : {1, 99, 101, -100}) {
        SCOPED_TRACE(value);
        platform::settings(*rt).setInt("PolicyOff", value);
        AdsConsent::isFirstTime = true;
        enter(kMainMenuSceneName);
        seconds(1.5f);
        EXPECT_TRUE(contentShown());
        EXPECT_TRUE(AdsConsent::isFirstTime);
    }
}

TEST_F(ConsentTest, ClosingThePrivacyPanelAccepts) {
    bootToMenu();
    object("PrivacyBtn").getComponent<Button>()->click();
    EXPECT_FALSE(object("PolicyPanel").activeSelf());  // the parental gate asks first
    ASSERT_TRUE(testkit::solveParentalGate(*rt));
    EXPECT_TRUE(object("PolicyPanel").activeSelf());
    EXPECT_TRUE(MainMenu::isPanelActive);
    EXPECT_TRUE(playing("Click"));
    object("CloseBtn").getComponent<Button>()->click();
    EXPECT_FALSE(object("PolicyPanel").activeSelf());
    EXPECT_FALSE(MainMenu::isPanelActive);
    EXPECT_EQ(stored("PolicyOff"), 100);
    EXPECT_TRUE(contentShown());  // the consent panel itself is answered only by its button
}

}  // namespace
}  // namespace shelltest
