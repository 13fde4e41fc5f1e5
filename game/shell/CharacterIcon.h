#pragma once
// The rooms' companion of the main menu: the same two toggles, an animated settings fold and
// a character panel.
#include "game/shell/AudioToggles.h"
#include "platform/anim/Animation.h"
#include "platform/core/Assets.h"
#include "platform/core/Component.h"
#include "platform/render/Image.h"

namespace game {

// The rooms' companion: the same two toggles, an animated settings fold and a character panel.
class CharacterIcon : public platform::Component {
  public:
    platform::ObjectRef characterGrid;
    platform::CompRef<platform::Animation> setting;  // clips "SettingOpen" and "SettingClose"
    platform::CompRef<platform::Image> soundBtn;
    platform::CompRef<platform::Image> musicBtn;
    const platform::Sprite* soundOn = nullptr;
    const platform::Sprite* soundOff = nullptr;
    const platform::Sprite* musicOn = nullptr;
    const platform::Sprite* musicOff = nullptr;

    void IconClicked();
    void SettingBtnClicked();
    void SoundBtnClicked();
    void MusicBtnClicked();

    void onStart() override;

  private:
    ToggleFaces faces() const;
};

}  // namespace game
