// The audio state machine (silent backend), clip lengths from file headers, and the mixer
// backend on SDL's dummy device.
#include <gtest/gtest.h>

#include <cstdlib>

#include "platform/audio/Audio.h"
#include "platform/audio/AudioKinds.h"
#include "platform/audio/ClipLength.h"
#include "platform/audio/silent/SilentAudioBackend.h"
#include "platform/core/Runtime.h"

using namespace platform;

namespace {

// Drives the audio state machine through an AudioSource and compares the backend calls it makes,
// kept as text such as "start 1 beep". Time advances through runFrames in steps of 1/60 s, so a
// clip's end falls on a known frame. take() hands over the calls gathered so far and empties the
// list, so a later check sees newer calls alone. Two tests do without that fixture: one reads clip
// lengths from sound files, the other opens the mixer.
const std::string kData = std::string(HOSPITAL_SOURCE_DIR) + "/tests/platform/audio/data";

TEST(ClipLengthTest, ReadsWavAndOggHeaders) {
    const struct {
        const char* file;
        std::optional<double> seconds;
    } cases[] = {
        {"beep.wav", 0.5},       // 8 kHz mono 8-bit PCM
        {"tone.ogg", 0.750023},  // Vorbis, 22.05 kHz mono
        {"music.ogg", 2.25},     // Vorbis, 48 kHz stereo
        {"broken.ogg", std::nullopt},
        {"missing.wav", std::nullopt},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.file);
        const auto len = readClipLength(kData + "/sounds/" + c.file);
        // Fatal, so a length read from a file expected to have none ends the test before the empty
        // expected value is dereferenced.
        ASSERT_EQ(len.has_value(), c.seconds.has_value());
        if (len) {
            EXPECT_NEAR(*len, *c.seconds, 1e-4);
        }
    }
}

// Records what the state machine tells the backend.
struct RecordingBackend final : AudioBackend {
    std::vector<std::string>* calls;
    explicit RecordingBackend(std::vector<std::string>* c) : calls(c) {}
    const char* name() const override { return "recording"; }
    // Accepts each voice, so a clip ends here by the state machine's own clock. The start volume
    // is not recorded; volumes show up through setVolume.
    bool start(VoiceId v, const AudioClip& clip, float, bool loop) override {
        calls->push_back("start " + std::to_string(v) + " " + clip.name + (loop ? " loop" : ""));
        return true;
    }
    void stop(VoiceId v) override { calls->push_back("stop " + std::to_string(v)); }
    void setVolume(VoiceId v, float vol) override {
        calls->push_back("volume " + std::to_string(v) + " " + std::to_string(int(vol * 100)));
    }
};

class AudioTest : public ::testing::Test {
  protected:
    void SetUp() override {
        rt.assets().setRoot(kData);
        registerAudioKinds(rt.registry());
        audio =
            rt.addSubsystem(std::make_unique<Audio>(std::make_unique<RecordingBackend>(&calls)));
        rt.createScene("Test");
        obj = &rt.createObject("Speaker");
        src = obj->addComponent<AudioSource>();
        beep = rt.assets().clip("beep");  // 0.5 s
        tone = rt.assets().clip("tone");  // 0.75 s
        // A fatal failure here keeps the test body from running with null clips.
        ASSERT_TRUE(beep && tone);
    }
    std::vector<std::string> take() { return std::exchange(calls, {}); }

    // Declared before the runtime and so destroyed after it: the backend the runtime holds can
    // still write here while it is being torn down.
    std::vector<std::string> calls;
    Runtime rt;
    Audio* audio = nullptr;
    SceneObject* obj = nullptr;
    AudioSource* src = nullptr;
    const AudioClip* beep = nullptr;
    const AudioClip* tone = nullptr;
};

using V = std::vector<std::string>;

TEST_F(AudioTest, ClipPlaysForItsLengthInRealTimeThenStops) {
    src->clip = beep;
    src->play();
    rt.time().setTimeScale(0.0f);  // sound ignores the game's time scale
    // The 0.5 s of beep are 30 frames, so after 29 the clock stands at 29/60 = 0.483 s and the
    // next frame reaches the end.
    rt.runFrames(29);
    EXPECT_TRUE(src->isPlaying());
    EXPECT_NEAR(src->time(), 29.0f / 60.0f, 1e-4);
    rt.runFrames(1);
    EXPECT_FALSE(src->isPlaying());
    EXPECT_EQ(src->time(), 0.0f);
    EXPECT_EQ(take(), (V{"start 1 beep", "stop 1"}));
}

