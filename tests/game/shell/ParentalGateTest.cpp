// The parental gate before every way out of the game: the menu's links, the consent panel's
// policy link, the privacy settings, the rate bird and the rate popup's "send". Played on the
// real scenes, with the device refusing any link asked for outside a solved gate.
#include <unistd.h>

#include <cctype>
#include <filesystem>
#include <functional>
#include <set>
#include <sstream>

#include "game/monetization/MoveLeft.h"
#include "game/monetization/MonetizationKinds.h"
#include "game/monetization/ParentalGate.h"
#include "platform/app/Dump.h"
#include "platform/settings/SettingsStore.h"
#include "platform/rate/RatePopup.h"
#include "platform/render/Text.h"
#include "tests/game/shell/ShellFixture.h"
#include "tests/helpers/DrawnScene.h"

namespace shelltest {
namespace {

// Each test drives the real gate through its scene objects and then reads what the recording
// device and the settings kept. The helpers look the gate up afresh on every call, so no pointer
// to it outlives a change of scene or runtime.
class ParentalGateTest : public ShellFixture {
  public:
    // Public because the lambdas in the table of ways out reach the fixture through a plain
    // ParentalGateTest reference, and a TEST_F body, being a derived class, may not use protected
    // members through that.
    void clickAt(const char* path) { object(path).getComponent<Button>()->click(); }

