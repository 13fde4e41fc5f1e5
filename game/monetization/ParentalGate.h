#pragma once
// The parental gate: an adult-only question in words ("What is six times seven?") answered on a
// keypad, asked before anything leaves the game or is meant for an adult (store and web links,
// the privacy settings, any purchase or permission prompt). A right answer runs the way out
// inside an adult pass of the device, so its link may open; a wrong digit, the cancel button or
// the back key closes the gate and nothing opens. The question changes every time.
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

    // Asks the first gate of the loaded scenes. `onSolved` runs inside an adult pass when an
    // adult answers; `onClosed` when the gate closes without that (also with no gate loaded).
    static void ask(std::function<void()> onSolved, std::function<void()> onClosed = {});
    // True while a gate of the loaded scenes is asking.
    static bool isOpen();

    // --- bound to the gate's buttons ---
    void KeyPressed(int32_t digit);
    void Cancel();

    // The keys of the answer in the order an adult presses them, while open: what scripted
    // plays press through the input path (`click-field ... ParentalGate answerKeys`).
    std::vector<platform::ObjectRef> answerKeys;

    // The expected answer while open (tests, scripted plays); 0 when closed.
    int32_t answer() const { return open_ ? answer_ : 0; }
    const std::string& typed() const { return typed_; }

    // The question and the number words in the player's language ("gate.question" and
    // "gate.numbers" of the string tables); the scene data holds the English ones.
    void onValidate() override;
    void onFrame() override;
    void onDisable() override;

  private:
    void open(std::function<void()> onSolved, std::function<void()> onClosed);
    void close(bool solved);
    void drawAnswer();
    std::string word(int n) const;

    std::function<void()> onSolved_, onClosed_;
    int32_t answer_ = 0;
    std::string typed_;
    bool open_ = false;
};

}  // namespace game
