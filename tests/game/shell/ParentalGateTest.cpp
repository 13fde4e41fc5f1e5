// The parental gate before every way out of the game: the menu's links, the consent panel's
// policy link, the privacy settings, the rate bird and the rate popup's "send". Played on the
// real scenes, with the device refusing any link asked for outside a solved gate.
#include <functional>
#include <set>

#include "game/monetization/MoveLeft.h"
#include "game/monetization/MonetizationKinds.h"
#include "game/monetization/ParentalGate.h"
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
