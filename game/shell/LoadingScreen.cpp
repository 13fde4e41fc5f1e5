/*
 * Runs a two-part timeline on each activation: the bar goes to 0.5 in 4 seconds, an interstitial
 * may be shown, then it goes to 1.0 in 3 seconds and the destination loads. The static index
 * chooses the destination and must be set before the timeline ends.
 */
#include "game/shell/LoadingScreen.h"

#include "game/monetization/AdConsent.h"
#include "game/monetization/MobAdsNetwork.h"
#include "game/shell/AudioManager.h"
#include "game/shell/AudioToggles.h"
#include "game/shell/LoadScene.h"
#include "platform/core/Runtime.h"
#include "platform/device/Device.h"
#include "platform/text/Strings.h"

namespace game {

using namespace platform;

int32_t LoadingScreen::_sceneIndex = 0;
bool LoadingScreen::coldStart = true;

float LoadingScreen::fill() const {
    return fillBar ? fillBar->fillAmount : fillWithoutBar_;
}

// Writes to the same place fill() reads, so the tweens advance with or without a bar.
void LoadingScreen::setFill(float v) {
    if (fillBar)
        fillBar->fillAmount = v;
    else
        fillWithoutBar_ = v;
}

void LoadingScreen::onEnable() {
    if (loadingText) {
        const bool online = device().reachability() != NetworkReachability::NotReachable;
        loadingText->text = online && advertsAllowed()
                                ? localized(runtime(), "loading.ad", "Loading Ad")
                                : localized(runtime(), "loading.offline", "Loading...  ");
    }
    FillLoadingBar();
    if (AudioManager::instance) AudioManager::instance->KillAllSounds();
    if (MobAdsNetwork::instance) MobAdsNetwork::instance->ShowBanner();
}

void LoadingScreen::FillLoadingBar() {
    // A second activation restarts the timeline rather than running two of them.
    fillTween_.kill();
    // The callbacks hold this handle instead of a raw pointer, so they do nothing once the
    // component is gone.
    CompRef<LoadingScreen> self(this);
    auto get = [self] { return self ? self->fill() : 0.0f; };
    auto set = [self](float v) {
        if (self) self->setFill(v);
    };
    fillTween_ =
        tween::fill(object(), get, set, 0.5f, 4.0f).ease(Ease::Linear).onComplete([self, get, set] {
            if (!self) return;
            // Families: no advert greets a child opening the game.
            const bool launch =
                coldStart && MobAdsNetwork::config().audience == AdAudience::Families;
            // Cleared for every audience, after launch is worked out. With Families the first
            // passage skips the interstitial and the second may show it.
            coldStart = false;
            if (!launch && MobAdsNetwork::instance)
                MobAdsNetwork::instance->ShowInterstitialInGame();
            // Stored in the same member, so a restart during the second half kills this tween too.
            self->fillTween_ = tween::fill(self->object(), get, set, 1.0f, 3.0f)
                                   .ease(Ease::Linear)
                                   .onComplete([self] {
                                       if (self) self->loadRequireScene();
                                   });
        });
}

// The name must be set before LoadRequireScene reads it. Index 3 gives "3.Laboratory" and hides
// the banner; index 9 falls back to the main menu and leaves it up.
void LoadingScreen::loadRequireScene() {
    LoadScene::_sceneName = sceneNameForIndex(_sceneIndex);
    if (LoadScene::_sceneName != kMainMenuSceneName && MobAdsNetwork::instance)
        MobAdsNetwork::instance->HideBanner();
    LoadScene::LoadRequireScene(runtime());
}

void LoadingScreen::ActivateNextBtn() {
    if (nextBtn) nextBtn->setActive(true);
    if (loadingText) loadingText->object().setActive(false);
    if (fillBar && fillBar->object().parent()) fillBar->object().parent()->setActive(false);
    log().error("Interstitial : ");
    if (MobAdsNetwork::instance) MobAdsNetwork::instance->ShowInterstitialInGame();
}

}  // namespace game
