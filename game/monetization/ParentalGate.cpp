#include "game/monetization/ParentalGate.h"

#include <algorithm>
#include <limits>
#include <sstream>
#include <vector>

#include "platform/core/Runtime.h"
#include "platform/device/Device.h"
#include "platform/input/Input.h"
#include "platform/settings/SettingsStore.h"
#include "platform/text/Strings.h"

namespace game {

using namespace platform;

namespace {
constexpr int64_t kLatest = std::numeric_limits<int32_t>::max();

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
        auto closed = std::move(onClosed_);
        closed();
    }
    onSolved_ = std::move(onSolved);
    onClosed_ = std::move(onClosed);
    typed_.clear();
    open_ = true;
    if (pauseSecondsLeft() > 0)
        showPause();
    else
        askQuestion();
    object().setActive(true);
    runtime().log().debug(pausing_ ? "Parental gate paused" : "Parental gate asked");
}

void ParentalGate::askQuestion() {
    // The factors come from the device's unguessable source: the game's own source repeats
    // with its seed, and a child who watched one start would know every answer. Factors from
    // four to nine need the times tables, which the game's players do not know yet.
    auto& random = device().unguessable();
    // Never the answer just asked (6 x 6 after 4 x 9 neither): it would be a free guess.
    const int32_t before = answer_ ? answer_ : settings(runtime()).getInt(kLastAnswerKey);
    int a = 0, b = 0;
    do {
        a = random.range(int32_t(kLowFactor), int32_t(kHighFactor + 1));
        b = random.range(int32_t(kLowFactor), int32_t(kHighFactor + 1));
    } while (a * b == before);
    answer_ = a * b;
    pausing_ = false;
    typed_.clear();
    answerKeys.clear();
    for (char d : std::to_string(answer_))
        if (SceneObject* key = object().findChild(std::string("Card/Keys/Key") + d))
            answerKeys.emplace_back(*key);
    if (questionText)
        questionText->text = replaced(replaced(questionFormat, "%1", word(a)), "%2", word(b));
    showParts(true);
    drawAnswer();
}

void ParentalGate::showPause() {
    pausing_ = true;
    answerKeys.clear();
    showParts(false);
    updatePause();
}

void ParentalGate::showParts(bool question) {
    for (const platform::ObjectRef& part : questionParts)
        if (part) part->setActive(question);
    if (pausePicture) pausePicture->setActive(!question);
}

int64_t ParentalGate::now() {
    return runtime().time().calendarSeconds() - kPauseEpoch;
}

int ParentalGate::pauseLength(int n) {
    int length = kFirstPause;
    for (int i = 1; i < n && length < kLongestPause; ++i) length *= 2;
    return std::min(length, kLongestPause);
}

int64_t ParentalGate::pauseSecondsLeft() {
    SettingsStore& store = settings(runtime());
    if (!store.hasKey(kPauseEndKey)) return 0;
    const int64_t length = pauseLength(std::max(1, store.getInt(kPausesKey)));
    int64_t left = int64_t(store.getInt(kPauseEndKey)) - now();
    if (left <= 0) {
        store.deleteKey(kPauseEndKey);
        return 0;
    }
    if (left > length) {
        // The clock went back (or the store was edited): the pause starts again from now, and
        // never lasts longer than itself.
        left = length;
        store.setInt(kPauseEndKey, int32_t(std::clamp<int64_t>(now() + length, 1, kLatest)));
    }
    return left;
}

void ParentalGate::missed() {
    SettingsStore& store = settings(runtime());
    const int32_t misses = store.getInt(kMissesKey) + 1;
    if (misses < kMissesBeforePause) {
        store.setInt(kMissesKey, misses);
        return;
    }
    // The end first: a restart between the writes still waits, if one pause shorter.
    const int32_t pauses = std::clamp(store.getInt(kPausesKey) + 1, 1, 1000);
    store.setInt(kPauseEndKey,
                 int32_t(std::clamp<int64_t>(now() + pauseLength(pauses), 1, kLatest)));
    store.setInt(kPausesKey, pauses);
    store.deleteKey(kMissesKey);
    runtime().log().debug("Parental gate: three wrong answers, a pause of " +
                          std::to_string(pauseLength(pauses)) + " s");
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
    if (!open_ || pausing_ || digit < 0 || digit > 9) return;
    const std::string want = std::to_string(answer_);
    typed_ += char('0' + digit);
    drawAnswer();
    // The first wrong digit closes the gate: guessing needs a new question each time.
    if (want.compare(0, typed_.size(), typed_) != 0) {
        runtime().log().debug("Parental gate: wrong answer");
        missed();
        close(false);
    } else if (typed_ == want) {
        close(true);
    }
}

void ParentalGate::Cancel() {
    if (open_) close(false);
}

void ParentalGate::onFrame() {
    if (open_ && Input::of(runtime()).backPressed()) return Cancel();
    if (pausing()) updatePause();
}

void ParentalGate::updatePause() {
    const int64_t left = pauseSecondsLeft();
    if (left <= 0) return askQuestion();  // the pause is over: the adult waiting is asked
    if (pauseFill) {
        const int length = pauseLength(std::max(1, settings(runtime()).getInt(kPausesKey)));
        pauseFill->fillAmount = float(left) / float(length);
    }
}

void ParentalGate::onDisable() {
    // Hidden by anything else (its scene unloading): nothing may pass later.
    if (open_) close(false);
}

void ParentalGate::close(bool solved) {
    SettingsStore& store = settings(runtime());
    if (!pausing_ && answer_ && store.getInt(kLastAnswerKey) != answer_)
        store.setInt(kLastAnswerKey, answer_);
    if (solved)
        for (const char* key : {kMissesKey, kPausesKey, kPauseEndKey})
            if (store.hasKey(key)) store.deleteKey(key);
    open_ = false;
    pausing_ = false;
    auto onSolved = std::move(onSolved_);
    auto onClosed = std::move(onClosed_);
    onSolved_ = {};
    onClosed_ = {};
    typed_.clear();
    answerKeys.clear();
    if (object().activeSelf()) object().setActive(false);
    if (solved) {
        runtime().log().debug("Parental gate solved");
        Device::AdultPass pass(device());
        if (onSolved) onSolved();
    } else if (onClosed) {
        onClosed();
    }
}

}  // namespace game
