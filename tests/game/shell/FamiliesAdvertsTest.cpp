// Adverts by the families' rules (the default audience) against the general audience's older
// rules: nothing of the advertising SDK before consent, child-directed and non-personalised
// requests, no interstitial on the first loading screen after a cold start, a remembered
// decline that the privacy panel can change, and no identifier kept or reported anywhere.
#include <regex>

#include "game/monetization/RewardedVideoScript.h"
#include "game/shell/LoadingScreen.h"
#include "game/shell/PrivacyPolicy.h"
#include "tests/game/shell/ShellFixture.h"

namespace shelltest {
namespace {

class FamiliesAdvertsTest : public ShellFixture {
  protected:
    void SetUp() override {
        ShellFixture::SetUp();
        testkit::useAudience(AdAudience::Families);
        sdk->autoCompleteInitialization = true;
        sdk->setDefaultOutcome(LoadOutcome::Fill);
    }
    int interstitialsShown() { return sdk->shownCount(AdKind::Interstitial); }
    void click(const char* name) { object(name).getComponent<Button>()->click(); }
    // Boots, and takes the menu's play button through the loading screen to the hall.
    void playToHall() {
        click("PlayBtn");
        step();
        seconds(7.4f);
    }
};

TEST_F(FamiliesAdvertsTest, BeforeConsentNothingIsAskedOfTheSdkAndTheGameStillPlays) {
    bootToMenu();
    seconds(2.0f);
    EXPECT_EQ(sdk->initializeCalls(), 0);
    EXPECT_TRUE(sdk->requests().empty());
    EXPECT_TRUE(sdk->shown().empty());
    EXPECT_FALSE(sdk->bannerOnScreen());

    // Declined: remembered, the panel gone, and the rewarded offer says "not available".
    click("DeclineBtn");
    EXPECT_EQ(stored(kPolicyKey), kPolicyDeclined);
    EXPECT_FALSE(object("ConsentPanel").activeSelf());
    playToHall();
    ASSERT_EQ(rt->activeSceneName(), "2.MainScene");
    RewardedVideoScript& offer = only<RewardedVideoScript>();
    offer.VideoAdButtonPressed();
    offer.YesPressed();
    EXPECT_TRUE(object("NotAvailable").activeSelf());
    EXPECT_EQ(sdk->initializeCalls(), 0);
    EXPECT_TRUE(sdk->requests().empty());
    EXPECT_TRUE(sdk->shown().empty());

    // The next run remembers the answer: no panel, still no adverts.
    step();
    MobAdsNetwork::resetShared();
    LoadingScreen::coldStart = true;
    LoadingScreen::_sceneIndex = 0;
    bootToMenu();
    step(70);
    EXPECT_FALSE(object("ConsentPanel").activeSelf());
    EXPECT_EQ(sdk->initializeCalls(), 0);
}

TEST_F(FamiliesAdvertsTest, EveryRequestIsChildDirectedAndNonPersonalisedAndGeneralSendsNone) {
    for (AdAudience audience : {AdAudience::Families, AdAudience::General}) {
        SCOPED_TRACE(audienceName(audience));
        TearDown();
        SetUp();
        testkit::useAudience(audience);
        bootToMenu();
        click("AcceptBtn");
        seconds(1.0f);
        ASSERT_GE(sdk->requests().size(), 5u);  // banner, three pools, rewarded
        const bool families = audience == AdAudience::Families;
        for (const auto& r : sdk->requests()) {
            EXPECT_EQ(r.request.childDirected, families) << r.unitId;
            EXPECT_EQ(r.request.nonPersonalized, families) << r.unitId;
        }
        EXPECT_TRUE(sdk->bannerOnScreen());
    }
}

TEST_F(FamiliesAdvertsTest, NoInterstitialOnTheFirstLoadingScreenOfAColdStart) {
    struct Case {
        AdAudience audience;
        int atLaunch;  // interstitials of the first passage
    };
    for (Case c : {Case{AdAudience::Families, 0}, Case{AdAudience::General, 1}}) {
        SCOPED_TRACE(audienceName(c.audience));
        TearDown();
        SetUp();
        testkit::useAudience(c.audience);
        platform::settings(*rt).setInt(kPolicyKey, kPolicyAccepted);  // accepted on an earlier day
        enter(kLoadingSceneName);
        seconds(4.2f);
        EXPECT_EQ(interstitialsShown(), c.atLaunch);
        sdk->closeShowing();
        seconds(3.2f);
        ASSERT_EQ(rt->activeSceneName(), kMainMenuSceneName);
        playToHall();  // later passages ask as before
        EXPECT_EQ(interstitialsShown(), c.atLaunch + 1);
    }
}

TEST_F(FamiliesAdvertsTest, ThePrivacyPanelBehindTheGateChangesTheChoiceEitherWay) {
    dev->requireAdultPass(true);
    bootToMenu();
    click("AcceptBtn");
    seconds(1.0f);
    ASSERT_TRUE(sdk->bannerOnScreen());

    click("PrivacyBtn");
    ASSERT_TRUE(testkit::solveParentalGate(*rt));
    ASSERT_TRUE(object("PolicyPanel").activeSelf());
    click("RefuseBtn");
    EXPECT_EQ(stored(kPolicyKey), kPolicyDeclined);
    EXPECT_FALSE(object("PolicyPanel").activeSelf());
    EXPECT_FALSE(sdk->bannerOnScreen());
    const std::size_t shownBefore = sdk->shown().size();
    MobAdsNetwork::instance->ShowInterstitialInGame();
    MobAdsNetwork::instance->ShowBanner();
    step(2);
    EXPECT_EQ(sdk->shown().size(), shownBefore);
    EXPECT_FALSE(sdk->bannerOnScreen());

    // Closing the panel is no answer with the families' rules.
    click("PrivacyBtn");
    ASSERT_TRUE(testkit::solveParentalGate(*rt));
    click("CloseBtn");
    EXPECT_EQ(stored(kPolicyKey), kPolicyDeclined);

    click("PrivacyBtn");
    ASSERT_TRUE(testkit::solveParentalGate(*rt));
    click("AllowBtn");
    EXPECT_EQ(stored(kPolicyKey), kPolicyAccepted);
    step(2);
    EXPECT_TRUE(sdk->bannerOnScreen());
}

TEST_F(FamiliesAdvertsTest, AfterARefusalInThePrivacyPanelTheLoadedRewardedAdvertDoesNotPlay) {
    dev->requireAdultPass(true);
    bootToMenu();
    click("AcceptBtn");
    seconds(1.0f);  // every advert loaded, the rewarded one too
    click("PrivacyBtn");
    ASSERT_TRUE(testkit::solveParentalGate(*rt));
    click("RefuseBtn");
    const std::size_t requests = sdk->requests().size();

    playToHall();
    ASSERT_EQ(rt->activeSceneName(), "2.MainScene");
    RewardedVideoScript& offer = only<RewardedVideoScript>();
    offer.VideoAdButtonPressed();
    offer.YesPressed();
    step(3);
    EXPECT_TRUE(object("NotAvailable").activeSelf());
    EXPECT_EQ(sdk->shownCount(AdKind::Rewarded), 0);
    EXPECT_EQ(sdk->covering(), nullptr);
    EXPECT_EQ(interstitialsShown(), 0);
    EXPECT_EQ(sdk->requests().size(), requests);
}

TEST_F(FamiliesAdvertsTest, ThePrivacyPanelStoresTheAnswerGivenAndOnlyGeneralTakesCloseAsYes) {
    struct Case {
        AdAudience audience;
        const char* button;
        int32_t stored;
    };
    const Case cases[] = {
        {AdAudience::General, "RefuseBtn", kPolicyDeclined},
        {AdAudience::General, "CloseBtn", kPolicyAccepted},
        {AdAudience::General, "AllowBtn", kPolicyAccepted},
        {AdAudience::Families, "RefuseBtn", kPolicyDeclined},
        {AdAudience::Families, "CloseBtn", kPolicyDeclined},
        {AdAudience::Families, "AllowBtn", kPolicyAccepted},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(audienceName(c.audience)) + " " + c.button);
        TearDown();
        SetUp();
        testkit::useAudience(c.audience);
        dev->requireAdultPass(true);
        bootToMenu();
        click("DeclineBtn");  // "no adverts" on the first run
        click("PrivacyBtn");
        ASSERT_TRUE(testkit::solveParentalGate(*rt));
        click(c.button);
        EXPECT_EQ(stored(kPolicyKey), c.stored);
        EXPECT_FALSE(object("PolicyPanel").activeSelf());
        // General starts the SDK with the game whatever the answer; families only on a yes.
        const bool started = c.audience == AdAudience::General || c.stored == kPolicyAccepted;
        EXPECT_EQ(sdk->initializeCalls() > 0, started);
    }
}

TEST_F(FamiliesAdvertsTest, NoAdvertisingOrDeviceIdentifierIsKeptOrReported) {
    bootToMenu();
    click("AcceptBtn");
    playToHall();
    seconds(3.0f);
    only<RewardedVideoScript>().VideoAdButtonPressed();
    only<RewardedVideoScript>().YesPressed();
    step(10);
    // What the game keeps: the documented keys (docs/data-safety.md), plus bought items' names.
    const std::regex known(
        "PolicyOff|ConsentSet|Coins|GiveRate|RatePopup\\.(Launches|Events|Done)|"
        "Gate\\.(Misses|Pauses|PauseEnd|LastAnswer)|[A-Za-z0-9 ]+");
    const std::regex identifier("(?:^|[^a-z])(ad.?id|idfa|gaid|device|android.?id|uuid|imei|"
                                "serial|mac|advertising|user.?id|install.?id)",
                                std::regex::icase);
    for (const auto& [key, value] : platform::settings(*rt).all()) {
        EXPECT_TRUE(std::regex_match(key, known)) << key;
        EXPECT_FALSE(std::regex_search(key, identifier)) << key;
    }
    ASSERT_FALSE(analytics->events.empty());
    for (const auto& e : analytics->events) {
        EXPECT_FALSE(std::regex_search(e.name, identifier)) << e.name;
        for (const auto& [k, v] : e.params) {
            EXPECT_FALSE(std::regex_search(k, identifier)) << k;
            EXPECT_FALSE(std::regex_search(v.dump(), identifier)) << v.dump();
        }
    }
}

}  // namespace
}  // namespace shelltest