  protected:
    void SetUp() override {
        ShellFixture::SetUp();
        // Must follow the base SetUp, which creates the device: a test that calls SetUp again gets
        // a new one, and it needs the setting too.
        dev->requireAdultPass(true);
    }
    ParentalGate& gate() { return only<ParentalGate>(); }
    bool gateShown() { return gate().object().activeInHierarchy(); }
    // A missing key ends only this helper, not the calling test, which runs on with the failure
    // recorded.
    void press(const std::string& key) {
        SceneObject* k = gate().object().findChild("Card/" + key);
        ASSERT_NE(k, nullptr) << key;
        k->getComponent<Button>()->click();
    }
    // A digit that is not the first of the answer.
    int wrongFirstDigit() { return (std::to_string(gate().answer())[0] - '0' + 1) % 10; }
};

struct WayOut {
    const char* name;
    const char* scene;
    std::function<void(ParentalGateTest&)> take;
    const char* urlPart;  // what the opened link holds; "" for the privacy settings panel
};

TEST_F(ParentalGateTest, EveryWayOutAsksAndOpensOnlyForTheRightAnswer) {
    const WayOut ways[] = {
        {"rate", "1.MainMenu", [](ParentalGateTest& t) { t.clickAt("RateBtn"); },
         "details?id="},
        {"more games", "1.MainMenu",
         [](ParentalGateTest& t) { t.clickAt("MoreGamesBtn"); },
         "developer?id="},
        {"web site", "1.MainMenu",
         [](ParentalGateTest& t) { t.clickAt("WebBtn"); },
         "smallstudio.example/"},
        {"consent's policy link", "1.MainMenu",
         [](ParentalGateTest& t) { t.clickAt("PolicyBtn"); },
         "privacy-policy.html"},
        {"privacy settings", "1.MainMenu",
         [](ParentalGateTest& t) { t.clickAt("PrivacyBtn"); }, ""},
        {"rate bird", "4.Nursery",
         [](ParentalGateTest& t) { t.clickAt("RateBird"); },
         "details?id="},
    };
    // The trace prints these as numbers: 0 is Right, 1 Wrong, 2 Cancel, 3 CloseCross and 4
    // BackKey.
    enum class Answer { Right, Wrong, Cancel, CloseCross, BackKey };
    for (const WayOut& way : ways) {
        for (Answer answer :
             {Answer::Wrong, Answer::Cancel, Answer::CloseCross, Answer::BackKey, Answer::Right}) {
            SCOPED_TRACE(std::string(way.name) + " answered " + std::to_string(int(answer)));
            // The framework has already run SetUp once, so each of the 30 combinations first drops
            // that runtime and builds another. The device's lists therefore start empty, and the
            // counts below belong to one answer alone.
            TearDown();
            SetUp();
            enter(way.scene);
            step(70);  // past the consent panel's and the bird's first moments
            way.take(*this);
            ASSERT_TRUE(gateShown());
            EXPECT_TRUE(ParentalGate::isOpen());
            EXPECT_TRUE(dev->openedUrls().empty());
            // Copied while the question is still up, since the key presses below close the gate.
            const int32_t answer_ = gate().answer();
            EXPECT_GE(answer_, 16);
            EXPECT_LE(answer_, 81);
            switch (answer) {
                case Answer::Right:
                    // The digits go in from left to right with no confirming key: for 42 the
                    // presses are Key4, then Key2, and the gate must close by itself after the
                    // last one.
                    for (char d : std::to_string(answer_)) press(std::string("Keys/Key") + d);
                    break;
                case Answer::Wrong:
                    // One wrong digit must be enough to close the gate. For the answer 42 the
                    // first digit 4 becomes 5, so Key5 is pressed.
                    press("Keys/Key" + std::to_string(wrongFirstDigit()));
                    break;
                case Answer::Cancel:
                    press("CancelBtn");
                    break;
                case Answer::CloseCross:
                    press("CloseBtn");
                    break;
                case Answer::BackKey:
                    // Unlike the button clicks, the back key is injected as input and needs the
                    // frame that pressBack runs.
                    pressBack();
                    break;
            }
            EXPECT_FALSE(gateShown());
            EXPECT_FALSE(ParentalGate::isOpen());
            EXPECT_TRUE(dev->ungatedUrls().empty());
            const bool opens = answer == Answer::Right;
            // An empty urlPart starts with the terminating zero, so this is false for the privacy
            // settings, which are judged by their panel and not by a link.
            if (*way.urlPart) {
                // Has to be an ASSERT, because the next check reads element 0.
                ASSERT_EQ(dev->openedUrls().size(), opens ? 1u : 0u);
                if (opens) {
                    EXPECT_NE(dev->openedUrls()[0].find(way.urlPart), std::string::npos);
                }
            } else {
                EXPECT_EQ(object("PolicyPanel").activeSelf(), opens);
            }
            if (answer == Answer::BackKey && std::string(way.scene) == "1.MainMenu") {
                // These frames give the menu time to react late to the same key press.
                step(40);
                EXPECT_FALSE(object("ExitPanel").activeSelf());  // the back key only cancelled
            }
        }
    }
}

TEST_F(ParentalGateTest, QuestionIsInWordsAndChangesEveryTime) {
    enter("1.MainMenu");
    std::set<std::string> questions;
    for (int i = 0; i < 12; ++i) {
        object("WebBtn").getComponent<Button>()->click();
        const std::string q = testkit::componentAt<Text>(*rt, "Canvas/ParentalGate/Card/Question").text;
        EXPECT_EQ(q.find_first_of("0123456789"), std::string::npos) << q;
        // Searching backwards from position 0 can match only at the start, so this is a prefix
        // test.
        EXPECT_EQ(q.rfind("What is ", 0), 0u) << q;
        questions.insert(q);
        // Closes the gate so that the next click has to ask anew.
        press("CancelBtn");
    }
    // Of 12 questions up to four may repeat earlier ones, as a random choice can.
    EXPECT_GE(questions.size(), 8u);
}

TEST_F(ParentalGateTest, TheRatePopupsSendWaitsForTheGateAndACancelCountsAsLater) {
    std::vector<std::string> opened;
    RatePopup* popup = rt->addSubsystem(std::make_unique<RatePopup>(
        *rt, RatePopupConfig{0, 0, "https://store.example/app"},
        [&](const std::string& url) { opened.push_back(url); }));
    connectRatePopup(*popup);
    enter("2.MainScene");
    // Cancelling comes first: the second round then also shows that a cancelled send leaves the
    // popup free to appear again, before the solved gate stores Rated.
    for (bool solve : {false, true}) {
        ASSERT_TRUE(popup->showIfConditionsMet());
        popup->pickStars(4);
        ASSERT_TRUE(popup->send());
        EXPECT_FALSE(popup->visible());
        ASSERT_TRUE(gateShown());
        // The popup's links land in this local list and not in the device's, so the list is what
        // tells whether the send went through.
        EXPECT_TRUE(opened.empty());
        if (solve) {
            ASSERT_TRUE(testkit::solveParentalGate(*rt));
            EXPECT_EQ(opened, std::vector<std::string>{"https://store.example/app"});
            EXPECT_EQ(stored(RatePopup::kDoneKey), RatePopup::Rated);
        } else {
            press("CancelBtn");
            EXPECT_EQ(stored(RatePopup::kDoneKey), RatePopup::NotYet);
            EXPECT_EQ(stored(RatePopup::kEventsKey), 0);
        }
    }
}

TEST_F(ParentalGateTest, WithNoGateLoadedNothingOpens) {
    enter("0.LoadingScene");
    bool closed = false;
    ParentalGate::ask([&] { dev->openUrl("https://smallstudio.example/"); }, [&] { closed = true; });
    // No frame runs after ask, so the closing callback must have been called before it returned.
    EXPECT_TRUE(closed);
    EXPECT_TRUE(dev->openedUrls().empty());
    EXPECT_EQ(rt->log().count("No parental gate is loaded: the way out stays closed"), 1u);
    // Outside a gate the device refuses a link outright.
    EXPECT_FALSE(dev->openUrl("https://smallstudio.example/"));
    // The one entry is the direct call just above; the link inside ask was never requested, or
    // there would be two.
    EXPECT_EQ(dev->ungatedUrls().size(), 1u);
}

// A gate that goes away while it asks (its scene unloads, its parent is switched off) has
// closed: its way out reports closed, and a right answer pressed afterwards opens nothing.
TEST_F(ParentalGateTest, AGateThatGoesAwayWhileAskingOpensNothingLater) {
    for (bool unload : {false, true}) {
        SCOPED_TRACE(unload ? "its scene unloaded" : "its canvas switched off and on");
        TearDown();
        SetUp();
        enter("1.MainMenu");
        bool closed = false;
        ParentalGate::ask([&] { dev->openUrl("https://smallstudio.example/"); },
                          [&] { closed = true; });
        const std::string answer = std::to_string(gate().answer());
        ASSERT_NE(answer, "0");
        if (unload) {
            enter("1.MainMenu");
        } else {
            SceneObject* canvas = gate().object().parent();
            canvas->setActive(false);
            step();
            canvas->setActive(true);
            step();
        }
        EXPECT_TRUE(closed);
        EXPECT_FALSE(ParentalGate::isOpen());
        for (ParentalGate* g : rt->findAll<ParentalGate>(true))
            for (char d : answer) g->KeyPressed(d - '0');
        EXPECT_TRUE(dev->openedUrls().empty());
    }
}

TEST_F(ParentalGateTest, TheDumpListsTheAnswerKeysOnlyWithTestHooks) {
    enter("1.MainMenu");
    clickAt("WebBtn");
    ASSERT_TRUE(ParentalGate::isOpen());
    EXPECT_EQ(dumpRuntime(*rt, false).dump().find("answerKeys"), std::string::npos);
    EXPECT_NE(dumpRuntime(*rt, true).dump().find("answerKeys"), std::string::npos);
    auto gateFields = [&](bool hooks) {
        const Json dumped = dumpObject(gate().object(), hooks);
        for (const Json& c : dumped["components"])
            if (c["kind"] == "ParentalGate") return c["fields"];
        return Json();
    };
    EXPECT_FALSE(gateFields(false).contains("answerKeys"));
    const Json keys = gateFields(true)["answerKeys"];
    ASSERT_EQ(keys.size(), std::to_string(gate().answer()).size());
    EXPECT_EQ(keys[0], object(("Key" + std::to_string(gate().answer()).substr(0, 1)).c_str()).path());
}

// --- guessing: where the questions come from, and the pause after wrong answers ---------

class ParentalGateGuessTest : public ParentalGateTest {
  protected:
    void ask() { clickAt("WebBtn"); }
    std::string question() {
        return testkit::componentAt<Text>(*rt, "Canvas/ParentalGate/Card/Question").text;
    }
    // The two factors the question names in words.
    std::pair<int, int> factors() {
        static const char* const words[] = {"zero", "one", "two",   "three", "four",
                                            "five", "six", "seven", "eight", "nine"};
        std::vector<int> found;
        std::string q = question();
        for (char& ch : q)
            if (!std::isalpha(static_cast<unsigned char>(ch))) ch = ' ';
        std::istringstream in(q);
        for (std::string w; in >> w;)
            for (int n = 0; n < 10; ++n)
                if (w == words[n]) found.push_back(n);
        EXPECT_EQ(found.size(), 2u) << question();
        return found.size() == 2 ? std::pair(found[0], found[1]) : std::pair(0, 0);
    }
    void answerWrong() { press("Keys/Key" + std::to_string(wrongFirstDigit())); }
    void missThrice() {
        for (int i = 0; i < ParentalGate::kMissesBeforePause; ++i) {
            ask();
            ASSERT_FALSE(gate().pausing()) << "miss " << i;
            answerWrong();
        }
    }
    bool pauseShown() {
        return object("Pause").activeInHierarchy() && !object("Keys").activeInHierarchy() &&
               !object("Question").activeInHierarchy();
    }
    // Game time passes in frames of a quarter second (real time, as the clock counts it).
    void wait(float s) { rt->runSeconds(s, 0.25f); }
};

TEST_F(ParentalGateGuessTest, EveryStartAsksItsOwnQuestionsAndTheGameKeepsItsSeed) {
    // Starts whose runtime has the same seed but whose device gave another: the questions
    // differ. The same device seed asks the same questions (headless runs repeat).
    std::set<std::string> firstQuestions;
    std::vector<std::string> again[2];
    for (uint64_t start = 0; start < 10; ++start) {
        TearDown();
        SetUp();
        const uint64_t seed = start < 8 ? 7919 * (start + 1) : 12345;
        dev->unguessable().seed(seed);
        enter("1.MainMenu");
        std::vector<std::string> asked;
        for (int i = 0; i < 4; ++i) {
            ask();
            asked.push_back(question());
            press("CancelBtn");
        }
        if (start < 8)
            firstQuestions.insert(asked.front());
        else
            again[start - 8] = asked;
    }
    EXPECT_GE(firstQuestions.size(), 5u);
    EXPECT_EQ(again[0], again[1]);

    // Asking draws nothing from the runtime's own source: the game's other randomness is the
    // same whether or not a gate was asked.
    uint64_t next[2] = {0, 0};
    for (int asks : {0, 1}) {
        TearDown();
        SetUp();
        enter("1.MainMenu");
        for (int i = 0; i < asks * 5; ++i) {
            ParentalGate::ask([] {});
            gate().Cancel();
        }
        next[asks] = rt->random().engine()();
    }
    EXPECT_EQ(next[0], next[1]);
}

TEST_F(ParentalGateGuessTest, NoQuestionHasTheAnswerOfTheOneBefore) {
    // The device's source is set back before each second question, so that without the rule it
    // would ask the first one again: by the same gate, and by the next scene's gate.
    for (bool nextScene : {false, true}) {
        SCOPED_TRACE(nextScene ? "the next scene's gate" : "the same gate");
        for (uint64_t seed = 1; seed <= 20; ++seed) {
            TearDown();
            SetUp();
            enter("1.MainMenu");
            dev->unguessable().seed(seed);
            ask();
            const int32_t first = gate().answer();
            press("CancelBtn");
            if (nextScene) enter("1.MainMenu");
            dev->unguessable().seed(seed);
            ask();
            EXPECT_NE(gate().answer(), first) << "seed " << seed;
        }
    }
}

TEST_F(ParentalGateGuessTest, OverManyQuestionsEachFactorTakesEveryValueFromFourToNine) {
    enter("1.MainMenu");
    std::set<int> firsts, seconds;
    int32_t before = 0;
    for (int i = 0; i < 400; ++i) {
        ask();
        const auto [a, b] = factors();
        EXPECT_EQ(a * b, gate().answer()) << question();
        EXPECT_NE(gate().answer(), before);
        before = gate().answer();
        firsts.insert(a);
        seconds.insert(b);
        press("CancelBtn");
    }
    const std::set<int> every = {4, 5, 6, 7, 8, 9};
    EXPECT_EQ(firsts, every);
    EXPECT_EQ(seconds, every);
}

TEST_F(ParentalGateGuessTest, ThreeWrongAnswersPauseTheGateLongerEachTimeUntilItIsSolved) {
    enter("1.MainMenu");
    // Asked during a pause, the gate shows its clock and takes no answer; when the pause is
    // over the same gate asks a question.
    auto pausedFor = [&](int seconds) {
        SCOPED_TRACE("a pause of " + std::to_string(seconds) + " s");
        ask();
        ASSERT_TRUE(gate().pausing());
        EXPECT_TRUE(ParentalGate::isOpen());
        EXPECT_TRUE(pauseShown());
        EXPECT_EQ(gate().answer(), 0);
        EXPECT_TRUE(gate().answerKeys.empty());
        EXPECT_FALSE(testkit::solveParentalGate(*rt));
        for (int d = 0; d < 10; ++d) gate().KeyPressed(d);
        EXPECT_TRUE(gate().pausing());
        wait(float(seconds) - 2.0f);
        EXPECT_TRUE(gate().pausing());
        EXPECT_LT(gate().pauseFill->fillAmount, 0.1f);
        wait(2.5f);
        EXPECT_FALSE(gate().pausing());
        EXPECT_FALSE(pauseShown());
        EXPECT_NE(gate().answer(), 0);
    };
    std::size_t opened = 0;
    for (int seconds : {30, 60, 120, 240, 300, 300}) {
        missThrice();
        pausedFor(seconds);
        press("CancelBtn");
    }
    EXPECT_TRUE(dev->openedUrls().empty());
    // The adult who waited gets the way out; a solved gate starts the pauses again from 30 s.
    missThrice();
    pausedFor(300);
    ASSERT_TRUE(testkit::solveParentalGate(*rt));
    EXPECT_EQ(dev->openedUrls().size(), ++opened);
    missThrice();
    pausedFor(30);
    press("CancelBtn");
    // Only wrong answers in a row count: a solved gate between them starts the count again,
    // and a cancel is no wrong answer.
    for (int i = 0; i < 2; ++i) {
        ask();
        answerWrong();
    }
    ask();
    ASSERT_TRUE(testkit::solveParentalGate(*rt));
    for (int i = 0; i < 2; ++i) {
        ask();
        answerWrong();
    }
    for (int i = 0; i < 3; ++i) {
        ask();
        press("CancelBtn");
    }
    ask();
    EXPECT_FALSE(gate().pausing());
    EXPECT_NE(gate().answer(), 0);
}

TEST_F(ParentalGateGuessTest, APauseOutlivesARestartAndAClockGoneBackDoesNotLengthenIt) {
    const auto dir = std::filesystem::temp_directory_path() /
                     ("gate_pause_" + std::to_string(::getpid()));
    std::filesystem::remove_all(dir);
    std::filesystem::create_directories(dir);
    const std::string file = (dir / "settings.db").string();
    auto start = [&](ClockTime clock) {
        TearDown();
        SetUp();
        installSettings(*rt, openSqliteSettingsStore(file, rt->log()));
        rt->time().setLocalClock(clock);
        enter("1.MainMenu");
    };
    start({9, 0, 0});
    missThrice();
    wait(10.0f);
    // Started again: the pause goes on (a device whose clock reads earlier than the pause's
    // start gets no longer a pause than its own length).
    start({9, 0, 5});
    ask();
    ASSERT_TRUE(gate().pausing());
    EXPECT_LE(gate().pauseSecondsLeft(), 30);
    EXPECT_GE(gate().pauseSecondsLeft(), 10);
    press("CancelBtn");
    // The device's clock set back a day: still a pause of at most 30 s, not one for ever.
    rt->time().setLocalClock({1, 0, 0});
    ask();
    ASSERT_TRUE(gate().pausing());
    EXPECT_LE(gate().pauseSecondsLeft(), 30);
    wait(31.0f);
    EXPECT_FALSE(gate().pausing());
    press("CancelBtn");
    // A second pause is longer, and the time the game was closed counts.
    missThrice();
    start({1, 0, 50});
    ask();
    ASSERT_TRUE(gate().pausing());
    EXPECT_GT(gate().pauseSecondsLeft(), 30);
    press("CancelBtn");
    start({1, 3, 0});
    ask();
    EXPECT_FALSE(gate().pausing());
    TearDown();
    SetUp();
    std::filesystem::remove_all(dir);
}

}  // namespace
}  // namespace shelltest