TEST_F(AudioTest, PlayRestartsAndStopEndsAtOnce) {
    src->clip = beep;
    src->play();
    rt.runFrames(20);
    src->play();  // from the beginning again, on a new voice
    // Together 40 frames, past the 30 that one run of beep takes; it still plays because the
    // second play() set the clock back to zero.
    rt.runFrames(20);
    EXPECT_TRUE(src->isPlaying());
    src->stop();
    EXPECT_FALSE(src->isPlaying());
    EXPECT_TRUE(audio->playing().empty());
    EXPECT_EQ(take(), (V{"start 1 beep", "stop 1", "start 2 beep", "stop 2"}));
}

TEST_F(AudioTest, LoopKeepsPlayingAndWraps) {
    src->clip = beep;
    src->loop = true;
    src->play();
    rt.runFrames(75);  // 1.25 s
    ASSERT_TRUE(src->isPlaying());
    // Two full cycles of 0.5 s are taken off the 1.25 s.
    EXPECT_NEAR(src->time(), 0.25f, 1e-3);
    const auto now = audio->playing();
    ASSERT_EQ(now.size(), 1u);
    EXPECT_EQ(now[0].clip, "beep");
    EXPECT_TRUE(now[0].loop);
    EXPECT_EQ(now[0].object, "Speaker");
    src->loop = false;  // ends at the end of the running cycle
    // 0.25 s of the cycle is left, which is 15 frames: 14 keep it playing and one more ends it.
    // The backend voice is not restarted for this, hence the single start and stop below.
    rt.runFrames(14);
    EXPECT_TRUE(src->isPlaying());
    rt.runFrames(1);
    EXPECT_FALSE(src->isPlaying());
    EXPECT_EQ(take(), (V{"start 1 beep loop", "stop 1"}));
}

// The app starts silent and moves what plays to the device after the first frame: every voice
// starts there from the top and keeps its clock; one the device refuses ends.
TEST_F(AudioTest, VoicesMoveToANewBackend) {
    struct Refusing final : AudioBackend {
        std::vector<std::string>* calls;
        explicit Refusing(std::vector<std::string>* c) : calls(c) {}
        const char* name() const override { return "refusing"; }
        bool start(VoiceId v, const AudioClip& clip, float, bool) override {
            calls->push_back("start " + std::to_string(v) + " " + clip.name);
            return clip.name != "tone";
        }
        void stop(VoiceId v) override { calls->push_back("stop " + std::to_string(v)); }
        void setVolume(VoiceId, float) override {}
    };
    src->clip = beep;
    src->loop = true;
    src->play();
    AudioSource* other = rt.createObject("Radio").addComponent<AudioSource>();
    other->clip = tone;
    other->play();
    rt.runFrames(6);
    take();
    std::vector<std::string> moved;
    audio->setBackend(std::make_unique<Refusing>(&moved));
    // The outgoing backend is told to stop both voices, and the new one gets them under their old
    // numbers.
    EXPECT_EQ(take(), (V{"stop 1", "stop 2"}));
    EXPECT_EQ(moved, (V{"start 1 beep", "start 2 tone"}));
    EXPECT_TRUE(src->isPlaying());
    EXPECT_NEAR(src->time(), 0.1f, 1e-3);
    EXPECT_FALSE(other->isPlaying());
    EXPECT_EQ(audio->playing().size(), 1u);
    audio->setBackend(nullptr);  // the silent one: `moved` goes before the runtime
    EXPECT_EQ(moved.back(), "stop 1");
    EXPECT_TRUE(src->isPlaying());
}

TEST_F(AudioTest, LoopSwitchedOnWhilePlayingRestartsTheBackendVoiceLooping) {
    src->clip = beep;
    src->play();
    src->loop = true;
    // 40 frames outlast one run of 30. The backend voice was started without looping and would end
    // after one pass, so it is stopped and started again under the same number.
    rt.runFrames(40);
    EXPECT_TRUE(src->isPlaying());
    EXPECT_EQ(take(), (V{"start 1 beep", "stop 1", "start 1 beep loop"}));
}

