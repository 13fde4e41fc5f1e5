#pragma once
// Sounds through SDL2_mixer: each clip is loaded once into a chunk; every voice gets a mixer
// channel of its own (more are allocated when all are busy); loops use the mixer's endless loop.
// One long loop at a time (the background music) is streamed from its file instead: decoded
// whole, the music's 38 s held 6.5 MiB for the whole run.
#include <map>
#include <memory>
#include <string>

#include "platform/audio/AudioBackend.h"

struct Mix_Chunk;
typedef struct _Mix_Music Mix_Music;

namespace platform {

class SdlMixerBackend final : public AudioBackend {
  public:
    // Opens the default device; nullptr with `error` set when there is none.
    static std::unique_ptr<SdlMixerBackend> open(std::string* error);
    ~SdlMixerBackend() override;

    const char* name() const override { return "sdl_mixer"; }
    std::optional<double> clipLength(const AudioClip& clip) override;
    bool start(VoiceId voice, const AudioClip& clip, float volume, bool loop) override;
    void stop(VoiceId voice) override;
    void setVolume(VoiceId voice, float volume) override;
    void setDevicePaused(bool paused) override;

  private:
    SdlMixerBackend() = default;
    Mix_Chunk* chunk(const AudioClip& clip);
    int channelOf(VoiceId voice) const;
    bool startStream(VoiceId voice, const AudioClip& clip, float volume);

    std::map<const AudioClip*, Mix_Chunk*> chunks_;  // null: the file failed to load
    std::map<VoiceId, int> channels_;
    std::map<int, VoiceId> owners_;  // a channel is reused once its voice ends
    int channelCount_ = 0;
    std::map<const AudioClip*, Mix_Music*> streams_;  // null: not streamable
    VoiceId streamVoice_ = 0;
    bool streaming_ = false;
};

}  // namespace platform
