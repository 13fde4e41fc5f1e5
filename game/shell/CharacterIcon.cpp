/*
 * Passes button presses on to the shared toggle functions and to the fold's animation, after
 * drawing the faces from the audio manager at start.
 */
#include "game/shell/CharacterIcon.h"

#include "game/shell/AudioManager.h"
#include "platform/core/Runtime.h"

namespace game {

using namespace platform;

ToggleFaces CharacterIcon::faces() const {
    return {soundBtn.get(), musicBtn.get(), soundOn, soundOff, musicOn, musicOff};
}

void CharacterIcon::onStart() {
    if (characterGrid) characterGrid->setActive(false);
    drawToggleFaces(faces());
}

void CharacterIcon::IconClicked() {
    if (characterGrid) characterGrid->setActive(!characterGrid->activeSelf());
    playSound("Click");
}

void CharacterIcon::SettingBtnClicked() {
    if (setting) {
        SceneObject* first = setting->object().child(0);
        // The fold's state is read from its first child's x scale: 0 is closed, 0.4 in
        // mid-animation already counts as open. Without a child it counts as closed.
        const bool open = first && first->localScale().x > 0.0f;
        setting->play(open ? "SettingClose" : "SettingOpen");
    }
    playSound("Click");
}

void CharacterIcon::SoundBtnClicked() {
    switchMusic(faces());
}

void CharacterIcon::MusicBtnClicked() {
    // Muting here also cuts off effects that are still sounding.
    switchEffects(faces(), true);
}

}  // namespace game
