#pragma once
// The parental gate: an adult-only question in words ("What is six times seven?") answered on a
// keypad, asked before anything leaves the game or is meant for an adult (store and web links,
// the privacy settings, any purchase or permission prompt). A right answer runs the way out
// inside an adult pass of the device, so its link may open; a wrong digit, the cancel button or
// the back key closes the gate and nothing opens. The question changes every time, never to
// the answer of the one before, and comes from the device's unguessable source, so no two
// starts ask alike. Three wrong answers in a row and the gate waits out a pause (30 s, then
// twice as long each time, at most 5 minutes) shown as a clock, until an adult solves it; the
// pause is kept in the settings store and counts real time, so a restart does not end it.
//
//     ParentalGate::ask([] { platform::device().openUrl(url); });
//
// The gate is a scene object placed last on a canvas of every scene with a way out (scene
// data: the prompt's wording, its texts and keys); it starts inactive and shows itself while
// it asks. With no gate loaded the way out stays closed (one error line).
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/SceneObject.h"
#include "platform/render/Image.h"
#include "platform/render/Text.h"

namespace game {

class ParentalGate : public platform::Component {
  public:
    // Set in the scene editor. The prompt's "%1" and "%2" become the two factors in words.
    platform::CompRef<platform::Text> questionText;
    platform::CompRef<platform::Text> answerText;
    std::string questionFormat = "What is %1 times %2?";
    // Names of the numbers 0 to 9, in the game's language, comma-separated.
    std::string numberWords = "zero,one,two,three,four,five,six,seven,eight,nine";
    // Shown while a question is asked (the question, its answer box, the keypad).
    std::vector<platform::ObjectRef> questionParts;
    // Shown instead while the gate waits out a pause: a clock whose filled part is the time left.
    platform::ObjectRef pausePicture;
    platform::CompRef<platform::Image> pauseFill;

    // The factors run from kLowFactor to kHighFactor: every product has two digits.
    static constexpr int kLowFactor = 4;
    static constexpr int kHighFactor = 9;
    // Wrong answers in a row before a pause; the first pause and the longest, in seconds.
    static constexpr int kMissesBeforePause = 3;
    static constexpr int kFirstPause = 30;
    static constexpr int kLongestPause = 300;
    // Stored: wrong answers in a row, pauses since the last solved gate, the end of the pause
    // (seconds since kPauseEpoch), the last question's answer (written once it is closed).
    static constexpr const char* kMissesKey = "Gate.Misses";
    static constexpr const char* kPausesKey = "Gate.Pauses";
    static constexpr const char* kPauseEndKey = "Gate.PauseEnd";
    static constexpr const char* kLastAnswerKey = "Gate.LastAnswer";
    static constexpr int64_t kPauseEpoch = 1704067200;  // 2024-01-01 00:00 UTC

    // Asks the first gate of the loaded scenes. `onSolved` runs inside an adult pass when an
    // adult answers; `onClosed` when the gate closes without that (also with no gate loaded).
    static void ask(std::function<void()> onSolved, std::function<void()> onClosed = {});
    // True while a gate of the loaded scenes is asking.
    static bool isOpen();

    // --- bound to the gate's buttons ---
    void KeyPressed(int32_t digit);
    void Cancel();

    // The keys of the answer in the order an adult presses them, while open: what scripted
    // plays press through the input path (`click-field ... ParentalGate answerKeys`). A test
    // hook: dumps and the browser page show it only with test hooks on.
    std::vector<platform::ObjectRef> answerKeys;

    // The expected answer while a question is asked (tests); 0 when closed or pausing.
    int32_t answer() const { return open_ && !pausing_ ? answer_ : 0; }
    const std::string& typed() const { return typed_; }
    // True while the gate shows its pause instead of a question.
    bool pausing() const { return open_ && pausing_; }
    // Seconds of the pause still to wait (0: the gate asks); a clock gone back keeps it no
    // longer than the pause itself.
    int64_t pauseSecondsLeft();
    // The length of the n-th pause since the last solved gate (n from 1).
    static int pauseLength(int n);

    // The question and the number words in the player's language ("gate.question" and
    // "gate.numbers" of the string tables); the scene data holds the English ones.
    void onValidate() override;
    void onFrame() override;
    void onDisable() override;

  private:
    void open(std::function<void()> onSolved, std::function<void()> onClosed);
    void askQuestion();
    void showPause();
    void updatePause();
    void showParts(bool question);
    void missed();
    void close(bool solved);
    void drawAnswer();
    std::string word(int n) const;
    int64_t now();

    std::function<void()> onSolved_, onClosed_;
    int32_t answer_ = 0;
    std::string typed_;
    bool open_ = false;
    bool pausing_ = false;
};

}  // namespace game
