/*
 * Plays clips through two sources, one for overlapping effects and one for a loop; a missing
 * source makes the call do nothing. The last component created becomes the shared instance.
 */
#include "game/shell/SoundManager.h"

#include "platform/core/Runtime.h"

namespace game {

using namespace platform;

CompRef<SoundManager> SoundManager::instance;

void SoundManager::onCreate() {
    instance = CompRef<SoundManager>(this);
}

void SoundManager::PlayEffect(const AudioClip* x) {
    if (effectSource && x) effectSource->playOneShot(x);
}

void SoundManager::PlayLoop(const AudioClip* x) {
    if (!loopSource) return;
    // Replaces the clip before playing; repeating is left to the source's own setup.
    loopSource->clip = x;
    loopSource->play();
}

void SoundManager::StopLoop() {
    if (!loopSource) return;
    loopSource->stop();
    loopSource->clip = nullptr;
}

const AudioClip* SoundManager::randomCheer() {
    if (arrayOfCheerUps.empty()) return nullptr;
    // The upper bound must be exclusive, since size() is one past the last index.
    return arrayOfCheerUps[std::size_t(
        runtime().random().range(0, int32_t(arrayOfCheerUps.size())))];
}

}  // namespace game