namespace shelltest {
namespace {

// The gate's veil dims what lies under it by exactly its colour, #3A3F58 at 90 %.
TEST(ParentalGateLook, TheVeilDimsByItsOwnColour) {
    testkit::DrawnScene s("1.MainMenu", {300, 200});
    ASSERT_TRUE(s.loaded);
    s.draw(120);  // past the fade-in
    const glm::ivec2 at(4, 100);  // the left edge, beside the gate's card
    const std::optional<Color> under = s.backend->pixel(at.x, at.y);
    ASSERT_TRUE(under);
    // Switched on directly, without asking a question, since only the look matters here.
    testkit::objectAt(*s.rt, "Canvas/ParentalGate").setActive(true);
    s.draw();
    const std::optional<Color> over = s.backend->pixel(at.x, at.y);
    ASSERT_TRUE(over);
    const Color veil{0x3A / 255.0f, 0x3F / 255.0f, 0x58 / 255.0f, 1.0f};
    // The 90 % as an 8-bit alpha, about 0.902.
    const float a = 230.0f / 255.0f;
    // Ordinary alpha blending: over pure white, red would come to 1 * 0.098 + 0.227 * 0.902, about
    // 0.303. The tolerance of 0.02 is some five steps of an 8-bit channel, room for rounding.
    EXPECT_NEAR(over->r, under->r * (1 - a) + veil.r * a, 0.02f);
    EXPECT_NEAR(over->g, under->g * (1 - a) + veil.g * a, 0.02f);
    EXPECT_NEAR(over->b, under->b * (1 - a) + veil.b * a, 0.02f);
}

}  // namespace
}  // namespace shelltest
