#pragma once
// The advert manager: one banner, three interstitial pools used in rotation and one rewarded
// advert, on the platform's advertising SDK. The first manager survives scene loads and is
// reached through `instance`; later copies destroy themselves before they start. Calls are
// fire-and-forget; only the rewarded advert reports back, through the two stored actions.
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "game/monetization/AdsConfig.h"
#include "game/monetization/NetworkReachability.h"
#include "platform/ads/AdsSdk.h"
#include "platform/core/Component.h"

namespace game {

enum class BannerStatus : int32_t { Show = 0, Hide = 1 };

class MobAdsNetwork : public platform::Component {
  public:
    // Ids and the package name start from the loaded configuration (configure()).
    MobAdsNetwork();

    BannerStatus statusOfBanner = BannerStatus::Show;
    std::string BannerID;
    std::string RewardedVideoId;
    std::string PackageName;
    std::vector<std::string> InterstitialIdsP1;
    std::vector<std::string> InterstitialIdsP2;
    std::vector<std::string> InterstitialIdsP3;
    int32_t interstitialCounterP1 = -1;
    int32_t interstitialCounterP2 = -1;
    int32_t interstitialCounterP3 = -1;
    bool initialized = false;
    bool initializedCalled = false;
    bool bannerUsed = true;
    bool intersitial1Used = true;
    bool intersitial2Used = true;
    bool intersitial3Used = true;
    bool rewardedAdUsed = true;
    int32_t adCounter = 1;
    // The rewarded request's outcome. Callers capture handles (CompRef), never raw pointers:
    // the outcome may arrive after the caller's scene is gone.
    std::function<void()> successAction;
    std::function<void()> failAction;

    // Shared for the whole app; the manager owns the SDK objects.
    static std::unique_ptr<platform::BannerView> bannerView;
    static std::unique_ptr<platform::InterstitialAd> interstitial1;
    static std::unique_ptr<platform::InterstitialAd> interstitial2;
    static std::unique_ptr<platform::InterstitialAd> interstitial3;
    static std::unique_ptr<platform::RewardedAd> rewardedAd;
    static platform::CompRef<MobAdsNetwork> instance;
    static bool isBannerCreated;

    // Device services the manager uses (the app installs the device's; defaults: reachable over
    // the local network, links only logged).
    static ReachabilityFn reachability;
    static std::function<void(const std::string&)> openUrl;
    static void configure(AdsConfig config);
    static const AdsConfig& config();
    // Drops every shared advert object and the instance (tests; a new runtime).
    static void resetShared();

    // --- operations ---
    void InitializeAds();
    void ShowBanner();
    void HideBanner();
    void ShowInterstitialInGame();
    void ShowRewardedAd(std::function<void()> Success, std::function<void()> Fail);
    void ShowRewardedAd();
    void RateUs();

    void RequestBanner();
    void LoadInterstitial1(int32_t id);
    void LoadInterstitial2(int32_t id);
    void LoadInterstitial3(int32_t id);
    void LoadInterstitial1();
    void LoadInterstitial2();
    void LoadInterstitial3();
    void ShowInterstitial1();
    void ShowInterstitial2();
    void ShowInterstitial3();
    void CreateAndLoadRewardedAd();
    void RemoveRewardedEvents();
    // Families: child-directed and non-personalised; general: no flags.
    platform::AdRequest CreateAdRequest() const;
    // Consent taken back (families): every advert that is loading or loaded is dropped at once
    // (one on screen stays until the player closes it), and nothing is requested, loaded or
    // shown until consent is given again; then what was dropped or held back is loaded anew.
    void ConsentWithdrawn();

    // --- SDK event handlers ---
    void HandleOnAdLoaded();
    void HandleOnAdFailedToLoad(const platform::AdError& error);
    void HandleOnAdOpened();
    void HandleOnAdClosed();
    void HandleInterstitialLoaded1();
    void HandleInterstitialLoaded2();
    void HandleInterstitialLoaded3();
    void HandleInterstitialFailedToLoad1(const platform::AdError& error);
    void HandleInterstitialFailedToLoad2(const platform::AdError& error);
    void HandleInterstitialFailedToLoad3(const platform::AdError& error);
    void HandleInterstitialOpened1();
    void HandleInterstitialOpened2();
    void HandleInterstitialOpened3();
    void HandleInterstitialClosed1();
    void HandleInterstitialClosed2();
    void HandleInterstitialClosed3();
    void HandleRewardedAdLoaded();
    void HandleRewardedAdOpening();
    void HandleRewardedAdFailedToShow(const platform::AdError& error);
    void OnSuccess(const platform::AdReward& reward);
    void HandleRewardedAdClosed();
    void HandleInitializationComplete(const platform::InitializationStatus& status);

    void onCreate() override;
    void onStart() override;
    void onDisable() override;
    void onFrame() override;

  private:
    struct Pool {
        int number;
        std::vector<std::string>& ids;
        int32_t& counter;
        std::unique_ptr<platform::InterstitialAd>& ad;
    };
    Pool pool(int n);
    void loadInterstitial(int n, int32_t id);
    void loadInterstitial(int n);
    void showInterstitial(int n);
    void interstitialLoaded(int n);
    void interstitialFailedToLoad(int n, const platform::AdError& error);
    void interstitialOpened(int n);
    void interstitialClosed(int n);
    bool online() const;
    platform::AdsSdk* sdk();
    platform::Routine InitializeWithTimeDelay();
    template <typename... A>
    std::function<void(A...)> handler(void (MobAdsNetwork::*fn)(A...));
    // False (and the load remembered in held_) while adverts are not allowed.
    bool mayLoad(bool& held);
    void loadHeldBack();
    bool warnedNoSdk_ = false;
    bool waitingForConsent_ = false;  // an initialisation was held back for want of consent
    // Loads dropped or held back while consent was withdrawn.
    struct HeldBack {
        bool banner = false;
        bool pools[3] = {false, false, false};
        bool rewarded = false;
    } held_;
    bool rewardedShowing_ = false;  // shown, and neither closed nor failed yet
};

}  // namespace game
