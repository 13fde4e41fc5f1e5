/*
 * Plays voices through SDL_mixer by two routes. A looping voice first tries the single music
 * stream, which takes it when the stream is free and the clip is long enough; otherwise the clip
 * is decoded once into a cached chunk and gets a mixer channel. Two maps, voice to channel and
 * channel to voice, are kept in step so that later stop and volume calls reach the right sound. An
 * object comes only from open(), and its destructor shuts the mixer down.
 */
#include "platform/audio/sdl_mixer/SdlMixerBackend.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>

#include "platform/audio/ClipLength.h"
#include "platform/core/Assets.h"
#include "platform/core/Log.h"

namespace platform {

namespace {
constexpr int kInitialChannels = 32;
constexpr double kStreamSeconds = 10.0;  // loops at least this long are streamed
}

std::unique_ptr<SdlMixerBackend> SdlMixerBackend::open(std::string* error) {
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        if (error) *error = SDL_GetError();
        return nullptr;
    }
    Mix_Init(MIX_INIT_OGG);
    if (Mix_OpenAudio(44100, MIX_DEFAULT_FORMAT, 2, 1024) != 0) {
        if (error) *error = Mix_GetError();
        Mix_Quit();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return nullptr;
    }
    std::unique_ptr<SdlMixerBackend> b(new SdlMixerBackend());
    b->channelCount_ = Mix_AllocateChannels(kInitialChannels);
    return b;
}

// Halts playback before freeing, so nothing still sounding reads released memory, and frees while
// the mixer is open. Null entries mark clips that failed to load or do not stream.
SdlMixerBackend::~SdlMixerBackend() {
    Mix_HaltMusic();
    for (auto& [clip, m] : streams_)
        if (m) Mix_FreeMusic(m);
    Mix_HaltChannel(-1);
    for (auto& [clip, c] : chunks_)
        if (c) Mix_FreeChunk(c);
    Mix_CloseAudio();
    Mix_Quit();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

// A failed load is cached as null too, so its error is logged once per clip and the file is not
// tried again.
Mix_Chunk* SdlMixerBackend::chunk(const AudioClip& clip) {
    if (auto it = chunks_.find(&clip); it != chunks_.end()) return it->second;
    Mix_Chunk* c = Mix_LoadWAV(clip.file.c_str());
    if (!c) log().error("Cannot load sound '" + clip.ref + "': " + Mix_GetError());
    chunks_.emplace(&clip, c);
    return c;
}

std::optional<double> SdlMixerBackend::clipLength(const AudioClip& clip) {
    if (auto len = readClipLength(clip.file)) return len;
    // A format the header reader does not know: measure the decoded chunk.
    Mix_Chunk* c = chunk(clip);
    int freq = 0, channels = 0;
    Uint16 format = 0;
    if (!c || !Mix_QuerySpec(&freq, &format, &channels) || freq <= 0 || channels <= 0)
        return std::nullopt;
    const int bytes = SDL_AUDIO_BITSIZE(format) / 8;
    // Chunks are held in the device's format, so its spec gives the byte rate: at 44100 Hz, 2
    // channels and 2 bytes a sample, 352800 bytes last 2 seconds.
    return double(c->alen) / double(freq * channels * std::max(1, bytes));
}

// Both maps must agree, so an id whose channel has passed to a newer voice gives -1 instead of
// that voice's channel.
int SdlMixerBackend::channelOf(VoiceId voice) const {
    auto it = channels_.find(voice);
    if (it == channels_.end()) return -1;
    auto owner = owners_.find(it->second);
    return owner != owners_.end() && owner->second == voice ? it->second : -1;
}

bool SdlMixerBackend::startStream(VoiceId voice, const AudioClip& clip, float volume) {
    auto [it, fresh] = streams_.try_emplace(&clip, nullptr);
    // The header is read on the first try only; a short or unreadable clip keeps its null entry
    // and falls back to a chunk.
    if (fresh) {
        const auto len = readClipLength(clip.file);
        if (len && *len >= kStreamSeconds) it->second = Mix_LoadMUS(clip.file.c_str());
    }
    if (!it->second || Mix_PlayMusic(it->second, -1) != 0) return false;
    Mix_VolumeMusic(int(std::clamp(volume, 0.0f, 1.0f) * MIX_MAX_VOLUME));
    streamVoice_ = voice;
    streaming_ = true;
    return true;
}

bool SdlMixerBackend::start(VoiceId voice, const AudioClip& clip, float volume, bool loop) {
    // A second long loop while one streams is decoded as a chunk: the mixer streams one.
    if (loop && !streaming_ && startStream(voice, clip, volume)) return true;
    Mix_Chunk* c = chunk(clip);
    if (!c) return false;
    int ch = Mix_PlayChannel(-1, c, loop ? -1 : 0);
    if (ch < 0) {  // every channel busy: one voice per channel, so make room
        channelCount_ = Mix_AllocateChannels(channelCount_ * 2);
        ch = Mix_PlayChannel(-1, c, loop ? -1 : 0);
    }
    if (ch < 0) {
        log().error("Cannot play sound '" + clip.ref + "': " + Mix_GetError());
        return false;
    }
    Mix_Volume(ch, int(std::clamp(volume, 0.0f, 1.0f) * MIX_MAX_VOLUME));
    // A voice that ended by itself leaves its entries behind; they are dropped here, when its
    // channel is reused.
    if (auto old = owners_.find(ch); old != owners_.end()) channels_.erase(old->second);
    owners_[ch] = voice;
    channels_[voice] = ch;
    return true;
}

void SdlMixerBackend::stop(VoiceId voice) {
    // The id alone is not enough, since streamVoice_ keeps its last value after the stream stops.
    if (streaming_ && voice == streamVoice_) {
        Mix_HaltMusic();
        streaming_ = false;
        return;
    }
    const int ch = channelOf(voice);
    if (ch >= 0) {
        Mix_HaltChannel(ch);
        owners_.erase(ch);
    }
    channels_.erase(voice);
}

void SdlMixerBackend::setVolume(VoiceId voice, float volume) {
    if (streaming_ && voice == streamVoice_) {
        Mix_VolumeMusic(int(std::clamp(volume, 0.0f, 1.0f) * MIX_MAX_VOLUME));
        return;
    }
    const int ch = channelOf(voice);
    if (ch >= 0) Mix_Volume(ch, int(std::clamp(volume, 0.0f, 1.0f) * MIX_MAX_VOLUME));
}

void SdlMixerBackend::setDevicePaused(bool paused) {
    // The game never pauses a channel itself, so resuming all of them restores what it had.
    if (paused) {
        Mix_Pause(-1);
        Mix_PauseMusic();
    } else {
        Mix_Resume(-1);
        Mix_ResumeMusic();
    }
}

}  // namespace platform
