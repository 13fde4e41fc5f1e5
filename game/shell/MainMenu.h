#pragma once
// The main menu: device and advert set-up when it opens, the exit dialog on the back key, the
// settings fold with the music and effects toggles, and the store and web links.
#include "game/shell/AudioToggles.h"
#include "platform/anim/Animation.h"
#include "platform/core/Assets.h"
#include "platform/core/Component.h"
#include "platform/render/Image.h"

namespace game {

class MainMenu : public platform::Component {
  public:
    platform::ObjectRef exitPanel;    // its first child is the dialog box that scales
    platform::ObjectRef policyPanel;  // the privacy panel
    platform::CompRef<platform::Image> settingBtn;
    platform::CompRef<platform::Image> soundBtn;  // switches the music
    platform::CompRef<platform::Image> musicBtn;  // switches the effects
    platform::CompRef<platform::Image> rateUs;
    platform::CompRef<platform::Image> moreGame;
    const platform::Sprite* musicOn = nullptr;
    const platform::Sprite* musicOff = nullptr;
    const platform::Sprite* soundOn = nullptr;
    const platform::Sprite* soundOff = nullptr;
    // The exit dialog or the policy panel is open; kept across scene loads.
    static bool isPanelActive;
    platform::ObjectRef btnCanvas;  // hidden while a mini-game runs over the menu
    bool isMiniGameActive = false;

    void ActivateExit();
    void NoExit();
    void YesExit();
    void SettingBtnClicked();
    void SoundBtnClicked();
    void MusicBtnClicked();
    void RateUs();
    void MoreGamesLink();
    void VisitWebSite();

    void onStart() override;
    void onFrame() override;

  private:
    ToggleFaces faces() const;
    void setSettingInteractable(bool on);
};

}  // namespace game
