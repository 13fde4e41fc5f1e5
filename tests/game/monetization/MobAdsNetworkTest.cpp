// The advert manager against the scripted advertising SDK.
#include <gtest/gtest.h>

#include <set>

#include "tests/helpers/TestRuntime.h"
#include "game/monetization/MobAdsNetwork.h"
#include "game/monetization/MonetizationKinds.h"
#include "game/shell/AdsConsent.h"
#include "platform/ads/scripted/ScriptedAdsSdk.h"
#include "platform/core/Runtime.h"
#include "platform/settings/SettingsStore.h"

using namespace platform;
using namespace game;

namespace {

// Keys in managerFields replace the defaults below whole, so a test that passes InterstitialIdsP1
// swaps the entire list. The default ids carry meaning for the checks: the second character of an
// interstitial id is its pool number, and the first two characters tell the advert groups apart.
Json bootScene(const Json& managerFields = Json::object()) {
    Json c = {{"kind", "MobAdsNetwork"},
              {"PackageName", "com.test.app"},
              {"BannerID", "banner"},
              {"RewardedVideoId", "rewarded"},
              {"InterstitialIdsP1", {"p1a", "p1b", "p1c"}},
              {"InterstitialIdsP2", {"p2a", "p2b"}},
              {"InterstitialIdsP3", {"p3a"}}};
    c.update(managerFields);
    return {{"objects", {{{"name", "Ads"}, {"components", {c}}}}}};
}

// The manager keeps its instance, banner and hooks in static members, so they outlive a runtime
// and must be cleared around each test. Loop tests also call TearDown and SetUp by hand to start
// afresh within one test body, so both must stay repeatable.
class MobAdsNetworkTest : public ::testing::Test {
  protected:
    void SetUp() override {
        MobAdsNetwork::resetShared();
        testkit::useAudience(AdAudience::General);
        // The lambda reads net through this at each call, so a test can go offline or online
        // midway by assigning net, without installing the hook again.
        MobAdsNetwork::reachability = [this] { return net; };
        MobAdsNetwork::openUrl = [this](const std::string& url) { opened.push_back(url); };
        // The SDK and the component kinds must be in the runtime before boot loads a scene: the
        // scene names the manager by kind, and the manager calls the SDK when it starts.
        sdk = rt->addSubsystem(std::make_unique<ScriptedAdsSdk>());
        registerMonetizationKinds(rt->registry());
    }
    void TearDown() override {
        MobAdsNetwork::resetShared();
        // The hooks from SetUp capture this fixture, and googletest builds a new fixture object
        // for each test, so they are replaced here before they could point to a destroyed one.
        MobAdsNetwork::reachability = [] { return NetworkReachability::ViaLocalAreaNetwork; };
        MobAdsNetwork::openUrl = {};
    }
    // On return the manager has started but the SDK's initialisation is still unanswered. Set net
    // before calling this if the manager is to find itself offline at its start.
    MobAdsNetwork& boot(const Json& fields = Json::object()) {
        EXPECT_TRUE(rt->loadSceneFromJson("Boot", bootScene(fields), LoadMode::Single));
        rt->frame(1.0f / 60.0f);  // the manager starts
        return *MobAdsNetwork::instance;
    }
    // Starts the manager and completes the SDK's initialisation.
    MobAdsNetwork& bootInitialised(const Json& fields = Json::object()) {
        MobAdsNetwork& m = boot(fields);
        sdk->completeInitializations();
        step();
        return m;
    }
    void step(int frames = 1) { rt->runFrames(frames); }
    std::vector<std::string> interstitials() const {
        return sdk->requestedUnits(AdKind::Interstitial);
    }
    // Keeps the order of the requests and drops the other pools: for '1', the list p1a, p2a, p3a,
    // p1b becomes p1a, p1b. It reads the pool from the id, so ids passed by a test must keep the
    // p-digit-letter form.
    std::vector<std::string> poolRequests(char pool) const {
        std::vector<std::string> out;
        for (const auto& u : interstitials())
            if (u[1] == pool) out.push_back(u);
        return out;
    }

