#pragma once
// A sound player on a scene object: one main clip (play, stop, loop) plus any number of
// overlapping one-shots. Sound runs in real time: time scale 0 does not pause it. Disabling the
// component or deactivating or destroying its object stops everything it plays.
#include "platform/audio/AudioBackend.h"
#include "platform/core/Component.h"
#include "platform/core/Fields.h"

namespace platform {

class AudioSource : public Component {
  public:
    const AudioClip* clip = nullptr;
    float volume = 1.0f;  // 0..1
    bool loop = false;
    bool playOnAwake = true;  // plays `clip` whenever the component becomes enabled

    // (Re)starts `clip` from its beginning; nothing without a clip.
    void play();
    // Stops the main clip and every one-shot of this source.
    void stop();
    // The main clip plays (one-shots do not count).
    bool isPlaying() const;
    // Plays `oneShot` once at volume * volumeScale, over whatever else this source plays.
    void playOneShot(const AudioClip* oneShot, float volumeScale = 1.0f);
    int oneShotsPlaying() const;
    // Seconds into the main clip (0 when stopped).
    float time() const;

    void Play() { play(); }
    void Stop() { stop(); }

    void onEnable() override;
    void onDisable() override;
    void onDestroy() override;

  private:
    friend class Audio;
    VoiceId voice_ = 0;  // the main clip's voice, 0 when none
};

}  // namespace platform
