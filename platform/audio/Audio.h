#pragma once
// The audio subsystem: every playing voice with its clock. A voice plays for its clip's length
// (read from the file header) in real time, then ends unless it loops; the backend only renders.
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/audio/AudioBackend.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/Subsystem.h"

namespace platform {

struct PlayingSound {
    std::string clip;    // the clip's reference ("cheers/cheer_1")
    std::string name;    // its file name ("cheer_1")
    std::string object;  // path of the source's object
    bool loop = false;
    bool oneShot = false;
    float volume = 1.0f;
    double time = 0.0;  // seconds into the clip
};

class Audio : public Subsystem {
  public:
    explicit Audio(std::unique_ptr<AudioBackend> backend);
    ~Audio() override;
    // The runtime's audio subsystem, added with the silent backend on first use when the app
    // did not add one.
    static Audio& of(Runtime& rt);

    AudioBackend& backend() { return *backend_; }
    // Moves every voice to `next` (null: the silent backend): each starts there from its clip's
    // beginning and keeps its place in time here; one the new backend cannot play ends. The app
    // starts on the silent backend and opens the device once the first frame is on the screen.
    void setBackend(std::unique_ptr<AudioBackend> next);
    // What plays now, in the order it started.
    std::vector<PlayingSound> playing() const;
    // Whether a voice of the clip with this reference or file name plays.
    bool isPlaying(std::string_view clip) const;
    // Length of a clip in seconds (cached; 0 and one error line when unreadable).
    double clipLength(const AudioClip& clip);

    void advance(Runtime& rt, float dt, float realDt) override;

  private:
    friend class AudioSource;
    struct Voice {
        VoiceId id;
        Ref<AudioSource> source;
        const AudioClip* clip;
        float volumeScale;  // one-shots: their share of the source's volume
        bool oneShot;
        bool loop;     // as the backend was told
        float volume;  // as the backend was told
        double length;
        double time = 0.0;
    };
    VoiceId start(AudioSource& src, const AudioClip& clip, bool oneShot, float volumeScale);
    void stopVoice(VoiceId id);
    void stopSource(const AudioSource& src);
    const Voice* find(VoiceId id) const;
    int oneShots(const AudioSource& src) const;

    std::unique_ptr<AudioBackend> backend_;
    std::vector<Voice> voices_;
    std::vector<std::pair<const AudioClip*, double>> lengths_;
    VoiceId nextVoice_ = 0;
};

}  // namespace platform
