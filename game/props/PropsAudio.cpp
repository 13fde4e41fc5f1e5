#include "game/props/PropsAudio.h"

#include "game/shell/AudioManager.h"
#include "platform/audio/AudioSource.h"

namespace game::props {

bool effectsMuted() {
    return AudioManager::instance && AudioManager::instance->isSoundMute;
}

void playUnlessMuted(platform::AudioSource* source) {
    if (source && !effectsMuted()) source->play();
}

}  // namespace game::props
