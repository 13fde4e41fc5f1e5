/*
 * Turns each sound record into an audio source on the manager's own object, then plays and stops
 * those sources. Effects are reached by record name, the music by its position 0, so the order of
 * the records matters. The first manager created builds the sources and stays reachable through
 * the static instance. The registration at the end ties the audio components' members to the names
 * they are known by outside C++.
 */
#include "game/shell/AudioManager.h"

#include "game/shell/AudioSounds.h"
#include "game/shell/BgSoundController.h"
#include "game/shell/SoundManager.h"
#include "platform/core/Registry.h"
#include "platform/core/Runtime.h"

namespace game {

using namespace platform;

CompRef<AudioManager> AudioManager::instance;

// The source has no entry here because onCreate makes it afresh from the other fields.
void Sound::describe(FieldList& f) {
    f.add("name", &Sound::name);
    f.add("clip", &Sound::clip);
    f.add("volum", &Sound::volum);
    f.add("loop", &Sound::loop);
    f.add("playOnAwake", &Sound::playOnAwake);
}

void AudioManager::onCreate() {
    if (instance && instance.get() != this) {
        // The manager of an earlier scene stays; this copy goes with its object at once.
        runtime().destroyImmediate(object());
        // The object took this component with it, so no member may be touched from here on.
        return;
    }
    instance = CompRef<AudioManager>(this);
    // Without this the object, and every source added below, would go with the next single-mode
    // scene load.
    object().markPersistent();
    for (Sound& s : sounds) {
        auto src = std::make_unique<AudioSource>();
        src->clip = s.clip;
        src->volume = s.volum;
        src->loop = s.loop;
        src->playOnAwake = s.playOnAwake;
        // The record keeps only a handle, since addComponent takes ownership. Clip, volume and
        // loop were copied once, so changing a record later does not reach its source.
        s.source =
            CompRef<AudioSource>(static_cast<AudioSource*>(object().addComponent(std::move(src))));
    }
}

// Searches in order, so the first of two records with the same name wins. The pointer leads into
// the vector and holds only until that changes.
const Sound* AudioManager::find(const std::string& name) const {
    for (const Sound& s : sounds)
        if (s.name == name) return &s;
    return nullptr;
}

// The lookup comes before the mute check, so an unknown name is logged even while muted. Mute
// blocks new plays only; what already sounds goes on until it is stopped.
void AudioManager::Play(std::string name) {
    const Sound* s = find(name);
    if (!s) {
        log().error("Sound " + name + " not found");
        return;
    }
    if (isSoundMute) return;
    if (s->source) s->source->play();
}

void AudioManager::Stop(std::string name) {
    const Sound* s = find(name);
    if (!s) {
        log().error("Sound " + name + " not found");
        return;
    }
    if (s->source) s->source->stop();
}

// Does not look at isSoundMute, which keeps the music switch independent of the effects switch.
void AudioManager::BgController(bool play) {
    if (sounds.empty() || !sounds[0].source) return;  // no music record: nothing to switch
    if (play)
        sounds[0].source->play();
    else
        sounds[0].source->stop();
}

// Starts at 1 to leave the music running; with no records or just the music the loop does nothing.
void AudioManager::KillAllSounds() {
    for (std::size_t i = 1; i < sounds.size(); ++i)
        if (sounds[i].source) sounds[i].source->stop();
}

bool AudioManager::isMusicPlaying() const {
    return !sounds.empty() && sounds[0].source && sounds[0].source->isPlaying();
}

// Also nullptr when the record exists but its source was not made or is gone.
AudioSource* AudioManager::sourceOf(const std::string& name) const {
    const Sound* s = find(name);
    return s ? s->source.get() : nullptr;
}

void registerAudioManagerKinds(ComponentRegistry& r) {
    r.add<AudioManager>("AudioManager", [](KindBuilder<AudioManager>& k) {
        k.field("sounds", &AudioManager::sounds);
        k.field("isSoundMute", &AudioManager::isSoundMute);
        k.op("Play", &AudioManager::Play);
        k.op("Stop", &AudioManager::Stop);
        k.op("BgController", &AudioManager::BgController);
        k.op("KillAllSounds", &AudioManager::KillAllSounds);
    });
    r.add<SoundManager>("SoundManager", [](KindBuilder<SoundManager>& k) {
        k.field("effectSource", &SoundManager::effectSource);
        k.field("loopSource", &SoundManager::loopSource);
        k.field("buttonClick", &SoundManager::buttonClick);
        k.field("hitPSEffect", &SoundManager::hitPSEffect);
        k.field("arrayOfCheerUps", &SoundManager::arrayOfCheerUps);
        k.field("LetsPlay", &SoundManager::LetsPlay);
        k.field("LetsGetCreative", &SoundManager::LetsGetCreative);
        k.op("StopLoop", &SoundManager::StopLoop);
    });
    r.add<BgSoundController>("BgSoundController");
    r.add<AudioSounds>("AudioSounds", [](KindBuilder<AudioSounds>& k) {
        k.field("button1", &AudioSounds::button1).field("matchcard", &AudioSounds::matchcard);
        k.field("fountain", &AudioSounds::fountain).field("itemdrop", &AudioSounds::itemdrop);
        k.field("itemdrop1", &AudioSounds::itemdrop1).field("cardflip", &AudioSounds::cardflip);
        k.field("jump", &AudioSounds::jump).field("blast", &AudioSounds::blast);
        k.field("objectchange1", &AudioSounds::objectchange1);
        k.field("objectchange2", &AudioSounds::objectchange2);
        k.field("objectchange3", &AudioSounds::objectchange3);
        k.field("wrongInput", &AudioSounds::wrongInput);
    });
}

}  // namespace game
