/*
 * Lists the components behind adverts, coins, purchases and the parental gate in the component
 * registry, tying string names to member pointers so that fields and operations can be reached by
 * name. One call to registerMonetizationKinds covers everything, because it ends by calling
 * registerCoinsKinds. The strings are keys in their own right: renaming a C++ member leaves its
 * key alone, while changing a key cuts off whatever looks the member up by it. Separately,
 * connectRatePopup puts the parental gate in front of the rate popup's way out and sends its
 * ratings to analytics.
 */
#include "game/monetization/MonetizationKinds.h"

#include "game/monetization/AdsCallingDemo.h"
#include "game/monetization/AnalyticsVantor.h"
#include "game/monetization/CoinSystem.h"
#include "game/monetization/MobAdsNetwork.h"
#include "game/monetization/MoveLeft.h"
#include "game/monetization/ParentalGate.h"
#include "game/monetization/RewardedVideoScript.h"
#include "game/monetization/UnlockingItems.h"
#include "platform/core/Registry.h"
#include "platform/rate/RatePopup.h"

namespace platform {
template <>
std::span<const std::pair<const char*, game::BannerStatus>> enumNames<game::BannerStatus>() {
    // Static because the returned span only points at the array; a plain local would be gone once
    // the function returns.
    static const std::pair<const char*, game::BannerStatus> names[] = {
        {"Show", game::BannerStatus::Show}, {"Hide", game::BannerStatus::Hide}};
    return names;
}
}  // namespace platform

