/*
 * Makes the most recently created AudioSounds reachable through the static instance.
 */
#include "game/shell/AudioSounds.h"

namespace game {

using namespace platform;

CompRef<AudioSounds> AudioSounds::instance;

void AudioSounds::onCreate() {
    instance = CompRef<AudioSounds>(this);
}

}  // namespace game
