// The local advert network: delayed, seeded fills; house adverts on screen; taps; pausing.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>

#include "platform/ads/local/LocalAdsSdk.h"
#include "platform/core/Runtime.h"
#include "platform/input/Input.h"

using namespace platform;

namespace {

// Counts the events an advert raises. The handlers capture this object's address, so it must
// neither move nor die while events can still arrive.
struct Watch {
    int loaded = 0, failed = 0, opened = 0, closed = 0, rewards = 0;
    void attach(InterstitialAd& ad) {
        ad.events.loaded = [this] { ++loaded; };
        ad.events.failedToLoad = [this](const AdError&) { ++failed; };
        ad.events.opening = [this] { ++opened; };
        ad.events.closed = [this] { ++closed; };
    }
    void attach(RewardedAd& ad) {
        ad.events.loaded = [this] { ++loaded; };
        ad.events.failedToLoad = [this](const AdError&) { ++failed; };
        ad.events.opening = [this] { ++opened; };
        ad.events.earnedReward = [this](const AdReward&) { ++rewards; };
        ad.events.closed = [this] { ++closed; };
    }
};

// Loads n interstitials on a fresh runtime and network, and tells for each, in creation order,
// whether it filled. The new runtime on each call leaves the seed and the rate as the only inputs
// that differ.
std::vector<bool> fills(uint64_t seed, float rate, int n) {
    Runtime rt;
    LocalAdsConfig c;
    c.seed = seed;
    c.fillRate = rate;
    auto* sdk = rt.addSubsystem(std::make_unique<LocalAdsSdk>(c));
    std::vector<std::unique_ptr<InterstitialAd>> ads;
    // Sized before the loop because attach stores the address of each element; growing the vector
    // later would leave the handlers pointing at freed memory.
    std::vector<Watch> w(static_cast<std::size_t>(n));
    for (int i = 0; i < n; ++i) {
        ads.push_back(sdk->createInterstitial("unit"));
        w[std::size_t(i)].attach(*ads.back());
        ads.back()->loadAd({});
    }
    // The extra 0.1 s leaves frames for the events, which arrive a frame after the load resolves.
    rt.runSeconds(c.fillDelay + 0.1f);
    std::vector<bool> out;
    for (const auto& x : w) {
        // Each load must resolve exactly once, as a fill or a failure, not both and not neither.
        EXPECT_EQ(x.loaded + x.failed, 1);
        out.push_back(x.loaded == 1);
    }
    return out;
}

TEST(LocalAdsSdkTest, LoadsResolveAfterTheDelayAtTheFillRateRepeatablyBySeed) {
    EXPECT_EQ(fills(7, 0.5f, 40), fills(7, 0.5f, 40));
    const auto half = fills(7, 0.5f, 40);
    const auto filled = std::count(half.begin(), half.end(), true);
    // Half of 40 is 20, with a standard deviation near 3.2 for independent draws, so 9 to 31 is a
    // loose band; the fixed seed keeps the count the same from run to run.
    EXPECT_GT(filled, 8);
    EXPECT_LT(filled, 32);
    // At the ends of the range chance plays no part: rate 0 fills none and rate 1 fills all,
    // whatever the seed.
    EXPECT_EQ(fills(3, 0.0f, 5), std::vector<bool>(5, false));
    EXPECT_EQ(fills(3, 1.0f, 5), std::vector<bool>(5, true));

    Runtime rt;
    LocalAdsConfig always;
    always.fillRate = 1.0f;
    auto* sdk = rt.addSubsystem(std::make_unique<LocalAdsSdk>(always));
    auto ad = sdk->createInterstitial("unit");
    Watch w;
    w.attach(*ad);
    ad->loadAd({});
    rt.time().setTimeScale(0.0f);  // real time drives the network
    rt.runSeconds(0.9f);
    EXPECT_FALSE(ad->isLoaded());
    // Steps one frame at a time and stops on the very frame the advert loads; one frame more would
    // deliver the event and spoil the zero check below.
    for (int i = 0; i < 12 && !ad->isLoaded(); ++i) rt.runFrames(1);
    ASSERT_TRUE(ad->isLoaded());
    EXPECT_EQ(w.loaded, 0);  // the event waits for the next frame's delivery
    rt.runFrames(1);
    EXPECT_EQ(w.loaded, 1);
}

TEST(LocalAdsSdkTest, OfflineLoadsFail) {
    Runtime rt;
    LocalAdsConfig c;
    c.online = [] { return false; };
    auto* sdk = rt.addSubsystem(std::make_unique<LocalAdsSdk>(c));
    auto ad = sdk->createRewarded("unit");
    Watch w;
    w.attach(*ad);
    ad->loadAd({});
    // Two frames are far less than the fill delay, so this also shows that an offline load fails
    // without waiting it out.
    rt.runFrames(2);
    EXPECT_EQ(w.failed, 1);
}

// A network where each load fills, so the tests can wait 1.1 s and show, and where a full-screen
// card stops game time.
class LocalShowTest : public ::testing::Test {
  protected:
    void SetUp() override {
        LocalAdsConfig c;
        c.fillRate = 1.0f;
        sdk = rt.addSubsystem(std::make_unique<LocalAdsSdk>(c));
        sdk->setPauseWhileCovered(true);
    }
    Runtime rt;
    // Owned by rt, and valid as long as it is.
    LocalAdsSdk* sdk = nullptr;
    // A point inside the close button, 80 units in from the right and top edges of a 1500 x 1000
    // screen.
    const glm::vec2 closePoint{1420.0f, 80.0f};
};

TEST_F(LocalShowTest, RewardComesOnlyAfterTheCountdownAndClosingEarlyGrantsNothing) {
    // Both passes share one runtime, so the second also shows that the first left no card up and
    // no pause behind.
    for (bool waitForReward : {false, true}) {
        SCOPED_TRACE(waitForReward);
        auto ad = sdk->createRewarded("r");
        Watch w;
        w.attach(*ad);
        ad->loadAd({});
        rt.runSeconds(1.1f);
        ad->show();
        rt.runFrames(1);
        EXPECT_EQ(w.opened, 1);
        HouseAdView v = sdk->houseAdView();
        EXPECT_TRUE(v.fullScreen);
        EXPECT_EQ(v.fullScreenKind, AdKind::Rewarded);
        EXPECT_GT(v.countdown, 4.0f);
        EXPECT_EQ(rt.time().timeScale(), 0.0f);  // the game is paused under the card

        // The countdown starts above 4 s, so 2.0 s leaves it running and 5.1 s outlasts it. It
        // must run on real time, as the time scale is 0 here.
        rt.runSeconds(waitForReward ? 5.1f : 2.0f);
        EXPECT_TRUE(sdk->tap({700.0f, 500.0f}));  // taken, but not the close button
        EXPECT_TRUE(sdk->houseAdView().fullScreen);
        EXPECT_TRUE(sdk->tap(closePoint));
        // The reward and closed events are delivered by later frames, not inside tap.
        rt.runFrames(2);
        EXPECT_EQ(w.rewards, waitForReward ? 1 : 0);
        EXPECT_EQ(w.closed, 1);
        EXPECT_FALSE(sdk->houseAdView().fullScreen);
        EXPECT_FALSE(ad->isLoaded());
        EXPECT_EQ(rt.time().timeScale(), 1.0f);
    }
}

TEST_F(LocalShowTest, BannerStripAndOneShowingPerLoad) {
    auto banner = sdk->createBanner("b", AdSize::SmartBanner, AdPosition::Top);
    banner->loadAd({});
    auto ad = sdk->createInterstitial("i");
    Watch w;
    w.attach(*ad);
    ad->loadAd({});
    rt.runSeconds(1.1f);
    EXPECT_TRUE(sdk->houseAdView().banner);
    EXPECT_TRUE(sdk->tap({750.0f, 40.0f}));
    // A tap outside the strip is not taken, so a banner leaves the rest of the screen to the game.
    EXPECT_FALSE(sdk->tap({750.0f, 500.0f}));
    banner->hide();
    EXPECT_FALSE(sdk->houseAdView().banner);

    ad->show();
    // The second call finds the only load already used; opened stays at 1 below.
    ad->show();
    EXPECT_TRUE(sdk->close());
    rt.runFrames(2);
    ad->show();  // used: nothing
    rt.runFrames(2);
    EXPECT_EQ(w.opened, 1);
    EXPECT_EQ(w.closed, 1);
    // One showing is recorded: the repeated calls to show add none, and neither does the banner.
    EXPECT_EQ(sdk->shown().size(), 1u);

    // An advert dropped by its owner raises nothing more, and nothing dangles.
    ad->loadAd({});
    // Dropped while its second load is still pending. The count stays at 1, from the first load,
    // once the delay has passed.
    ad.reset();
    rt.runSeconds(1.1f);
    EXPECT_EQ(w.loaded, 1);
}


// The way out of every card: the close button shows from the first frame (the rewarded
// countdown too) and is at least 110 units square; the back key closes the card before the
// game sees it, and reaches the game again once no card is up.
TEST_F(LocalShowTest, BackKeyAndTheCloseButtonCloseEveryCardATapOnItsBodyDoesNothing) {
    Input* input = rt.addSubsystem(std::make_unique<Input>());
    // close() returns true when it took a card down, which makes the input layer swallow the key;
    // otherwise the game gets it.
    input->setBackTaker([this] { return sdk->close(); });
    auto inter = sdk->createInterstitial("i");
    auto rewarded = sdk->createRewarded("r");
    Watch wi, wr;
    wi.attach(*inter);
    wr.attach(*rewarded);
    inter->loadAd({true, true});
    rewarded->loadAd({true, true});
    rt.runSeconds(1.1f);
    // Wrapped in std::function because a braced list needs one element type, and each lambda has
    // its own.
    for (auto show : {std::function<void()>([&] { inter->show(); }),
                      std::function<void()>([&] { rewarded->show(); })}) {
        show();
        rt.runFrames(1);
        const HouseAdView v = sdk->houseAdView();
        ASSERT_TRUE(v.fullScreen);
        EXPECT_GE(v.closeButton.w, 110.0f);
        EXPECT_GE(v.closeButton.h, 110.0f);
        EXPECT_TRUE(sdk->tap({750.0f, 500.0f}));  // the body: taken, nothing happens
        EXPECT_TRUE(sdk->houseAdView().fullScreen);
        input->injectBack();
        rt.runFrames(1);
        // The card took this press, so the game must not see it as well.
        EXPECT_FALSE(input->backPressed());
        EXPECT_FALSE(sdk->houseAdView().fullScreen);
    }
    // The last card closed only a frame ago; these frames let its closed event arrive.
    rt.runFrames(2);
    EXPECT_EQ(wi.closed, 1);
    EXPECT_EQ(wr.closed, 1);
    EXPECT_EQ(wr.rewards, 0);  // closed during the countdown: nothing earned
    input->injectBack();
    rt.runFrames(1);
    EXPECT_TRUE(input->backPressed());
    // The ledger keeps each load's flags.
    for (const auto& r : sdk->requests())
        EXPECT_TRUE(r.request.childDirected && r.request.nonPersonalized);
}

}  // namespace
