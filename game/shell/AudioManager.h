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

// Plays unnamed one-shot clips (the mini-games' cheers) and one looping clip.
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

class BgSoundController : public platform::Component {
  public:
    static platform::CompRef<BgSoundController> instance;
    static BgSoundController* Instance() { return instance.get(); }
    void onCreate() override;
};

// Holds clips for the scene data; no operation reads them.
class AudioSounds : public platform::Component {
  public:
    static platform::CompRef<AudioSounds> instance;
    const platform::AudioClip *button1 = nullptr, *matchcard = nullptr, *fountain = nullptr,
                              *itemdrop = nullptr, *itemdrop1 = nullptr, *cardflip = nullptr,
                              *jump = nullptr, *blast = nullptr, *objectchange1 = nullptr,
                              *objectchange2 = nullptr, *objectchange3 = nullptr,
                              *wrongInput = nullptr;
    void onCreate() override;
};

void registerAudioManagerKinds(platform::ComponentRegistry& registry);

}  // namespace game
