#pragma once
// Plays unnamed one-shot clips (the mini-games' cheers) and one looping clip.
#include <vector>

#include "platform/audio/AudioSource.h"
#include "platform/core/Component.h"
#include "platform/core/Fields.h"

namespace game {

class SoundManager : public platform::Component {
  public:
    static platform::CompRef<SoundManager> instance;
    platform::CompRef<platform::AudioSource> effectSource;
    platform::CompRef<platform::AudioSource> loopSource;
    const platform::AudioClip* buttonClick = nullptr;
    const platform::AudioClip* hitPSEffect = nullptr;
    std::vector<const platform::AudioClip*> arrayOfCheerUps;
    const platform::AudioClip* LetsPlay = nullptr;
    const platform::AudioClip* LetsGetCreative = nullptr;

    void PlayEffect(const platform::AudioClip* x);
    void PlayLoop(const platform::AudioClip* x);
    void StopLoop();
    // One cheer at a uniformly random index; nullptr when the list is empty (nothing to play).
    const platform::AudioClip* randomCheer();

    void onCreate() override;
};

}  // namespace game
