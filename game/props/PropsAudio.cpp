/*
 * Forwards both calls to the game's audio toggles; the game:: qualifier below prevents endless
 * recursion.
 */
#include "game/props/PropsAudio.h"

#include "game/shell/AudioToggles.h"
#include "platform/audio/AudioSource.h"

namespace game::props {

bool effectsMuted() {
    return game::effectsMuted();
}

void playUnlessMuted(platform::AudioSource* source) {
    playEffectSource(source);
}

}  // namespace game::props
