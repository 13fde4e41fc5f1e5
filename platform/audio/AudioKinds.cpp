/*
 * Binds AudioSource's fields and operations to the string names the component registry knows them
 * by, and picks the audio backend for a run. The silent backend serves both when it is asked for
 * and when the mixer fails to open, so the caller gets a backend either way.
 */
#include "platform/audio/AudioKinds.h"

#include "platform/audio/AudioSource.h"
#include "platform/audio/sdl_mixer/SdlMixerBackend.h"
#include "platform/audio/silent/SilentAudioBackend.h"
#include "platform/core/Log.h"
#include "platform/core/Registry.h"

namespace platform {

void registerAudioKinds(ComponentRegistry& registry) {
    registry.add<AudioSource>("AudioSource", [](KindBuilder<AudioSource>& k) {
        k.field("clip", &AudioSource::clip);
        k.field("volume", &AudioSource::volume);
        k.field("loop", &AudioSource::loop);
        k.field("playOnAwake", &AudioSource::playOnAwake);
        k.op("Play", &AudioSource::Play);
        k.op("Stop", &AudioSource::Stop);
    });
}

std::unique_ptr<AudioBackend> openAudioBackend(bool silent, Log& log) {
    if (silent) return std::make_unique<SilentAudioBackend>();
    std::string error;
    if (auto mixer = SdlMixerBackend::open(&error)) return mixer;
    // `error` was filled by the failed open() just above. A run that asked for silence returned
    // earlier and logs nothing.
    log.debug("No audio device (" + error + "); sounds are silent");
    return std::make_unique<SilentAudioBackend>();
}

}  // namespace platform
