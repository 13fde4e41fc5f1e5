#pragma once
// Where sounds go. The audio subsystem keeps the state of every voice (what plays, for how long,
// looping or not) and tells the backend only to start, stop and re-level voices, so every
// backend shows the same state: the mixer one for a real device, the silent one for headless
// runs and tests.
#include <cstdint>
#include <memory>
#include <optional>

namespace platform {

struct AudioClip;
class Log;

using VoiceId = uint64_t;

class AudioBackend {
  public:
    virtual ~AudioBackend() = default;
    virtual const char* name() const = 0;
    // Seconds of sound in the clip; nullopt when the file cannot be read. The default reads the
    // file's header (readClipLength).
    virtual std::optional<double> clipLength(const AudioClip& clip);
    // Starts `voice` (ids are unique for the backend's life); false when it cannot be played.
    virtual bool start(VoiceId voice, const AudioClip& clip, float volume, bool loop) = 0;
    // Stopping an unknown or finished voice does nothing.
    virtual void stop(VoiceId voice) = 0;
    virtual void setVolume(VoiceId voice, float volume) = 0;
    // Holds every voice where it is while the app is in the background, and lets them go on.
    virtual void setDevicePaused(bool) {}
};

// The backend for this run, chosen once at start-up: the mixer on the default device unless
// `silent`; with no usable device the silent one, with one log line saying why.
std::unique_ptr<AudioBackend> openAudioBackend(bool silent, Log& log);

}  // namespace platform