namespace game {

// Calls registerCoinsKinds at its end, so a caller of this function must not call that one as
// well, or the same kinds would be added twice.
void registerMonetizationKinds(platform::ComponentRegistry& registry) {
    registry.add<MobAdsNetwork>("MobAdsNetwork", [](platform::KindBuilder<MobAdsNetwork>& k) {
        k.field("statusOfBanner", &MobAdsNetwork::statusOfBanner);
        k.field("BannerID", &MobAdsNetwork::BannerID);
        k.field("RewardedVideoId", &MobAdsNetwork::RewardedVideoId);
        k.field("PackageName", &MobAdsNetwork::PackageName);
        k.field("InterstitialIdsP1", &MobAdsNetwork::InterstitialIdsP1);
        k.field("InterstitialIdsP2", &MobAdsNetwork::InterstitialIdsP2);
        k.field("InterstitialIdsP3", &MobAdsNetwork::InterstitialIdsP3);
        k.field("bannerUsed", &MobAdsNetwork::bannerUsed);
        k.field("intersitial1Used", &MobAdsNetwork::intersitial1Used);
        k.field("intersitial2Used", &MobAdsNetwork::intersitial2Used);
        k.field("intersitial3Used", &MobAdsNetwork::intersitial3Used);
        k.field("rewardedAdUsed", &MobAdsNetwork::rewardedAdUsed);
        k.field("adCounter", &MobAdsNetwork::adCounter);
        k.op("InitializeAds", &MobAdsNetwork::InitializeAds);
        k.op("ShowBanner", &MobAdsNetwork::ShowBanner);
        k.op("HideBanner", &MobAdsNetwork::HideBanner);
        k.op("ShowInterstitialInGame", &MobAdsNetwork::ShowInterstitialInGame);
        // The cast picks the overload without arguments; the bare address of an overloaded method
        // has no single type for the template to deduce.
        k.op("ShowRewardedAd",
             static_cast<void (MobAdsNetwork::*)()>(&MobAdsNetwork::ShowRewardedAd));
        k.op("RateUs", &MobAdsNetwork::RateUs);
    });
    registry.add<AdsCallingDemo>("AdsCallingDemo", [](platform::KindBuilder<AdsCallingDemo>& k) {
        k.op("Initialization", &AdsCallingDemo::Initialization);
        k.op("ShowIntersititial", &AdsCallingDemo::ShowIntersititial);
        k.op("ShowBanner", &AdsCallingDemo::ShowBanner);
        k.op("HideBanner", &AdsCallingDemo::HideBanner);
    });
    registerCoinsKinds(registry);
}

// Also registers ParentalGate, which connectRatePopup depends on through ParentalGate::ask.
void registerCoinsKinds(platform::ComponentRegistry& registry) {
    registry.add<CoinSystem>("CoinSystem", [](platform::KindBuilder<CoinSystem>& k) {
        k.field("coinsText", &CoinSystem::coinsText);
        k.field("custumAnimationText", &CoinSystem::custumAnimationText);
        k.op("Update_UI", &CoinSystem::Update_UI);
        k.op("TestingPurchase", &CoinSystem::TestingPurchase);
        k.op("AddCoins", &CoinSystem::AddCoins);
    });
    using U = UnlockingItems;
    // The kind's name is spelled out in full, so the local alias does not affect it.
    registry.add<U>("UnlockingItems", [](platform::KindBuilder<U>& k) {
        k.field("priceForUnlock", &U::priceForUnlock);
        k.field("priceText", &U::priceText);
        k.field("myColliders", &U::myColliders);
        k.field("lockImage", &U::lockImage);
        // Also turns true at run time: UnlockPurchasedItem sets it after a purchase and when
        // onStart finds the stored key.
        k.field("isItemUnlocked", &U::isItemUnlocked);
        // The three operations are stages of one purchase. PurchaseItem only opens the
        // confirmation, MakePurchase pays and stores, and UnlockPurchasedItem changes the scene
        // alone, so called by itself it neither costs coins nor lasts past this run.
        k.op("PurchaseItem", &U::PurchaseItem);
        k.op("MakePurchase", &U::MakePurchase);
        k.op("UnlockPurchasedItem", &U::UnlockPurchasedItem);
    });
    using R = RewardedVideoScript;
    registry.add<R>("RewardedVideoScript", [](platform::KindBuilder<R>& k) {
        k.field("videoAdButton", &R::videoAdButton);
        k.field("minX", &R::minX);
        k.field("maxX", &R::maxX);
        k.field("minY", &R::minY);
        k.field("maxY", &R::maxY);
        k.field("speed", &R::speed);
        k.field("NoInternetPopUp", &R::NoInternetPopUp);
        k.field("RewardedVideoNotAvailablePopUp", &R::RewardedVideoNotAvailablePopUp);
        k.field("notEnoughCoinsPopup", &R::notEnoughCoinsPopup);
        k.field("purchaseConfirmationPopup", &R::purchaseConfirmationPopup);
        k.field("videoAdPopUp", &R::videoAdPopUp);
        k.field("coinsToAward", &R::coinsToAward);
        k.field("gameSelection", &R::gameSelection);
        // Shared by the items on sale: UnlockingItems::PurchaseItem clears this button's listeners
        // and adds one for the item being asked about.
        k.field("purchaseCoinButton", &R::purchaseCoinButton);
        k.field("starParticlesUnlocking", &R::starParticlesUnlocking);
        k.field("newPosition", &R::newPosition);
        k.field("currentPosition", &R::currentPosition);
        k.field("stop", &R::stop);
        k.op("VideoAdButtonPressed", &R::VideoAdButtonPressed);
        k.op("YesPressed", &R::YesPressed);
        // Besides being the popup's refusal, this is called by UnlockingItems::MakePurchase after
        // a successful purchase.
        k.op("NoPressed", &R::NoPressed);
        k.op("ShowRewardedAd", &R::ShowRewardedAd);
        k.op("RewardSuccessfull", &R::RewardSuccessfull);
        k.op("RewardFailed", &R::RewardFailed);
        k.op("OkButtonPressedForRewardedVideoNotAvailable",
             &R::OkButtonPressedForRewardedVideoNotAvailable);
        k.op("OKButtonPressedForNoInternet", &R::OKButtonPressedForNoInternet);
        k.op("ActivateNotEnoughPopup", &R::ActivateNotEnoughPopup);
        k.op("ActivatePurchasePopup", &R::ActivatePurchasePopup);
        k.op("OpenMiniGameSelection", &R::OpenMiniGameSelection);
        k.op("DragStatus", &R::DragStatus);
    });
    registry.add<MoveLeft>("MoveLeft", [](platform::KindBuilder<MoveLeft>& k) {
        k.field("right_X_Pos", &MoveLeft::right_X_Pos);
        k.field("MovingSpeed", &MoveLeft::MovingSpeed);
        k.field("xStartPos", &MoveLeft::xStartPos);
        k.field("timeDelay", &MoveLeft::timeDelay);
        k.field("tempTime", &MoveLeft::tempTime);
        k.op("RateBtnClicked", &MoveLeft::RateBtnClicked);
    });
    registry.add<ParentalGate>("ParentalGate", [](platform::KindBuilder<ParentalGate>& k) {
        k.field("questionText", &ParentalGate::questionText);
        k.field("answerText", &ParentalGate::answerText);
        // onValidate passes this text and numberWords through the string tables, so a running gate
        // may hold other wording than the scene data.
        k.field("questionFormat", &ParentalGate::questionFormat);
        // A word's position is its number, so the order matters: "six" must be at index 6. A
        // number past the end of the list is shown in digits; with a list ending at "five", 7
        // reads "7".
        k.field("numberWords", &ParentalGate::numberWords);
        k.field("questionParts", &ParentalGate::questionParts);
        k.field("pausePicture", &ParentalGate::pausePicture);
        // Filled with the seconds left over the current pause's length: 45 s left of the second
        // pause, which lasts 60 s, gives 0.75.
        k.field("pauseFill", &ParentalGate::pauseFill);
        // Spells out the answer, hence a test hook and not a field. For 42 it holds Key4, then
        // Key2.
        k.testHook("answerKeys", &ParentalGate::answerKeys);
        // Takes the digit itself, 0 to 9; other values are ignored, as is any key while the gate
        // is closed or pausing.
        k.op("KeyPressed", &ParentalGate::KeyPressed);
        k.op("Cancel", &ParentalGate::Cancel);
    });
}

// Neither callback captures anything, so they hold no scene object; the gate is looked up anew at
// each request.
void connectRatePopup(platform::RatePopup& popup) {
    // The store page opens only once an adult solved the gate; a cancelled gate counts as
    // "later".
    popup.setGate([](std::function<void()> onSolved, std::function<void()> onClosed) {
        // With no gate loaded, ask runs onClosed at once, so the popup is answered in that case
        // too. The adult pass lasts only while onSolved runs, so the store page has to be opened
        // within that call, not later.
        ParentalGate::ask(std::move(onSolved), std::move(onClosed));
    });
    popup.setRatedReporter([] {
        AnalyticsVantor::EventReport(analyticsScenes::GamePlay, analyticsGameEvents::RateGame,
                                     "Popup Rate Btn Clicked");
    });
}

}  // namespace game
