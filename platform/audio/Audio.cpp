/*
 * Keeps the list of sounding voices and their clocks, and mirrors each change to a backend that
 * makes the sound. A source's play or playOneShot goes through start, which adds a voice; advance
 * then moves the clocks, follows the source's volume and ends or wraps voices. A source remembers
 * just its main voice, by id in voice_, where 0 means none; one-shots are found through the
 * voice's link to its source.
 */
#include "platform/audio/Audio.h"

#include <algorithm>
#include <cmath>

#include "platform/audio/ClipLength.h"
#include "platform/audio/silent/SilentAudioBackend.h"
#include "platform/core/Runtime.h"

namespace platform {

std::optional<double> AudioBackend::clipLength(const AudioClip& clip) {
    return readClipLength(clip.file);
}

// A null backend becomes the silent one, here and in setBackend, so the other methods use backend_
// without a check.
Audio::Audio(std::unique_ptr<AudioBackend> backend)
    : backend_(backend ? std::move(backend) : std::make_unique<SilentAudioBackend>()) {}

Audio::~Audio() {
    for (const auto& v : voices_) backend_->stop(v.id);
}

void Audio::setBackend(std::unique_ptr<AudioBackend> next) {
    for (const auto& v : voices_) backend_->stop(v.id);
    backend_ = next ? std::move(next) : std::make_unique<SilentAudioBackend>();
    // Voices keep their ids across the swap, so a source's voice_ still finds its voice. Those the
    // new backend refuses are dropped.
    std::erase_if(voices_, [&](Voice& v) {
        if (backend_->start(v.id, *v.clip, v.volume, v.loop)) return false;
        // The ids are compared because a refused one-shot must not clear the source's main voice.
        if (AudioSource* src = v.source.get(); src && src->voice_ == v.id) src->voice_ = 0;
        return true;
    });
}

Audio& Audio::of(Runtime& rt) {
    if (auto* a = rt.subsystem<Audio>()) return *a;
    return *rt.addSubsystem(std::make_unique<Audio>(std::make_unique<SilentAudioBackend>()));
}

double Audio::clipLength(const AudioClip& clip) {
    for (const auto& [c, len] : lengths_)
        if (c == &clip) return len;
    if (clip.missing) return 0.0;  // said once when the scene named it; it stays silent
    auto len = backend_->clipLength(clip);
    if (!len) log().error("Cannot read the length of sound '" + clip.ref + "' (" + clip.file + ")");
    // A failed read is stored as 0, so the error is logged once per clip and later starts stay
    // silent. The key is the clip's address.
    lengths_.emplace_back(&clip, len.value_or(0.0));
    return len.value_or(0.0);
}

VoiceId Audio::start(AudioSource& src, const AudioClip& clip, bool oneShot, float volumeScale) {
    const double length = clipLength(clip);
    // Zero means no voice was made. A positive length is also what lets advance use it as a
    // divisor.
    if (length <= 0.0) return 0;
    const VoiceId id = ++nextVoice_;
    const bool loop = !oneShot && src.loop;
    const float volume = std::clamp(src.volume * volumeScale, 0.0f, 1.0f);
    if (!backend_->start(id, clip, volume, loop)) return 0;
    // The unclamped scale is kept beside the clamped volume, so advance can work the volume out
    // again when the source's own changes.
    voices_.push_back(
        Voice{id, Ref<AudioSource>(&src), &clip, volumeScale, oneShot, loop, volume, length});
    return id;
}

void Audio::stopVoice(VoiceId id) {
    auto it =
        std::find_if(voices_.begin(), voices_.end(), [&](const Voice& v) { return v.id == id; });
    if (it == voices_.end()) return;
    backend_->stop(id);
    voices_.erase(it);
}

void Audio::stopSource(const AudioSource& src) {
    // Takes one-shots along with the main voice, unlike stopVoice, which ends a single id.
    std::erase_if(voices_, [&](const Voice& v) {
        if (v.source.get() != &src) return false;
        backend_->stop(v.id);
        return true;
    });
}

// The pointer goes into voices_, so use it before anything adds or removes a voice.
const Audio::Voice* Audio::find(VoiceId id) const {
    for (const auto& v : voices_)
        if (v.id == id) return &v;
    return nullptr;
}

int Audio::oneShots(const AudioSource& src) const {
    return int(std::count_if(voices_.begin(), voices_.end(),
                             [&](const Voice& v) { return v.oneShot && v.source.get() == &src; }));
}

std::vector<PlayingSound> Audio::playing() const {
    std::vector<PlayingSound> out;
    for (const auto& v : voices_) {
        AudioSource* src = v.source.get();
        out.push_back(PlayingSound{v.clip->ref, v.clip->name, src ? src->object().path() : "",
                                   v.loop, v.oneShot, v.volume, v.time});
    }
    return out;
}

bool Audio::isPlaying(std::string_view clip) const {
    return std::any_of(voices_.begin(), voices_.end(),
                       [&](const Voice& v) { return v.clip->ref == clip || v.clip->name == clip; });
}

void Audio::advance(Runtime&, float, float realDt) {
    // Runs on real time, so the scaled step is ignored; a negative step counts as zero.
    const double dt = std::max(0.0f, realDt);
    std::erase_if(voices_, [&](Voice& v) {
        AudioSource* src = v.source.get();
        auto end = [&] {
            backend_->stop(v.id);
            if (src && src->voice_ == v.id) src->voice_ = 0;
            return true;
        };
        // A voice ends on the first advance after its source is destroyed or disabled.
        if (!src || !src->isActiveAndEnabled()) return end();
        const float volume = std::clamp(src->volume * v.volumeScale, 0.0f, 1.0f);
        if (volume != v.volume) {
            v.volume = volume;
            backend_->setVolume(v.id, volume);
        }
        v.time += dt;
        if (v.time < v.length) return false;
        // The source's loop flag is read at the clip's end, so switching it off lets the current
        // pass finish.
        if (v.oneShot || !src->loop) return end();
        // Keeps the overshoot: a 2 s clip at 2.5 s goes on from 0.5 s.
        v.time = std::fmod(v.time, v.length);
        if (!v.loop) {  // looping was switched on while it played: the backend must loop too
            backend_->stop(v.id);
            v.loop = backend_->start(v.id, *v.clip, v.volume, true);
            if (!v.loop) return end();
        }
        return false;
    });
}

// ---- AudioSource -----------------------------------------------------------------------------

void AudioSource::play() {
    Audio& audio = Audio::of(runtime());
    // Cuts the previous main voice but leaves one-shots sounding. voice_ is zeroed first, so the
    // early return below leaves no stale id.
    if (voice_) audio.stopVoice(std::exchange(voice_, 0));
    if (!clip || !isActiveAndEnabled()) return;
    voice_ = audio.start(*this, *clip, false, 1.0f);
}

void AudioSource::stop() {
    voice_ = 0;
    // Looks the subsystem up without creating it, and does nothing when no runtime is current.
    if (Runtime* rt = Runtime::current())
        if (auto* audio = rt->subsystem<Audio>()) audio->stopSource(*this);
}

bool AudioSource::isPlaying() const {
    if (!voice_) return false;
    auto* audio = runtime().subsystem<Audio>();
    return audio && audio->find(voice_);
}

void AudioSource::playOneShot(const AudioClip* oneShot, float volumeScale) {
    if (!oneShot || !isActiveAndEnabled()) return;
    // The id is not kept, so one-shots overlap each other and isPlaying and time ignore them.
    Audio::of(runtime()).start(*this, *oneShot, true, std::max(0.0f, volumeScale));
}

int AudioSource::oneShotsPlaying() const {
    auto* audio = runtime().subsystem<Audio>();
    return audio ? audio->oneShots(*this) : 0;
}

float AudioSource::time() const {
    auto* audio = voice_ ? runtime().subsystem<Audio>() : nullptr;
    const auto* v = audio ? audio->find(voice_) : nullptr;
    return v ? float(v->time) : 0.0f;
}

void AudioSource::onEnable() {
    // Runs on every enabling, so a source switched off and on again starts its clip afresh.
    if (playOnAwake && clip) play();
}

void AudioSource::onDisable() {
    stop();
}
void AudioSource::onDestroy() {
    stop();
}

}  // namespace platform
