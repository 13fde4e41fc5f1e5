/*
 * Carries out the toggles and the muted playback for any screen that passes its faces in. Drawing
 * goes from the manager's state to the sprites, while switching reads the sprite shown and writes
 * the manager, so the faces must be drawn before the first switch.
 */
#include "game/shell/AudioToggles.h"

#include "game/shell/AudioManager.h"
#include "platform/audio/AudioSource.h"

namespace game {

void playSound(const std::string& name) {
    if (AudioManager::instance) AudioManager::instance->Play(name);
}

bool effectsMuted() {
    return AudioManager::instance && AudioManager::instance->isSoundMute;
}

void playEffectSource(platform::AudioSource* source) {
    if (source && !effectsMuted()) source->play();
}

void drawToggleFaces(const ToggleFaces& t) {
    AudioManager* am = AudioManager::instance.get();
    // Without a manager the music face shows off, while the effects face below shows on.
    if (t.soundBtn) t.soundBtn->sprite = am && am->isMusicPlaying() ? t.soundOn : t.soundOff;
    if (t.musicBtn) t.musicBtn->sprite = am && am->isSoundMute ? t.musicOff : t.musicOn;
}

void switchMusic(const ToggleFaces& t) {
    AudioManager* am = AudioManager::instance.get();
    if (t.soundBtn) {
        const bool on = t.soundBtn->sprite == t.soundOn;
        t.soundBtn->sprite = on ? t.soundOff : t.soundOn;
        if (am) am->BgController(!on);
    }
    playSound("Click");
}

void switchEffects(const ToggleFaces& t, bool stopPlaying) {
    AudioManager* am = AudioManager::instance.get();
    if (t.musicBtn) {
        const bool on = t.musicBtn->sprite == t.musicOn;
        t.musicBtn->sprite = on ? t.musicOff : t.musicOn;
        if (am) {
            // The face showing "on" before the press means the press mutes, so the old face is the
            // new mute value.
            am->isSoundMute = on;
            if (on && stopPlaying) am->KillAllSounds();
        }
    }
    playSound("Click");
}

}  // namespace game
