/*
 * Runs the adverts from the start of the SDK to the replacement of used adverts. Start-up goes
 * from onStart through InitializeAds, which waits for consent and a network, to
 * HandleInitializationComplete, which requests the first banner, interstitials and rewarded
 * advert. After that SDK events drive the flow: a closed or failed interstitial, or a rewarded
 * advert that closed or could not be shown, asks for its successor. Requests pass mayLoad, which
 * refuses them without consent and notes them in held_; onFrame starts the noted loads once
 * consent is back. The advert objects are static, while the pool counters and held_ belong to the
 * manager.
 */
#include "game/monetization/MobAdsNetwork.h"

#include <utility>

#include "game/monetization/AdConsent.h"
#include "game/monetization/ParentalGate.h"
#include "platform/core/Runtime.h"

namespace game {

using platform::AdError;

std::unique_ptr<platform::BannerView> MobAdsNetwork::bannerView;
std::unique_ptr<platform::InterstitialAd> MobAdsNetwork::interstitial1;
std::unique_ptr<platform::InterstitialAd> MobAdsNetwork::interstitial2;
std::unique_ptr<platform::InterstitialAd> MobAdsNetwork::interstitial3;
std::unique_ptr<platform::RewardedAd> MobAdsNetwork::rewardedAd;
platform::CompRef<MobAdsNetwork> MobAdsNetwork::instance;
// True while the banner is on display or will display itself when its load fills, not whenever a
// view exists: after HideBanner the view is still there and this is false.
bool MobAdsNetwork::isBannerCreated = false;

// Both functions can be replaced or emptied, so they are tested before each call. An empty
// reachability counts as offline.
ReachabilityFn MobAdsNetwork::reachability = [] { return platform::device().reachability(); };
std::function<void(const std::string&)> MobAdsNetwork::openUrl = [](const std::string& url) {
    platform::device().openUrl(url);
};

namespace {
AdsConfig& configSlot() {
    static AdsConfig c;
    return c;
}
}  // namespace

// Call this before the manager is constructed: the constructor copies the ids and package name,
// and a later change does not reach them. The audience and store link are read from here at each
// use.
void MobAdsNetwork::configure(AdsConfig config) {
    configSlot() = std::move(config);
}
const AdsConfig& MobAdsNetwork::config() {
    return configSlot();
}

void MobAdsNetwork::resetShared() {
    bannerView.reset();
    interstitial1.reset();
    interstitial2.reset();
    interstitial3.reset();
    rewardedAd.reset();
    instance.reset();
    isBannerCreated = false;
}

MobAdsNetwork::MobAdsNetwork() {
    const AdsConfig& c = config();
    BannerID = c.bannerId;
    RewardedVideoId = c.rewardedVideoId;
    PackageName = c.packageName;
    InterstitialIdsP1 = c.interstitialIdsP1;
    InterstitialIdsP2 = c.interstitialIdsP2;
    InterstitialIdsP3 = c.interstitialIdsP3;
}

// SDK events reach the manager through a handle: a manager freed with its runtime is skipped.
template <typename... A>
std::function<void(A...)> MobAdsNetwork::handler(void (MobAdsNetwork::*fn)(A...)) {
    return [self = platform::CompRef<MobAdsNetwork>(this), fn](A... a) {
        if (auto* m = self.get()) (m->*fn)(a...);
    };
}

// Null when no SDK is installed, so callers must check. The error is logged once per manager,
// since each later load would repeat it.
platform::AdsSdk* MobAdsNetwork::sdk() {
    auto* s = runtime().subsystem<platform::AdsSdk>();
    if (!s && !warnedNoSdk_) {
        warnedNoSdk_ = true;
        runtime().log().error("No advertising SDK installed; adverts are off");
    }
    return s;
}

bool MobAdsNetwork::online() const {
    return reachability && isReachable(reachability()) && initialized;
}

// --- 1. single instance and start -------------------------------------------------------------

void MobAdsNetwork::onCreate() {
    // The first manager claims `instance` and outlives scene changes; a later one removes its
    // whole object, not just this component.
    if (!instance) {
        object().markPersistent();
        instance = this;
    } else if (instance != this) {
        runtime().destroyImmediate(object());
    }
}

void MobAdsNetwork::onStart() {
    if (instance != this) return;  // a copy whose destruction is still deferred
    if (!initialized) {
        if (PackageName.empty())
            runtime().log().error("Enter a valid package name in inspector view!");
        else
            runtime().log().debug("Package Name IS :" + PackageName);
    }
    // The counters leave -1 here, before InitializeAds, so that the first failed load moves a pool
    // from id 0 to id 1.
    interstitialCounterP1 = 0;
    interstitialCounterP2 = 0;
    interstitialCounterP3 = 0;
    adCounter = 1;
    InitializeAds();
}

void MobAdsNetwork::onFrame() {
    // Consent given anywhere (the consent panel, the privacy panel, an earlier run's store)
    // starts what was held back.
    if (instance != this || !advertsAllowed()) return;
    // InitializeAds clears waitingForConsent_ once consent is there, so this runs once per wait
    // and not every frame.
    if (waitingForConsent_) InitializeAds();
    if (initialized) loadHeldBack();
}

void MobAdsNetwork::onDisable() {
    // The retry routine dies with the disable; without this no later call could retry again.
    initializedCalled = false;
}

// --- 2. initialisation ------------------------------------------------------------------------

platform::AdRequest MobAdsNetwork::CreateAdRequest() const {
    const bool families = config().audience == AdAudience::Families;
    return platform::AdRequest{families, families};
}

// Does nothing while advertsAllowed still says yes, so the consent record must be changed before
// this call.
void MobAdsNetwork::ConsentWithdrawn() {
    if (advertsAllowed()) return;
    // Hiding is not enough: a banner still loading would display itself when it fills.
    if (bannerView) {
        bannerView->destroy();
        bannerView.reset();
        held_.banner = true;
    }
    isBannerCreated = false;
    // A dropped advert's events are discarded: a load in flight never lands, and one on screen
    // stays until the player closes it without loading the next.
    for (int n = 1; n <= 3; ++n) {
        Pool p = pool(n);
        if (!p.ad) continue;
        p.ad.reset();
        held_.pools[n - 1] = true;
    }
    // A rewarded advert on screen keeps its events: the child who watches it to the end is paid.
    if (rewardedAd && !rewardedShowing_) {
        // The flag makes loadHeldBack fetch a new one later. An advert left on screen sets it
        // through mayLoad instead, when its closing asks for a successor.
        rewardedAd.reset();
        held_.rewarded = true;
    }
}

// `held` is the caller's own flag inside held_, so a refused load is remembered for exactly that
// advert.
bool MobAdsNetwork::mayLoad(bool& held) {
    if (advertsAllowed()) return true;
    held = true;
    return false;
}

void MobAdsNetwork::loadHeldBack() {
    // The flags are taken and cleared before any load starts, so a load refused again below can
    // set its flag anew without it being wiped afterwards.
    const HeldBack h = std::exchange(held_, HeldBack{});
    // A banner wanted hidden is requested by the next ShowBanner.
    if (h.banner && bannerUsed && statusOfBanner == BannerStatus::Show && !bannerView)
        RequestBanner();
    for (int n = 1; n <= 3; ++n)
        if (h.pools[n - 1]) loadInterstitial(n);
    if (h.rewarded && rewardedShowing_)
        held_.rewarded = true;  // replaced once the one on screen is closed
    else if (h.rewarded && rewardedAdUsed)
        CreateAndLoadRewardedAd();
}

// Can be called repeatedly. Once initialised it only starts held-back loads; without consent it
// leaves a mark for onFrame; offline it starts the delayed retry.
void MobAdsNetwork::InitializeAds() {
    if (initialized) {
        if (advertsAllowed()) loadHeldBack();
        return;
    }
    if (!advertsAllowed()) {
        if (!waitingForConsent_) runtime().log().debug("Adverts wait for the player's consent");
        waitingForConsent_ = true;
        return;
    }
    waitingForConsent_ = false;
    if (reachability && isReachable(reachability())) {
        if (auto* s = sdk()) {
            s->initialize(handler(&MobAdsNetwork::HandleInitializationComplete));
            s->setPauseWhileCovered(true);
        }
    } else if (isActiveAndEnabled()) {
        startRoutine(InitializeWithTimeDelay());
    }
}

platform::Routine MobAdsNetwork::InitializeWithTimeDelay() {
    // initializedCalled lets one retry wait at a time; a second routine ends without retrying. It
    // is cleared before InitializeAds because that call, still offline, starts the next
    // five-second wait and would otherwise be turned away.
    if (!initializedCalled) {
        initializedCalled = true;
        co_await platform::WaitRealSeconds{5.0f};
        initializedCalled = false;
        InitializeAds();
    } else {
        co_await platform::WaitRealSeconds{0.0f};
    }
}

void MobAdsNetwork::HandleInitializationComplete(const platform::InitializationStatus&) {
    // Set before the loads because online() and the banner calls depend on it. The interstitials
    // start at index 0 of their lists; if consent has gone meanwhile, mayLoad holds the loads
    // back.
    initialized = true;
    if (bannerUsed) RequestBanner();
    if (intersitial1Used) LoadInterstitial1(0);
    if (intersitial2Used) LoadInterstitial2(0);
    if (intersitial3Used) LoadInterstitial3(0);
    if (rewardedAdUsed) CreateAndLoadRewardedAd();
}

// --- 4. banner --------------------------------------------------------------------------------

void MobAdsNetwork::RequestBanner() {
    // The check comes before the old view is destroyed, so a refused request leaves the current
    // banner untouched.
    if (!mayLoad(held_.banner)) return;
    if (bannerView) {
        bannerView->destroy();
        bannerView.reset();
    }
    auto* s = sdk();
    if (!s) return;
    bannerView =
        s->createBanner(BannerID, platform::AdSize::SmartBanner, platform::AdPosition::Top);
    bannerView->events.loaded = handler(&MobAdsNetwork::HandleOnAdLoaded);
    bannerView->events.failedToLoad = handler(&MobAdsNetwork::HandleOnAdFailedToLoad);
    bannerView->events.opening = handler(&MobAdsNetwork::HandleOnAdOpened);
    bannerView->events.closed = handler(&MobAdsNetwork::HandleOnAdClosed);
    bannerView->loadAd(CreateAdRequest());
    // Set at the request, not at the fill: ShowBanner then leaves the loading view alone, and
    // HideBanner knows there is something to hide.
    isBannerCreated = true;
}

void MobAdsNetwork::HandleOnAdLoaded() {
    runtime().log().debug("HandleAdLoaded event received");
    // The wish may have changed while the load was under way. A banner no longer wanted is hidden
    // but kept, and the cleared flag lets the next ShowBanner show it without a new request.
    if (statusOfBanner == BannerStatus::Hide || !advertsAllowed()) {
        if (bannerView) bannerView->hide();
        isBannerCreated = false;
    } else {
        isBannerCreated = true;
        ShowBanner();
    }
}

void MobAdsNetwork::HandleOnAdFailedToLoad(const AdError& error) {
    runtime().log().debug("HandleFailedToReceiveAd event received with message: " + error.message);
}
void MobAdsNetwork::HandleOnAdOpened() {
    runtime().log().debug("HandleAdOpened event received");
}
void MobAdsNetwork::HandleOnAdClosed() {
    runtime().log().debug("HandleAdClosed event received");
}

void MobAdsNetwork::ShowBanner() {
    // The wish is stored even when nothing can be shown yet; HandleOnAdLoaded and loadHeldBack
    // read it later.
    statusOfBanner = BannerStatus::Show;
    if (!initialized || !advertsAllowed()) return;
    if (!bannerView) {
        RequestBanner();
    } else if (!isBannerCreated) {
        isBannerCreated = true;
        bannerView->show();
    }
}

void MobAdsNetwork::HideBanner() {
    statusOfBanner = BannerStatus::Hide;
    if (!initialized) return;
    if (isBannerCreated) {
        isBannerCreated = false;
        if (bannerView) bannerView->hide();
    }
}

// --- 5. interstitial pools --------------------------------------------------------------------

MobAdsNetwork::Pool MobAdsNetwork::pool(int n) {
    // The Pool holds references, so writing p.counter or p.ad changes the manager's own members.
    // Any number other than 2 or 3 gives pool 1.
    if (n == 2) return {2, InterstitialIdsP2, interstitialCounterP2, interstitial2};
    if (n == 3) return {3, InterstitialIdsP3, interstitialCounterP3, interstitial3};
    return {1, InterstitialIdsP1, interstitialCounterP1, interstitial1};
}

void MobAdsNetwork::loadInterstitial(int n, int32_t id) {
    Pool p = pool(n);
    if (p.ids.empty()) return;  // a pool without ids is off
    // An index outside the list falls back to the counter. The other overload always passes a
    // valid index, so the two cannot call each other endlessly: id 5 in a one-id list with counter
    // 0 ends as id 0.
    if (id < 0 || id >= int32_t(p.ids.size())) {
        loadInterstitial(n);
        return;
    }
    // Every reload passes here: after a close, a failure's retry, a show with none ready.
    if (!mayLoad(held_.pools[n - 1])) return;
    if (p.ad) {
        p.ad->destroy();
        p.ad.reset();
    }
    auto* s = sdk();
    if (!s) return;
    p.ad = s->createInterstitial(p.ids[std::size_t(id)]);
    // The handlers are attached before loadAd, so no outcome can arrive unheard. The pool number
    // is captured by value and the pool looked up again when the event comes.
    p.ad->events.loaded = [self = platform::CompRef<MobAdsNetwork>(this), n] {
        if (auto* m = self.get()) m->interstitialLoaded(n);
    };
    p.ad->events.failedToLoad = [self = platform::CompRef<MobAdsNetwork>(this),
                                 n](const AdError& e) {
        if (auto* m = self.get()) m->interstitialFailedToLoad(n, e);
    };
    p.ad->events.opening = [self = platform::CompRef<MobAdsNetwork>(this), n] {
        if (auto* m = self.get()) m->interstitialOpened(n);
    };
    p.ad->events.closed = [self = platform::CompRef<MobAdsNetwork>(this), n] {
        if (auto* m = self.get()) m->interstitialClosed(n);
    };
    p.ad->loadAd(CreateAdRequest());
}

void MobAdsNetwork::loadInterstitial(int n) {
    Pool p = pool(n);
    if (p.ids.empty()) return;
    // A counter outside the list (including the -1 before start) starts again at the first id.
    if (p.counter >= 0 && p.counter < int32_t(p.ids.size())) {
        loadInterstitial(n, p.counter);
    } else {
        p.counter = 0;
        loadInterstitial(n, 0);
    }
}

void MobAdsNetwork::interstitialLoaded(int n) {
    runtime().log().debug("HandleInterstitialLoaded event received " + std::to_string(n));
    Pool p = pool(n);
    // A fallback id has filled, so the next load starts again at the first id. With three ids, if
    // id 0 fails and id 1 fills, the counter goes 0, 1, 0.
    if (p.counter == 1 || p.counter == 2) p.counter = 0;
}

void MobAdsNetwork::interstitialFailedToLoad(int n, const AdError& error) {
    runtime().log().debug("HandleInterstitialFailedToLoad event received with message " +
                          std::to_string(n) + ": " + error.message);
    Pool p = pool(n);
    if (p.ad) p.ad->events = {};
    // Steps 0, 1, 2 and back to 0, so only the first three ids are tried this way. In a one-id
    // list the 1 is out of range, and loadInterstitial resets it to 0 and asks for the same id
    // again.
    p.counter = p.counter == 0 ? 1 : p.counter == 1 ? 2 : 0;
    // Offline the chain stops here, with the counter already moved on; showInterstitial picks it
    // up once the network is back.
    if (online()) loadInterstitial(n);
}

void MobAdsNetwork::interstitialOpened(int n) {
    runtime().log().debug("HandleInterstitialOpened event received " + std::to_string(n));
}

void MobAdsNetwork::interstitialClosed(int n) {
    runtime().log().debug("HandleInterstitialClosed event received " + std::to_string(n));
    Pool p = pool(n);
    if (p.ad) p.ad->events = {};
    loadInterstitial(n);
}

void MobAdsNetwork::showInterstitial(int n) {
    if (!advertsAllowed()) return;
    Pool p = pool(n);
    if (p.ad && p.ad->isLoaded()) {
        p.ad->show();
    } else if (online()) {
        // Nothing is shown by this call; the advert requested here serves a later one.
        loadInterstitial(n);
    }
}

void MobAdsNetwork::ShowInterstitialInGame() {
    if (!advertsAllowed()) return;
    // The turn passes on whether or not an advert appeared: if pool 2 is not ready, this call
    // shows nothing and the next one uses pool 3. Without consent the turn is kept.
    switch (adCounter) {
        case 1:
            ShowInterstitial1();
            adCounter = 2;
            break;
        case 2:
            ShowInterstitial2();
            adCounter = 3;
            break;
        case 3:
            ShowInterstitial3();
            adCounter = 1;
            break;
        default:
            break;
    }
}

// The numbered methods from here on forward to the shared pool code. `id` is an index into the
// pool's list and does not move its counter.
void MobAdsNetwork::LoadInterstitial1(int32_t id) {
    loadInterstitial(1, id);
}
void MobAdsNetwork::LoadInterstitial2(int32_t id) {
    loadInterstitial(2, id);
}
void MobAdsNetwork::LoadInterstitial3(int32_t id) {
    loadInterstitial(3, id);
}
void MobAdsNetwork::LoadInterstitial1() {
    loadInterstitial(1);
}
void MobAdsNetwork::LoadInterstitial2() {
    loadInterstitial(2);
}
void MobAdsNetwork::LoadInterstitial3() {
    loadInterstitial(3);
}
void MobAdsNetwork::ShowInterstitial1() {
    showInterstitial(1);
}
void MobAdsNetwork::ShowInterstitial2() {
    showInterstitial(2);
}
void MobAdsNetwork::ShowInterstitial3() {
    showInterstitial(3);
}
// The callbacks set in loadInterstitial call interstitialLoaded and its siblings directly, so
// changes to event handling belong there and not in these forwarders.
void MobAdsNetwork::HandleInterstitialLoaded1() {
    interstitialLoaded(1);
}
void MobAdsNetwork::HandleInterstitialLoaded2() {
    interstitialLoaded(2);
}
void MobAdsNetwork::HandleInterstitialLoaded3() {
    interstitialLoaded(3);
}
void MobAdsNetwork::HandleInterstitialFailedToLoad1(const AdError& e) {
    interstitialFailedToLoad(1, e);
}
void MobAdsNetwork::HandleInterstitialFailedToLoad2(const AdError& e) {
    interstitialFailedToLoad(2, e);
}
void MobAdsNetwork::HandleInterstitialFailedToLoad3(const AdError& e) {
    interstitialFailedToLoad(3, e);
}
void MobAdsNetwork::HandleInterstitialOpened1() {
    interstitialOpened(1);
}
void MobAdsNetwork::HandleInterstitialOpened2() {
    interstitialOpened(2);
}
void MobAdsNetwork::HandleInterstitialOpened3() {
    interstitialOpened(3);
}
void MobAdsNetwork::HandleInterstitialClosed1() {
    interstitialClosed(1);
}
void MobAdsNetwork::HandleInterstitialClosed2() {
    interstitialClosed(2);
}
void MobAdsNetwork::HandleInterstitialClosed3() {
    interstitialClosed(3);
}

// --- 6. rewarded advert -----------------------------------------------------------------------

void MobAdsNetwork::CreateAndLoadRewardedAd() {
    // A refused request leaves the present object in place, which matters when consent is
    // withdrawn while an advert is showing.
    if (!mayLoad(held_.rewarded)) return;
    auto* s = sdk();
    if (!s) return;
    rewardedShowing_ = false;
    // The assignment also frees the previous advert, so nothing may keep a pointer to it across
    // this call.
    rewardedAd = s->createRewarded(RewardedVideoId);
    rewardedAd->events.loaded = handler(&MobAdsNetwork::HandleRewardedAdLoaded);
    rewardedAd->events.opening = handler(&MobAdsNetwork::HandleRewardedAdOpening);
    rewardedAd->events.failedToShow = handler(&MobAdsNetwork::HandleRewardedAdFailedToShow);
    rewardedAd->events.earnedReward = handler(&MobAdsNetwork::OnSuccess);
    rewardedAd->events.closed = handler(&MobAdsNetwork::HandleRewardedAdClosed);
    rewardedAd->loadAd(CreateAdRequest());
}

void MobAdsNetwork::HandleRewardedAdLoaded() {
    runtime().log().debug("RewardedAdLoaded event received");
}
void MobAdsNetwork::HandleRewardedAdOpening() {
    runtime().log().debug("RewardedAdOpening event received");
}

void MobAdsNetwork::ShowRewardedAd(std::function<void()> Success, std::function<void()> Fail) {
    // Each call replaces both actions, so only the latest caller hears an outcome. Either may be
    // empty.
    successAction = std::move(Success);
    failAction = std::move(Fail);
    if (!advertsAllowed()) {
        // No consent, no advert: the offer says it is not available.
        if (auto fail = failAction) fail();
        return;
    }
    if (rewardedAd && rewardedAd->isLoaded()) {
        rewardedShowing_ = true;
        rewardedAd->show();
        return;
    }
    // Noted before the reload, which may create an advert and would make the test below true even
    // when none had existed.
    const bool existed = rewardedAd != nullptr;
    // The new advert is for a later try; this request still fails at once and the caller is told
    // so.
    if (online() && rewardedAdUsed) CreateAndLoadRewardedAd();
    // A copy: the action may start another request, which replaces the stored one.
    if (auto fail = failAction) fail();
    if (existed) runtime().log().debug("Rewarded ad is not ready yet");
}

void MobAdsNetwork::ShowRewardedAd() {
    // The stored actions stay as they are, so a reward goes to the pair given in the last call
    // with arguments.
    if (rewardedAd && rewardedAd->isLoaded() && advertsAllowed()) {
        rewardedShowing_ = true;
        rewardedAd->show();
    } else {
        runtime().log().debug("Rewarded ad is not ready yet");
    }
}

void MobAdsNetwork::OnSuccess(const platform::AdReward&) {
    // Copied before the call, as with the fail action, because the action may ask for another
    // advert and so replace the stored one.
    if (auto success = successAction) success();
}

void MobAdsNetwork::HandleRewardedAdFailedToShow(const AdError& error) {
    RemoveRewardedEvents();
    // Cleared before the reload: if consent is missing the load is only noted, and loadHeldBack
    // would keep postponing it while this flag stood.
    rewardedShowing_ = false;
    if (auto fail = failAction) fail();
    CreateAndLoadRewardedAd();
    runtime().log().debug("RewardedAdFailedToShow event received with message: " + error.message);
}

void MobAdsNetwork::HandleRewardedAdClosed() {
    // Closing runs neither action. A reward must have reached OnSuccess before this point, since
    // the handlers are removed here.
    RemoveRewardedEvents();
    rewardedShowing_ = false;
    CreateAndLoadRewardedAd();
    runtime().log().debug("RewardedAdClosed event received");
}

void MobAdsNetwork::RemoveRewardedEvents() {
    if (rewardedAd) rewardedAd->events = {};
}

// --- 7. store page ----------------------------------------------------------------------------

void MobAdsNetwork::RateUs() {
    if (!openUrl) return;
    // The link is built now and captured by value, so the callback needs neither this manager nor
    // its PackageName. openUrl is tested again inside because it may have been emptied by the time
    // the callback runs.
    ParentalGate::ask([url = storeDetailsUrl(config(), PackageName)] {
        if (openUrl) openUrl(url);
    });
}

}  // namespace game
