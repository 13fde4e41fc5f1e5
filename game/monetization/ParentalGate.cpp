/*
 * Asks a times-table question in words and runs one of two callbacks, depending on the digits
 * keyed in. ask() finds a gate and hands it the callbacks; open() stores them, draws the factors
 * and shows the object. KeyPressed(), Cancel(), the back key and deactivation all end in close(),
 * which is the one place that runs onSolved. open_ marks a question in progress, and input is
 * ignored without it.
 */
#include "game/monetization/ParentalGate.h"

#include <sstream>
#include <vector>

#include "platform/core/Runtime.h"
#include "platform/device/Device.h"
#include "platform/input/Input.h"
#include "platform/text/Strings.h"

namespace game {

using namespace platform;

namespace {
// Factors from four to nine: the product always has two digits and needs the times tables,
// which the game's players do not know yet.
constexpr int kLowFactor = 4;
constexpr int kHighFactor = 9;

// Replaces the first match only and returns the text unchanged when there is none, so a format
// lacking a marker still displays.
std::string replaced(std::string text, const std::string& what, const std::string& with) {
    const auto at = text.find(what);
    if (at != std::string::npos) text.replace(at, what.size(), with);
    return text;
}
}  // namespace

void ParentalGate::ask(std::function<void()> onSolved, std::function<void()> onClosed) {
    Runtime* rt = Runtime::current();
    // A gate waits inactive until it asks, so the search has to take in inactive objects.
    ParentalGate* gate = rt ? rt->findFirst<ParentalGate>(true) : nullptr;
    if (!gate) {
        if (rt)
            rt->log().error("No parental gate is loaded: the way out stays closed");
        if (onClosed) onClosed();
        return;
    }
    gate->open(std::move(onSolved), std::move(onClosed));
}

bool ParentalGate::isOpen() {
    Runtime* rt = Runtime::current();
    if (!rt) return false;
    for (ParentalGate* g : rt->findAll<ParentalGate>(true))
        if (g->open_) return true;
    return false;
}

void ParentalGate::onValidate() {
    questionFormat = localized(runtime(), "gate.question", questionFormat);
    numberWords = localized(runtime(), "gate.numbers", numberWords);
}

// Numbers beyond the list fall back to digits: 6 gives "six" from the default names, but "6" from
// a list of five.
std::string ParentalGate::word(int n) const {
    std::vector<std::string> words;
    std::stringstream in(numberWords);
    for (std::string w; std::getline(in, w, ',');) words.push_back(w);
    return n >= 0 && n < int(words.size()) ? words[std::size_t(n)] : std::to_string(n);
}

void ParentalGate::open(std::function<void()> onSolved, std::function<void()> onClosed) {
    // A gate already asking gives up its way out: only the newest request may pass.
    if (open_ && onClosed_) {
        // Only the older request's onClosed runs; its onSolved is overwritten below without being
        // called.
        auto closed = std::move(onClosed_);
        closed();
    }
    onSolved_ = std::move(onSolved);
    onClosed_ = std::move(onClosed);
    auto& random = runtime().random();
    // The bound is passed as 10 so that nine can be drawn; answers run from 16 to 81.
    const int a = random.range(int32_t(kLowFactor), int32_t(kHighFactor + 1));
    const int b = random.range(int32_t(kLowFactor), int32_t(kHighFactor + 1));
    answer_ = a * b;
    typed_.clear();
    open_ = true;
    answerKeys.clear();
    for (char d : std::to_string(answer_))
        if (SceneObject* key = object().findChild(std::string("Card/Keys/Key") + d))
            answerKeys.emplace_back(*key);
    if (questionText)
        questionText->text = replaced(replaced(questionFormat, "%1", word(a)), "%2", word(b));
    drawAnswer();
    object().setActive(true);
    runtime().log().debug("Parental gate asked");
}

void ParentalGate::drawAnswer() {
    if (!answerText) return;
    std::string shown;
    const std::string want = std::to_string(answer_);
    // For 42 with 4 typed, this shows "4 _".
    for (std::size_t i = 0; i < want.size(); ++i) {
        if (i) shown += ' ';
        shown += i < typed_.size() ? typed_[i] : '_';
    }
    answerText->text = shown;
}

void ParentalGate::KeyPressed(int32_t digit) {
    if (!open_ || digit < 0 || digit > 9) return;
    const std::string want = std::to_string(answer_);
    typed_ += char('0' + digit);
    drawAnswer();
    // The first wrong digit closes the gate: guessing needs a new question each time.
    if (want.compare(0, typed_.size(), typed_) != 0) {
        runtime().log().debug("Parental gate: wrong answer");
        close(false);
    } else if (typed_ == want) {
        close(true);
    }
}

void ParentalGate::Cancel() {
    if (open_) close(false);
}

void ParentalGate::onFrame() {
    if (open_ && Input::of(runtime()).backPressed()) Cancel();
}

void ParentalGate::onDisable() {
    // Hidden by anything else (its scene unloading): nothing may pass later.
    if (open_) close(false);
}

// State is cleared and the callbacks moved to locals before anything else runs. Deactivating the
// object can lead to onDisable(), which then finds open_ false and doesn't close twice, and a
// callback that asks again keeps its new question.
void ParentalGate::close(bool solved) {
    open_ = false;
    auto onSolved = std::move(onSolved_);
    auto onClosed = std::move(onClosed_);
    onSolved_ = {};
    onClosed_ = {};
    typed_.clear();
    answerKeys.clear();
    if (object().activeSelf()) object().setActive(false);
    if (solved) {
        runtime().log().debug("Parental gate solved");
        // The pass is a local of this block, so it spans the onSolved call but not work the
        // callback puts off until later.
        Device::AdultPass pass(device());
        if (onSolved) onSolved();
    } else if (onClosed) {
        onClosed();
    }
}

}  // namespace game
