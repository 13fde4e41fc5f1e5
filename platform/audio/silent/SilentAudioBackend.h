#pragma once
// Plays nothing: the audio subsystem's state machine alone says what "plays".
#include "platform/audio/AudioBackend.h"

namespace platform {

class SilentAudioBackend final : public AudioBackend {
  public:
    const char* name() const override { return "silent"; }
    bool start(VoiceId, const AudioClip&, float, bool) override { return true; }
    void stop(VoiceId) override {}
    void setVolume(VoiceId, float) override {}
};

}  // namespace platform
