/*
 * Sets up the device, adverts and toggle faces at start, then polls the back key each frame to
 * open or close the exit dialog. One static flag records whether that dialog is open and decides
 * which way the key goes. Dialog and settings fold are animated with tweens whose completion
 * callbacks finish the state change, so a panel or button can stay active a little after the press
 * that closes it.
 */
#include "game/shell/MainMenu.h"

#include "game/monetization/AnalyticsVantor.h"
#include "game/monetization/Links.h"
#include "game/monetization/MobAdsNetwork.h"
#include "game/monetization/ParentalGate.h"
#include "game/shell/AudioManager.h"
#include "platform/core/Runtime.h"
#include "platform/device/Device.h"
#include "platform/input/Input.h"
#include "platform/render/Button.h"
#include "platform/settings/SettingsStore.h"
#include "platform/tween/Tween.h"

namespace game {

using namespace platform;

bool MainMenu::isPanelActive = false;

namespace {
constexpr float kDialogSeconds = 0.5f;
constexpr float kFoldStepSeconds = 0.3f;

// Null both when the panel is unset and when it has no child; callers must handle either.
SceneObject* dialogBox(const ObjectRef& panel) {
    return panel ? panel->child(0) : nullptr;
}

// Every link of the menu leaves only past the parental gate.
void openPastGate(std::string url) {
    ParentalGate::ask([url = std::move(url)] { device().openUrl(url); });
}
}  // namespace

ToggleFaces MainMenu::faces() const {
    return {soundBtn.get(), musicBtn.get(), soundOn, soundOff, musicOn, musicOff};
}

void MainMenu::onStart() {
    // The device's switch and the input layer's: both, so one finger is tracked either way.
    device().setMultiTouchEnabled(false);
    Input::of(runtime()).setMultiTouchEnabled(false);
    device().setSleepTimeout(SleepTimeout::Never);
    drawToggleFaces(faces());
    platform::settings(runtime()).setInt("ConsentSet", 1);
    // Skips a manager that is already initialized, as when the player returns to the menu from a
    // room.
    if (MobAdsNetwork::instance && !MobAdsNetwork::instance->initialized)
        MobAdsNetwork::instance->InitializeAds();
    AnalyticsVantor::EventReport(analyticsScenes::GamePlay, analyticsGameEvents::SceneStart,
                                 " Main Menu");
}

void MainMenu::onFrame() {
    // The checks run from the outside in: a mini-game, the gate and an open policy panel each keep
    // the key from reaching the exit dialog.
    if (!Input::of(runtime()).backPressed() || isMiniGameActive) return;
    if (ParentalGate::isOpen()) return;  // the back key cancels the gate
    if (policyPanel && policyPanel->activeInHierarchy()) return;
    if (isPanelActive)
        NoExit();
    else
        ActivateExit();
}

void MainMenu::ActivateExit() {
    isPanelActive = true;
    if (exitPanel) exitPanel->setActive(true);
    if (SceneObject* box = dialogBox(exitPanel)) {
        // A close still running would hide the dialog just opened.
        tween::killAll(*box);
        tween::scaleTo(*box, glm::vec3(1.0f), kDialogSeconds);
    }
    playSound("Click");
}

// The flag drops at once but the panel stays until the box has shrunk, half a second later. A back
// press in between reopens the dialog, and ActivateExit then kills this tween so its callback
// cannot hide it.
void MainMenu::NoExit() {
    isPanelActive = false;
    if (SceneObject* box = dialogBox(exitPanel)) {
        tween::killAll(*box);
        // A copy of the handle lets the callback run without touching the menu, which may be gone
        // by then.
        ObjectRef panel = exitPanel;
        tween::scaleTo(*box, glm::vec3(0.2f, 0.2f, 0.0f), kDialogSeconds).onComplete([panel] {
            if (panel) panel->setActive(false);
        });
    } else if (exitPanel) {
        // With no box there is no tween to wait for, so the panel is hidden directly.
        exitPanel->setActive(false);
    }
    if (policyPanel) policyPanel->setActive(false);
    playSound("Click");
}

void MainMenu::YesExit() {
    device().quit();
    playSound("Click");
}

// The button component is looked up on the same object as the settings image; without one nothing
// changes.
void MainMenu::setSettingInteractable(bool on) {
    if (!settingBtn) return;
    if (auto* b = settingBtn->object().getComponent<Button>()) b->interactable = on;
}

// Locks the settings button until the fold has finished, so two folds never overlap. Closing
// shrinks the effects button and then the music button, opening grows them in the reverse order,
// each step taking 0.3 seconds and the whole fold 0.6. Whether soundBtn is enabled tells which way
// to go.
void MainMenu::SettingBtnClicked() {
    setSettingInteractable(false);
    CompRef<MainMenu> self(this);
    auto done = [self] {
        if (self) self->setSettingInteractable(true);
    };
    if (!soundBtn || !musicBtn) {
        done();
    } else if (soundBtn->enabled()) {
        tween::scaleTo(musicBtn->object(), 0.0f, kFoldStepSeconds).onComplete([self, done] {
            // If a button vanished midway the fold stops here, but done() must still run or the
            // settings button would stay locked.
            if (!self || !self->musicBtn || !self->soundBtn) return done();
            self->musicBtn->setEnabled(false);
            tween::scaleTo(self->soundBtn->object(), 0.0f, kFoldStepSeconds)
                .onComplete([self, done] {
                    if (self && self->soundBtn) self->soundBtn->setEnabled(false);
                    done();
                });
        });
    } else {
        // Enabled before it grows, so the growth can be seen; closing disables only after
        // shrinking.
        soundBtn->setEnabled(true);
        if (rateUs) rateUs->setEnabled(true);
        tween::scaleTo(soundBtn->object(), 1.0f, kFoldStepSeconds).onComplete([self, done] {
            if (!self || !self->musicBtn) return done();
            self->musicBtn->setEnabled(true);
            tween::scaleTo(self->musicBtn->object(), 1.0f, kFoldStepSeconds).onComplete(done);
        });
    }
    playSound("Click");
}

void MainMenu::SoundBtnClicked() {
    switchMusic(faces());
}

void MainMenu::MusicBtnClicked() {
    // Unlike in the rooms, muting here lets effects that already sound play out.
    switchEffects(faces(), false);
}

void MainMenu::RateUs() {
    playSound("Click");
    // Reported before the gate opens, so the event counts presses, including those that never get
    // past the gate.
    AnalyticsVantor::EventReport(analyticsScenes::GamePlay, analyticsGameEvents::RateGame,
                                 "Main Menu Rate Btn Clicked");
    openPastGate(appStoreUrl(links()));
}

void MainMenu::MoreGamesLink() {
    playSound("Click");
    openPastGate(developerPageUrl(links()));
}

void MainMenu::VisitWebSite() {
    playSound("Click");
    openPastGate(webSiteUrl(links()));
}

// --- CharacterIcon ---------------------------------------------------------------------------

}  // namespace game
