#pragma once
// The music and effects toggles shared by the main menu and the rooms' settings fold. Their
// state lives in the audio manager (nothing is stored), so every scene redraws the faces from
// it. The pairing is the game's own: `soundBtn` switches the music, `musicBtn` the effects.
#include <string>

#include "platform/core/Assets.h"
#include "platform/core/Handle.h"
#include "platform/render/Image.h"


namespace platform {
class AudioSource;
}

namespace game {

// Plays a named sound through the audio manager; nothing when there is none yet.
void playSound(const std::string& name);
// The player's "sound effects off" switch, kept by the audio manager (false without one).
bool effectsMuted();
// Plays an effect's own audio source unless effects are muted; nothing without a source.
void playEffectSource(platform::AudioSource* source);

struct ToggleFaces {
    platform::Image* soundBtn = nullptr;
    platform::Image* musicBtn = nullptr;
    const platform::Sprite* soundOn = nullptr;
    const platform::Sprite* soundOff = nullptr;
    const platform::Sprite* musicOn = nullptr;
    const platform::Sprite* musicOff = nullptr;
};

// soundBtn shows soundOn while the music plays; musicBtn shows musicOff while effects are muted.
void drawToggleFaces(const ToggleFaces& t);
// Flips the music by the face soundBtn shows, then plays "Click".
void switchMusic(const ToggleFaces& t);
// Flips the effects mute by the face musicBtn shows; with `stopPlaying` muting also stops the
// effects that play. Then plays "Click" (silent when just muted).
void switchEffects(const ToggleFaces& t, bool stopPlaying);

}  // namespace game