TEST_F(AudioTest, OneShotsOverlapEachOtherAndTheMainClip) {
    src->clip = tone;
    src->play();
    src->playOneShot(beep);
    rt.runFrames(10);
    src->playOneShot(beep, 0.5f);
    EXPECT_EQ(src->oneShotsPlaying(), 2);
    EXPECT_EQ(audio->playing().size(), 3u);
    // At frame 30 the second one-shot has run 20 frames, 0.333 s, and tone is at 0.5 s of 0.75, so
    // both go on.
    rt.runFrames(20);  // the first one-shot ends at 0.5 s
    EXPECT_EQ(src->oneShotsPlaying(), 1);
    EXPECT_TRUE(src->isPlaying());
    src->stop();  // everything of the source
    EXPECT_EQ(src->oneShotsPlaying(), 0);
    EXPECT_TRUE(audio->playing().empty());
}

TEST_F(AudioTest, VolumeChangesReachThePlayingVoices) {
    src->clip = tone;
    src->play();
    src->playOneShot(beep, 0.5f);
    take();
    src->volume = 0.6f;
    // The changed field reaches the backend with the next frame. Voice 2 gets the source volume
    // times its own, 0.6 * 0.5 = 0.3.
    rt.runFrames(1);
    EXPECT_EQ(take(), (V{"volume 1 60", "volume 2 30"}));
}

TEST_F(AudioTest, PlayOnAwakeAndDeactivationAndDestruction) {
    SceneObject& other = rt.createObject("Radio");
    // Inactive before the source is added, so clip and loop are in place when the enable starts
    // it.
    other.setActive(false);
    auto* radio = other.addComponent<AudioSource>();
    radio->clip = tone;
    radio->loop = true;
    other.setActive(true);  // playOnAwake starts it with the enable
    EXPECT_TRUE(radio->isPlaying());
    EXPECT_TRUE(audio->isPlaying("tone"));
    other.setActive(false);
    EXPECT_FALSE(radio->isPlaying());
    other.setActive(true);
    radio->playOneShot(beep);
    rt.destroy(other);
    // destroy() marks the object; the removal that ends its voices comes at the end of this frame.
    rt.runFrames(1);
    EXPECT_TRUE(audio->playing().empty());
}

TEST_F(AudioTest, UnreadableClipLogsOnceAndDoesNotPlay) {
    const AudioClip* broken = rt.assets().clip("broken");
    ASSERT_TRUE(broken);
    src->clip = broken;
    src->play();
    src->play();
    EXPECT_FALSE(src->isPlaying());
    EXPECT_EQ(rt.log().written(), 1u);
}

// The 0 passed to setenv leaves a driver already named in the environment in place.
TEST(AudioBackendTest, MixerOnTheDummyDevicePlaysAndFallsBackWhenAsked) {
    ::setenv("SDL_AUDIODRIVER", "dummy", 0);
    Log log;
    EXPECT_STREQ(openAudioBackend(true, log)->name(), "silent");
    auto backend = openAudioBackend(false, log);
    ASSERT_STREQ(backend->name(), "sdl_mixer") << (log.lines().empty() ? "" : log.lines()[0].text);
    AudioClip tone{"tone", "tone", kData + "/sounds/tone.ogg"};
    AudioClip broken{"broken", "broken", kData + "/sounds/broken.ogg"};
    EXPECT_NEAR(backend->clipLength(tone).value_or(0), 0.75, 1e-3);
    // More voices than the first channel allocation, so channels are added.
    for (VoiceId v = 1; v <= 40; ++v) EXPECT_TRUE(backend->start(v, tone, 0.5f, v % 2 == 0));
    backend->setVolume(3, 0.1f);
    for (VoiceId v = 1; v <= 40; ++v) backend->stop(v);
    // Voice 99 was never started: stop must put up with a number it does not know.
    backend->stop(99);
    EXPECT_FALSE(backend->start(41, broken, 1.0f, false));
}

}  // namespace
