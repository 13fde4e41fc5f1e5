/*
 * Fills the component registry with the shell's kinds, tying each text name to a C++ type, its
 * fields to member pointers and its operations to member functions. The strings stand apart from
 * the C++ names, so renaming a member leaves its registered name as it was. Registration creates
 * no component; it only describes what can be created and set.
 */
#include "game/shell/ShellKinds.h"

#include "game/shell/AdsConsent.h"
#include "game/shell/AspectRatio.h"
#include "game/shell/AspectRatioMiniGame.h"
#include "game/shell/AudioManager.h"
#include "game/shell/CharacterIcon.h"
#include "game/shell/LoadScene.h"
#include "game/shell/LoadingScreen.h"
#include "game/shell/MainMenu.h"
#include "game/shell/PrivacyPolicy.h"
#include "game/shell/ScreenFader.h"
#include "platform/core/Registry.h"

namespace game {

using namespace platform;

void registerShellKinds(ComponentRegistry& r) {
    // The audio manager describes its own kinds, so changes to those belong there and not in this
    // list.
    registerAudioManagerKinds(r);
    r.add<LoadScene>("LoadScene", [](KindBuilder<LoadScene>& k) {
        k.op("LoadNewScene", &LoadScene::LoadNewScene);
        k.op("LoadingScreenActivate", &LoadScene::LoadingScreenActivate);
        // The registered name differs from the member: the operation LoadRequireScene runs
        // loadRequireSceneOp.
        k.op("LoadRequireScene", &LoadScene::loadRequireSceneOp);
    });
    r.add<LoadingScreen>("LoadingScreen", [](KindBuilder<LoadingScreen>& k) {
        k.field("fillBar", &LoadingScreen::fillBar);
        k.field("loadingText", &LoadingScreen::loadingText);
        k.field("nextBtn", &LoadingScreen::nextBtn);
        k.op("FillLoadingBar", &LoadingScreen::FillLoadingBar);
        // Spelled with a small first letter, unlike the LoadRequireScene operation above; the two
        // belong to different kinds, so the names do not clash.
        k.op("loadRequireScene", &LoadingScreen::loadRequireScene);
        k.op("ActivateNextBtn", &LoadingScreen::ActivateNextBtn);
    });
    // Registered by name alone, with no field or operation listed here.
    r.add<AspectRatio>("AspectRatio");
    r.add<AspectRatioMiniGame>("AspectRatioMiniGame", [](KindBuilder<AspectRatioMiniGame>& k) {
        k.field("cam", &AspectRatioMiniGame::cam);
    });
    r.add<ScreenFader>("ScreenFader", [](KindBuilder<ScreenFader>& k) {
        k.field("FadingTexture", &ScreenFader::FadingTexture);
        k.field("FadingSpeed", &ScreenFader::FadingSpeed);
        // Exposing a lets a scene choose the starting cover: 1 begins fully covered, 0 begins
        // clear.
        k.field("a", &ScreenFader::a);
        k.field("Depth", &ScreenFader::Depth);
        k.field("FadingDirection", &ScreenFader::FadingDirection);
        // Takes the new fading direction as its argument, so one operation can start a fade either
        // way or hold the cover.
        k.op("sceneLoaded", &ScreenFader::sceneLoaded);
    });
    r.add<MainMenu>("MainMenu", [](KindBuilder<MainMenu>& k) {
        k.field("exitPanel", &MainMenu::exitPanel);
        k.field("policyPanel", &MainMenu::policyPanel);
        k.field("settingBtn", &MainMenu::settingBtn);
        k.field("soundBtn", &MainMenu::soundBtn);
        k.field("musicBtn", &MainMenu::musicBtn);
        k.field("rateUs", &MainMenu::rateUs);
        k.field("moreGame", &MainMenu::moreGame);
        k.field("musicOn", &MainMenu::musicOn);
        k.field("musicOff", &MainMenu::musicOff);
        k.field("soundOn", &MainMenu::soundOn);
        k.field("soundOff", &MainMenu::soundOff);
        k.field("btnCanvas", &MainMenu::btnCanvas);
        // A per-object field, whereas isPanelActive is a static of MainMenu and is not listed
        // here.
        k.field("isMiniGameActive", &MainMenu::isMiniGameActive);
        k.op("ActivateExit", &MainMenu::ActivateExit);
        k.op("NoExit", &MainMenu::NoExit);
        k.op("YesExit", &MainMenu::YesExit);
        k.op("SettingBtnClicked", &MainMenu::SettingBtnClicked);
        k.op("SoundBtnClicked", &MainMenu::SoundBtnClicked);
        k.op("MusicBtnClicked", &MainMenu::MusicBtnClicked);
        k.op("RateUs", &MainMenu::RateUs);
        k.op("MoreGamesLink", &MainMenu::MoreGamesLink);
        k.op("VisitWebSite", &MainMenu::VisitWebSite);
    });
    // Has its own sound and music buttons under the same names as MainMenu; names need to be
    // distinct only within one kind, so keep the two lists apart when changing either.
    r.add<CharacterIcon>("CharacterIcon", [](KindBuilder<CharacterIcon>& k) {
        k.field("characterGrid", &CharacterIcon::characterGrid);
        k.field("setting", &CharacterIcon::setting);
        k.field("soundBtn", &CharacterIcon::soundBtn);
        k.field("musicBtn", &CharacterIcon::musicBtn);
        k.field("soundOn", &CharacterIcon::soundOn);
        k.field("soundOff", &CharacterIcon::soundOff);
        k.field("musicOn", &CharacterIcon::musicOn);
        k.field("musicOff", &CharacterIcon::musicOff);
        k.op("IconClicked", &CharacterIcon::IconClicked);
        k.op("SettingBtnClicked", &CharacterIcon::SettingBtnClicked);
        k.op("SoundBtnClicked", &CharacterIcon::SoundBtnClicked);
        k.op("MusicBtnClicked", &CharacterIcon::MusicBtnClicked);
    });
    // Lists operations only, so this kind has nothing to fill in through the registry.
    r.add<AdsConsent>("AdsConsent", [](KindBuilder<AdsConsent>& k) {
        k.op("StartPolicyBtnClicked", &AdsConsent::StartPolicyBtnClicked);
        k.op("DeclineBtnClicked", &AdsConsent::DeclineBtnClicked);
        k.op("VisitPolicy", &AdsConsent::VisitPolicy);
        k.op("ShowBanner", &AdsConsent::ShowBanner);
    });
    r.add<PrivacyPolicy>("PrivacyPolicy", [](KindBuilder<PrivacyPolicy>& k) {
        k.field("choiceText", &PrivacyPolicy::choiceText);
        // The open and close operations are registered beside the two choices, so the panel can
        // also be closed without pressing either one.
        k.op("OnEnablePolicy", &PrivacyPolicy::OnEnablePolicy);
        k.op("OnDisablePolicy", &PrivacyPolicy::OnDisablePolicy);
        k.op("AllowAdverts", &PrivacyPolicy::AllowAdverts);
        k.op("RefuseAdverts", &PrivacyPolicy::RefuseAdverts);
    });
}

}  // namespace game