    // Held by pointer so that a loop test can destroy the whole runtime and build another for its
    // next case.
    std::unique_ptr<Runtime> rt = std::make_unique<Runtime>();
    // Owned by rt, so this pointer dangles after rt.reset() until SetUp adds a new SDK.
    ScriptedAdsSdk* sdk = nullptr;
    NetworkReachability net = NetworkReachability::ViaLocalAreaNetwork;
    std::vector<std::string> opened;
};

TEST_F(MobAdsNetworkTest, StartInitialisesOnceAndLoadsEveryEnabledAdvert) {
    MobAdsNetwork& m = boot();
    EXPECT_TRUE(rt->log().contains("Package Name IS :com.test.app"));
    EXPECT_EQ(m.interstitialCounterP1, 0);
    EXPECT_EQ(m.adCounter, 1);
    EXPECT_EQ(sdk->initializeCalls(), 1);
    EXPECT_TRUE(sdk->pauseWhileCovered());
    EXPECT_EQ(sdk->requests().size(), 0u);

    // Calls before the completion each start another initialisation, and each completion
    // runs the completion step again (the banner is replaced, not doubled).
    m.InitializeAds();
    EXPECT_EQ(sdk->initializeCalls(), 2);
    sdk->completeInitializations();
    step();
    EXPECT_TRUE(m.initialized);
    EXPECT_EQ(sdk->requestCount(AdKind::Banner), 2);
    // Two completions give two rounds over the pools in the order 1, 2, 3. No load has failed, so
    // both rounds ask for the first id of each pool.
    EXPECT_EQ(interstitials(),
              (std::vector<std::string>{"p1a", "p2a", "p3a", "p1a", "p2a", "p3a"}));
    EXPECT_EQ(sdk->requestCount(AdKind::Rewarded), 2);
    // The SDK's slots still list destroyed adverts, so they are filtered out by state: two banners
    // were requested, and one of them must be gone.
    int liveBanners = 0;
    for (const auto& s : sdk->slots())
        if (s->kind == AdKind::Banner && s->state != AdState::Destroyed) ++liveBanners;
    EXPECT_EQ(liveBanners, 1);

    // Once initialised, initialising again changes nothing.
    const auto before = sdk->requests().size();
    m.InitializeAds();
    step(3);
    EXPECT_EQ(sdk->initializeCalls(), 2);
    EXPECT_EQ(sdk->requests().size(), before);
}

TEST_F(MobAdsNetworkTest, DisabledAdvertsAreNotLoadedAndAnEmptyPoolIsOff) {
    bootInitialised({{"bannerUsed", false},
                     {"intersitial2Used", false},
                     {"rewardedAdUsed", false},
                     {"InterstitialIdsP3", Json::array()}});
    EXPECT_EQ(sdk->requestCount(AdKind::Banner), 0);
    EXPECT_EQ(sdk->requestCount(AdKind::Rewarded), 0);
    EXPECT_EQ(interstitials(), std::vector<std::string>{"p1a"});
    // Points the rotation at the pool whose id list is empty. The call must request nothing and
    // still move the counter on, from 3 round to 1, or the rotation would stick at this pool.
    MobAdsNetwork::instance->adCounter = 3;
    MobAdsNetwork::instance->ShowInterstitialInGame();  // pool 3 has no id: nothing, no fault
    step();
    EXPECT_EQ(interstitials(), std::vector<std::string>{"p1a"});
    EXPECT_EQ(MobAdsNetwork::instance->adCounter, 1);
}

TEST_F(MobAdsNetworkTest, BannerWishBeforeInitialisationIsAppliedWhenItLoads) {
    MobAdsNetwork& m = boot();
    // Two opposite wishes in a row show that the last one wins. Neither may cause a request,
    // because the SDK is not initialised yet.
    m.HideBanner();
    m.ShowBanner();
    EXPECT_EQ(m.statusOfBanner, BannerStatus::Show);
    EXPECT_EQ(sdk->requestCount(AdKind::Banner), 0);
    EXPECT_FALSE(MobAdsNetwork::isBannerCreated);

    sdk->completeInitializations();
    step();
    EXPECT_EQ(sdk->requestCount(AdKind::Banner), 1);
    EXPECT_TRUE(MobAdsNetwork::isBannerCreated);  // counted as on screen while it loads
    sdk->fill("banner");
    step();
    EXPECT_TRUE(rt->log().contains("HandleAdLoaded event received"));
    EXPECT_TRUE(sdk->bannerOnScreen());
    EXPECT_TRUE(MobAdsNetwork::isBannerCreated);
}

TEST_F(MobAdsNetworkTest, BannerHiddenWhileLoadingIsHiddenWhenItLoadsAndShownAgainOnRequest) {
    MobAdsNetwork& m = bootInitialised();
    m.HideBanner();
    EXPECT_FALSE(MobAdsNetwork::isBannerCreated);
    sdk->fill("banner");
    step();
    EXPECT_FALSE(sdk->bannerOnScreen());
    EXPECT_FALSE(MobAdsNetwork::isBannerCreated);

    m.ShowBanner();
    EXPECT_TRUE(sdk->bannerOnScreen());
    m.ShowBanner();  // already up: nothing more
    m.HideBanner();
    EXPECT_FALSE(sdk->bannerOnScreen());
    // Hiding and showing work on the one banner that was loaded; a second request here would mean
    // that it had been thrown away and loaded anew.
    EXPECT_EQ(sdk->requestCount(AdKind::Banner), 1);
}

TEST_F(MobAdsNetworkTest, FailedBannerIsNeverRequestedAgain) {
    MobAdsNetwork& m = bootInitialised();
    sdk->fail("banner", "No fill");
    step();
    EXPECT_TRUE(rt->log().contains("HandleFailedToReceiveAd event received with message: No fill"));
    // The network is up throughout, so the missing second request comes from the failure itself
    // and not from being offline.
    m.HideBanner();
    m.ShowBanner();
    step();
    EXPECT_EQ(sdk->requestCount(AdKind::Banner), 1);
    EXPECT_FALSE(sdk->bannerOnScreen());
}

TEST_F(MobAdsNetworkTest, InGameInterstitialsRotateOverThePoolsReadyOrNot) {
    MobAdsNetwork& m = bootInitialised();
    // Nothing ready: each call reloads its pool instead.
    for (int i = 0; i < 4; ++i) m.ShowInterstitialInGame();
    // The first three requests come from initialisation. The four calls then find adCounter at 1,
    // 2, 3 and 1 and reload p1a, p2a, p3a and p1a, which leaves the counter at 2. No frame runs
    // between them, so the reload is requested within the call itself.
    EXPECT_EQ(interstitials(),
              (std::vector<std::string>{"p1a", "p2a", "p3a", "p1a", "p2a", "p3a", "p1a"}));
    EXPECT_EQ(m.adCounter, 2);

    // Everything ready: the rotation goes on from pool 2.
    while (sdk->fill()) {
    }
    step();
    // Starting from counter 2, four calls use pools 2, 3, 1 and 2. The fourth needs pool 2 again,
    // so each round closes the advert and fills the reload; otherwise that last call would find
    // nothing ready and show nothing.
    for (int i = 0; i < 4; ++i) {
        m.ShowInterstitialInGame();
        step();
        sdk->closeShowing();
        step();
        sdk->fill();  // the closed pool's reload
        step();
    }
    std::vector<std::string> shown;
    for (const auto& e : sdk->shown()) shown.push_back(e.unitId);
    EXPECT_EQ(shown, (std::vector<std::string>{"p2a", "p3a", "p1a", "p2a"}));  // rotation went on
    EXPECT_TRUE(rt->log().contains("HandleInterstitialOpened event received 2"));
    EXPECT_TRUE(rt->log().contains("HandleInterstitialClosed event received 3"));
}

TEST_F(MobAdsNetworkTest, FailingIdsAreRequestedInTurnWhileOnline) {
    struct Case {
        Json ids;
        std::vector<std::string> expected;
    };
    // Each expected list has seven entries: one request from initialisation and one for each of
    // the six frames stepped below. With three ids the index runs 0, 1, 2, 0, 1, 2, 0; with a
    // single id the same one is asked for again and again.
    const Case cases[] = {
        {{"p1a", "p1b", "p1c"}, {"p1a", "p1b", "p1c", "p1a", "p1b", "p1c", "p1a"}},
        {{"p1a", "p1b"}, {"p1a", "p1b", "p1a", "p1b", "p1a", "p1b", "p1a"}},
        {{"p1a"}, {"p1a", "p1a", "p1a", "p1a", "p1a", "p1a", "p1a"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.ids.dump());
        TearDown();
        // The old runtime is destroyed before the next is built. The assignment alone would
        // construct the new one first, and two would be alive at once.
        rt.reset();
        rt = std::make_unique<Runtime>();
        SetUp();
        // Set after SetUp, which creates the SDK, and before the boot, so that the very first
        // request already fails.
        sdk->setDefaultOutcome(LoadOutcome::Fail);
        bootInitialised({{"InterstitialIdsP1", c.ids},
                         {"bannerUsed", false},
                         {"intersitial2Used", false},
                         {"intersitial3Used", false},
                         {"rewardedAdUsed", false}});
        step(6);  // one failure and reload per frame
        EXPECT_EQ(poolRequests('1'), c.expected);
        EXPECT_TRUE(rt->log().contains(
            "HandleInterstitialFailedToLoad event received with message 1: No fill"));
    }
}

TEST_F(MobAdsNetworkTest, AfterASuccessTheNextLoadStartsAtTheFirstIdAndOfflineFailuresWait) {
    // The scripts answer the first request for each id: p1a fails, which moves the pool on to p1b,
    // and p1b fills. The later request for p1a has no scripted answer and stays pending until the
    // test fails it by hand.
    sdk->script("p1a", {LoadOutcome::Fail});
    sdk->script("p1b", {LoadOutcome::Fill});
    MobAdsNetwork& m = bootInitialised({{"intersitial2Used", false}, {"intersitial3Used", false}});
    step(2);
    EXPECT_EQ(poolRequests('1'), (std::vector<std::string>{"p1a", "p1b"}));
    EXPECT_EQ(m.interstitialCounterP1, 0);  // reset by the successful load
    m.ShowInterstitial1();
    step();
    sdk->closeShowing();
    step();
    EXPECT_EQ(poolRequests('1'), (std::vector<std::string>{"p1a", "p1b", "p1a"}));

    // Offline, a failure leaves the pool idle until the next show request.
    net = NetworkReachability::NotReachable;
    // The network is already down when the manager learns of this failure, so no reload follows.
    // The pool still moves on to its second id, which is why the request made once the network is
    // back is for p1b and not p1a.
    sdk->fail("p1a");
    step(3);
    EXPECT_EQ(poolRequests('1').size(), 3u);
    m.ShowInterstitial1();
    EXPECT_EQ(poolRequests('1').size(), 3u);  // offline: no reload either
    net = NetworkReachability::ViaCarrierDataNetwork;
    m.ShowInterstitial1();
    EXPECT_EQ(poolRequests('1'), (std::vector<std::string>{"p1a", "p1b", "p1a", "p1b"}));
}

// Counts how often each action runs. The actions hold a pointer to this object, and the manager
// can keep them after the call, so the object must stay in place for as long as the manager may
// run them.
struct Outcomes {
    int success = 0, fail = 0;
    std::function<void()> onSuccess() {
        return [this] { ++success; };
    }
    std::function<void()> onFail() {
        return [this] { ++fail; };
    }
};

TEST_F(MobAdsNetworkTest, RewardedOfflineFailsAtOnceAndLoadsNothing) {
    // The load fails while the network is still up, so the rewarded advert is already missing when
    // the test goes offline. The one request counted below is the one from initialisation.
    sdk->script("rewarded", {LoadOutcome::Fail});
    MobAdsNetwork& m = bootInitialised();
    step();
    net = NetworkReachability::NotReachable;
    Outcomes o;
    m.ShowRewardedAd(o.onSuccess(), o.onFail());
    // Checked without running a frame: the Fail action must run inside ShowRewardedAd, not with a
    // later event.
    EXPECT_EQ(o.fail, 1);
    EXPECT_EQ(o.success, 0);
    EXPECT_EQ(sdk->requestCount(AdKind::Rewarded), 1);
    EXPECT_TRUE(rt->log().contains("Rewarded ad is not ready yet"));
}

TEST_F(MobAdsNetworkTest, RewardedAfterFailedLoadThenShownThenRewardedAndClosed) {
    sdk->script("rewarded", {LoadOutcome::Fail});
    MobAdsNetwork& m = bootInitialised();
    step();
    Outcomes o;
    m.ShowRewardedAd(o.onSuccess(), o.onFail());
    EXPECT_EQ(o.fail, 1);
    EXPECT_EQ(sdk->requestCount(AdKind::Rewarded), 2);  // a new load when online

    sdk->fill("rewarded");
    step();
    EXPECT_TRUE(rt->log().contains("RewardedAdLoaded event received"));
    m.ShowRewardedAd(o.onSuccess(), o.onFail());
    step();
    EXPECT_EQ(sdk->shownCount(AdKind::Rewarded), 1);
    EXPECT_TRUE(rt->log().contains("RewardedAdOpening event received"));
    // The reward and the closing are delivered in separate frames, reward first. The Success
    // action belongs to the reward, as the later showing that is closed without one demonstrates.
    sdk->earnReward();
    step();
    sdk->closeShowing();
    step();
    EXPECT_EQ(o.success, 1);
    EXPECT_EQ(o.fail, 1);
    EXPECT_TRUE(rt->log().contains("RewardedAdClosed event received"));
    EXPECT_EQ(sdk->requestCount(AdKind::Rewarded), 3);  // loaded again after closing

    // Closed before the reward: neither action. A failed showing: Fail and a new load.
    sdk->fill("rewarded");
    step();
    m.ShowRewardedAd(o.onSuccess(), o.onFail());
    step();
    sdk->closeShowing();
    step();
    EXPECT_EQ(o.success, 1);
    EXPECT_EQ(o.fail, 1);
    sdk->fill("rewarded");
    step();
    sdk->failNextShow("Internal error");
    m.ShowRewardedAd(o.onSuccess(), o.onFail());
    step();
    EXPECT_EQ(o.fail, 2);
    EXPECT_TRUE(
        rt->log().contains("RewardedAdFailedToShow event received with message: Internal error"));
    // The five requests are: one at initialisation, one after the first failed offer, one after
    // each of the two closings, and one after the failed showing.
    EXPECT_EQ(sdk->requestCount(AdKind::Rewarded), 5);
}

TEST_F(MobAdsNetworkTest, RewardedWithoutActionsStillPaysTheLastRequestsSuccess) {
    MobAdsNetwork& m = bootInitialised();
    Outcomes o;
    m.ShowRewardedAd(o.onSuccess(), o.onFail());  // not loaded yet: Fail
    sdk->fill("rewarded");
    step();
    // A call without actions leaves those of the previous request in place, so the reward earned
    // here runs the Success action handed over before the advert had loaded.
    m.ShowRewardedAd();
    step();
    sdk->earnReward();
    step();
    EXPECT_EQ(o.success, 1);
}

TEST_F(MobAdsNetworkTest, SecondManagerDestroysItselfBeforeItStarts) {
    MobAdsNetwork& m = bootInitialised();
    BannerView* banner = MobAdsNetwork::bannerView.get();
    const auto requests = sdk->requests().size();

    // Loads the scene again with a second manager in it. The first manager and its banner must
    // survive the Single load, so both are compared by address.
    ASSERT_TRUE(rt->loadSceneFromJson("Boot", bootScene(), LoadMode::Single));
    step(2);
    EXPECT_EQ(MobAdsNetwork::instance.get(), &m);
    EXPECT_EQ(rt->findAll<MobAdsNetwork>(true).size(), 1u);
    // The package name is logged when a manager starts, so a count of one shows that the second
    // never got that far.
    EXPECT_EQ(rt->log().count("Package Name IS :com.test.app"), 1u);
    EXPECT_EQ(sdk->initializeCalls(), 1);
    EXPECT_EQ(MobAdsNetwork::bannerView.get(), banner);
    EXPECT_EQ(sdk->requests().size(), requests);
}

TEST_F(MobAdsNetworkTest, OfflineRetryWaitsFiveRealSecondsWhateverTheTimeScale) {
    net = NetworkReachability::NotReachable;
    // With the time scale at zero, scaled time stands still, so the retry can fall due only if it
    // is measured in real time.
    rt->time().setTimeScale(0.0f);
    MobAdsNetwork& m = boot({{"PackageName", ""}});
    EXPECT_TRUE(rt->log().contains("Enter a valid package name in inspector view!"));
    EXPECT_TRUE(m.initializedCalled);
    m.InitializeAds();  // at most one retry pending
    m.InitializeAds();
    // The first retry falls due at 5 s, finds no network and sets the next for 10 s. The runs
    // below reach 9.95 s, still too early, and then 10.05 s, just past it. Had the two extra calls
    // above queued retries of their own, more than one initialisation would follow.
    rt->runSeconds(9.9f);  // one retry came and went, still offline
    EXPECT_EQ(sdk->initializeCalls(), 0);
    net = NetworkReachability::ViaLocalAreaNetwork;
    rt->runSeconds(0.05f);
    EXPECT_EQ(sdk->initializeCalls(), 0);  // the next retry is at 10 s
    rt->runSeconds(0.1f);
    EXPECT_EQ(sdk->initializeCalls(), 1);
    EXPECT_FALSE(m.initializedCalled);
}

TEST_F(MobAdsNetworkTest, RateUsOpensTheStorePageOfThePackage) {
    MobAdsNetwork& m = boot({{"PackageName", "com.test.app&x=1"}});
    testkit::addParentalGate(*rt);
    m.RateUs();
    EXPECT_TRUE(opened.empty());
    ASSERT_TRUE(testkit::solveParentalGate(*rt));
    ASSERT_EQ(opened.size(), 1u);
    // The & and = of the package name must be escaped as %26 and %3D, or the rest of the name
    // would be read as another query parameter of the store address.
    EXPECT_EQ(opened[0], "https://play.google.com/store/apps/details?id=com.test.app%26x%3D1");
}

// --- consent withdrawn, by the families' rules -------------------------------------------------

class ConsentWithdrawalTest : public MobAdsNetworkTest {
  protected:
    // The base class runs first because it creates the SDK and selects the general audience, which
    // is then overridden. The accepted policy is stored in the current runtime's settings, so it
    // has to be written again for each new runtime; every test point therefore starts with adverts
    // allowed.
    void SetUp() override {
        MobAdsNetworkTest::SetUp();
        testkit::useAudience(AdAudience::Families);
        platform::settings(*rt).setInt(kPolicyKey, kPolicyAccepted);
    }
    // Looked up anew at each use, because every test point builds another runtime with another
    // manager.
    MobAdsNetwork& m() { return *MobAdsNetwork::instance; }
    // Alive adverts that are loaded (a banner so, hidden or not).
    int loaded() const {
        int n = 0;
        for (const auto& s : sdk->slots())
            if (s->alive() && s->state == AdState::Loaded) ++n;
        return n;
    }
    // A session's worth of chances to request, load or show: every pending load answered
    // (filled, then failed, in turns), what is on screen watched and closed, every advert asked
    // for, the network gone and back, initialisation retried and completed.
    void playSession(Outcomes& asked) {
        // Rounds 0 and 2 fill what is pending and end online; rounds 1 and 3 fail it and end
        // offline. As net changes late in the round, round 2 makes its calls while still offline
        // and round 3 while online, so both answers meet both network states.
        for (int round = 0; round < 4; ++round) {
            SCOPED_TRACE(round);
            const bool failing = round % 2 == 1;
            while (failing ? sdk->fail() : sdk->fill()) {
            }
            EXPECT_FALSE(sdk->bannerOnScreen());  // not even until its event arrives
            // The reward comes before the closing, so a rewarded advert that was already on screen
            // at the withdrawal can still pay its viewer.
            sdk->earnReward();
            sdk->closeShowing();
            step();
            m().ShowBanner();
            m().HideBanner();
            m().ShowBanner();
            for (int i = 0; i < 3; ++i) m().ShowInterstitialInGame();
            m().ShowInterstitial2();
            m().ShowRewardedAd(asked.onSuccess(), asked.onFail());
            m().ShowRewardedAd();
            m().InitializeAds();
            net = failing ? NetworkReachability::NotReachable
                          : NetworkReachability::ViaLocalAreaNetwork;
            // Longer than the five seconds between initialisation retries, so a pending retry
            // falls due within the round.
            rt->runSeconds(6.0f);
            sdk->completeInitializations();
            step();
            EXPECT_FALSE(sdk->bannerOnScreen());
            EXPECT_EQ(loaded(), 0);
        }
        net = NetworkReachability::ViaLocalAreaNetwork;
    }
};

TEST_F(ConsentWithdrawalTest, NothingIsRequestedLoadedOrShownUntilConsentIsGivenAgain) {
    // One moment at which consent is withdrawn. The reach function starts from a new runtime and
    // brings the manager there, and its rewarded actions count into the Outcomes it is given.
    struct Point {
        const char* name;
        std::function<void(Outcomes&)> reach;
        int paid;  // rewards of the advert on screen at the withdrawal
    };
    auto allLoaded = [this] {
        bootInitialised();
        while (sdk->fill()) {
        }
        step();
    };
    const Point points[] = {
        {"initialising", [this](Outcomes&) { boot(); }, 0},
        {"offline, initialisation retry pending",
         [this](Outcomes&) {
             net = NetworkReachability::NotReachable;
             boot();
         },
         0},
        {"every advert loading", [this](Outcomes&) { bootInitialised(); }, 0},
        {"every advert loaded", [&](Outcomes&) { allLoaded(); }, 0},
        {"interstitial shown",
         [&](Outcomes&) {
             allLoaded();
             m().ShowInterstitialInGame();
             step();
         },
         0},
        {"interstitial closing",
         [&](Outcomes&) {
             allLoaded();
             m().ShowInterstitialInGame();
             step();
             sdk->closeShowing();  // its closed event not delivered yet
         },
         0},
        {"interstitial failed, retry due at once",
         [this](Outcomes&) {
             bootInitialised();
             // No frame follows, so the manager has not yet received the failure when consent is
             // withdrawn, and the reload it would cause must not happen.
             sdk->fail("p1a");
         },
         0},
        {"interstitial failed offline, retry at the next show",
         [this](Outcomes&) {
             bootInitialised();
             net = NetworkReachability::NotReachable;
             sdk->fail("p1a");
             step();
             net = NetworkReachability::ViaLocalAreaNetwork;
         },
         0},
        {"rewarded shown",
         [&](Outcomes& o) {
             allLoaded();
             m().ShowRewardedAd(o.onSuccess(), o.onFail());
             step();
         },
         1},
        {"rewarded closing",
         [&](Outcomes& o) {
             allLoaded();
             m().ShowRewardedAd(o.onSuccess(), o.onFail());
             step();
             // Closed without a reward and with its event still undelivered, so nothing is paid
             // and the usual reload after closing must be held back.
             sdk->closeShowing();
         },
         0},
        {"rewarded failing to show",
         [&](Outcomes& o) {
             allLoaded();
             sdk->failNextShow("Internal error");
             m().ShowRewardedAd(o.onSuccess(), o.onFail());
         },
         0},
    };
    for (const Point& p : points) {
        SCOPED_TRACE(p.name);
        TearDown();
        rt.reset();
        rt = std::make_unique<Runtime>();
        SetUp();
        Outcomes before;
        p.reach(before);
        declineAdverts();  // both panels' "no adverts"
        EXPECT_FALSE(sdk->bannerOnScreen());
        // Both counts are taken after the withdrawal and before the session, so that any request
        // or showing during the session changes them.
        const std::size_t requests = sdk->requests().size();
        const std::size_t shown = sdk->shown().size();

        Outcomes asked;
        playSession(asked);
        EXPECT_EQ(sdk->requests().size(), requests);
        EXPECT_EQ(sdk->shown().size(), shown);
        EXPECT_EQ(asked.success, 0);
        // Four rounds each make one offer with actions, so Fail runs four times; the offer without
        // actions in the same round must not add to the count.
        EXPECT_EQ(asked.fail, 4);  // each offer told at once that no advert is there
        // For the rewarded advert on screen at the withdrawal this is 1, paid by the first round's
        // reward; at the other points no rewarded advert is left to earn one.
        EXPECT_EQ(before.success, p.paid);

        // Consent again: what was dropped or held back is loaded anew, and adverts show.
        acceptAdverts();
        step();
        // Some points withdraw consent before the SDK was initialised, so an initialisation may be
        // open only now and needs its answer before adverts can load.
        sdk->completeInitializations();
        step();
        std::set<std::string> asks;
        for (std::size_t i = requests; i < sdk->requests().size(); ++i)
            asks.insert(sdk->requests()[i].unitId.substr(0, 2));
        // Looks only at requests made since the withdrawal and shortens the ids, so "banner" gives
        // "ba" and both "p1a" and "p1b" give "p1". Earlier failures may have moved a pool to
        // another id, so any id of the pool will do.
        EXPECT_EQ(asks, (std::set<std::string>{"ba", "p1", "p2", "p3", "re"}));
        while (sdk->fill()) {
        }
        step();
        EXPECT_TRUE(sdk->bannerOnScreen());
        m().ShowInterstitialInGame();
        EXPECT_EQ(sdk->shown().size(), shown + 1);
    }
}

}  // namespace
