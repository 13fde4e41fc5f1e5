#pragma once
// Props play their own audio sources; the player's "sound effects off" switch, kept by the
// audio manager, silences them as it silences every named effect.
namespace platform {
class AudioSource;
}

namespace game::props {

bool effectsMuted();
// Plays `source` unless effects are muted; nothing without a source.
void playUnlessMuted(platform::AudioSource* source);

}  // namespace game::props
