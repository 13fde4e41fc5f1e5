#pragma once
// Every named sound of the game plays through the one AudioManager, which lives for the whole
// run. Record 0 is the background music; the others are effects, muted together by
// `isSoundMute`.
#include <string>
#include <vector>

#include "platform/audio/AudioSource.h"
#include "platform/core/Component.h"
#include "platform/core/Fields.h"
#include "platform/core/Registry.h"

namespace game {

struct Sound {
    std::string name;
    const platform::AudioClip* clip = nullptr;
    float volum = 1.0f;
    bool loop = false;
    bool playOnAwake = false;
    platform::CompRef<platform::AudioSource> source;  // made by the manager at set-up

    static void describe(platform::FieldList& f);
};

class AudioManager : public platform::Component {
  public:
    std::vector<Sound> sounds;
    bool isSoundMute = false;
    static platform::CompRef<AudioManager> instance;

    void Play(std::string name);
    void Stop(std::string name);
    void BgController(bool play);
    void KillAllSounds();
    // The background music's source plays (the settings toggles draw from it).
    bool isMusicPlaying() const;
    // A record's source, for tests and the dump; nullptr when there is no such record.
    platform::AudioSource* sourceOf(const std::string& name) const;

    void onCreate() override;

  private:
    const Sound* find(const std::string& name) const;
};

// Registers AudioManager, SoundManager, BgSoundController and AudioSounds.
void registerAudioManagerKinds(platform::ComponentRegistry& registry);

}  // namespace game
