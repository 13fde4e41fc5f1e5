// The rewarded offer with its popups and drifting button, and the rate bird, over the showcase
// room.
#include <glm/geometric.hpp>

#include "game/monetization/GiveWay.h"
#include "game/monetization/MoveLeft.h"
#include "platform/render/Screen.h"
#include "tests/game/minigames/FrameFixture.h"

namespace frametest {
namespace {

// Presses the offer's buttons in the showcase room and follows the result through popups, drag
// controller, coins, sent events and the scripted SDK. Pressing the floating button hides it,
// opens the popup and turns dragging off; saying yes then branches on the connection and on
// whether an advert is ready. The remaining tests watch the floating button and the rate bird move
// frame by frame, at 60 frames a second.
constexpr const char* kOffer = "Canvas/RewardedOffer";

class OfferTest : public FrameFixture {
  protected:
    void SetUp() override {
        // The base fixture must be set up first, since entering the room uses what it builds.
        FrameFixture::SetUp();
        enterShowcase();
    }
    bool shown(const char* popup) { return active(std::string(kOffer) + "/" + popup); }
    // Reads the stored number of coins and not the label on screen, so a test can check the two
    // against each other.
    int32_t balance() { return platform::settings(*rt).getInt("Coins"); }
    // Returns what was sent under the key, so comparing it with a one-element list also proves
    // that the event went out only once.
    std::vector<std::string> adsEvents(const char* key) { return sent("Ads", key); }
};

TEST_F(OfferTest, OfflineTheNoInternetNoticeKeepsDraggingOffUntilItsOk) {
    dev->setForcedReachability(NetworkReachability::NotReachable);
    offer().VideoAdButtonPressed();
    EXPECT_FALSE(shown("VideoAdButton"));
    EXPECT_TRUE(shown("VideoAdPopUp"));
    EXPECT_FALSE(drag().enabled());
    EXPECT_EQ(adsEvents("RewardedButtonClicked"), std::vector<std::string>{"Flying Btn Clicked"});

    offer().YesPressed();
    EXPECT_FALSE(shown("VideoAdPopUp"));
    EXPECT_TRUE(shown("NoInternet"));
    EXPECT_FALSE(drag().enabled());
    // The connection is checked before the start event is sent, so an offline press reports no
    // start and reaches no advert.
    EXPECT_TRUE(adsEvents("RewardedAdStart").empty());
    EXPECT_EQ(sdk->shownCount(AdKind::Rewarded), 0);

    // Only the notice's own button brings back the floating button and dragging.
    click(std::string(kOffer) + "/NoInternet/Frame/OkBtn");
    EXPECT_FALSE(shown("NoInternet"));
    EXPECT_TRUE(shown("VideoAdButton"));
    EXPECT_TRUE(drag().enabled());
}

TEST_F(OfferTest, WithNoAdvertTheNotAvailableNoticeOpensAndDraggingComesBack) {
    MobAdsNetwork::rewardedAd.reset();  // nothing loaded
    // Failing to show an advert while online asks for a new one. Keeping loads pending stops that
    // one from filling during the test.
    sdk->setDefaultOutcome(LoadOutcome::Pending);
    offer().VideoAdButtonPressed();
    offer().YesPressed();
    EXPECT_EQ(adsEvents("RewardedAdStart"), std::vector<std::string>{"Reward Ad Start"});
    EXPECT_EQ(adsEvents("RewardedAdFail"), std::vector<std::string>{"Reward Ad Fail"});
    EXPECT_TRUE(logged("Rewarded Video Failed"));
    EXPECT_FALSE(shown("VideoAdPopUp"));
    EXPECT_TRUE(shown("NotAvailable"));
    // Unlike with the offline notice, dragging is back while this notice is still open; the
    // floating button waits for its OK.
    EXPECT_TRUE(drag().enabled());
    EXPECT_EQ(balance(), 0);
    click(std::string(kOffer) + "/NotAvailable/Frame/OkBtn");
    EXPECT_FALSE(shown("NotAvailable"));
    EXPECT_TRUE(shown("VideoAdButton"));
}

TEST_F(OfferTest, AWatchedAdvertPaysFiftyWhateverTheAwardFieldSays) {
    // A value far from 50, so a payment that followed the field would be noticed.
    offer().coinsToAward = 999;
    offer().VideoAdButtonPressed();
    offer().YesPressed();
    ASSERT_EQ(sdk->shownCount(AdKind::Rewarded), 1);
    step();
    EXPECT_TRUE(shown("VideoAdPopUp")) << "the offer waits for the outcome";

    // The advert is not closed here: the reward alone pays the coins and closes the popup.
    ASSERT_TRUE(sdk->earnReward());
    step();
    EXPECT_EQ(balance(), 50);
    EXPECT_EQ(coinsShown(), "50");
    EXPECT_FALSE(shown("VideoAdPopUp"));
    EXPECT_TRUE(shown("VideoAdButton"));
    EXPECT_TRUE(drag().enabled());
    EXPECT_EQ(adsEvents("RewardCompleted"), std::vector<std::string>{"Rewarded Ad Completed"});
}

TEST_F(OfferTest, ClosingTheAdvertEarlyLeavesTheOfferOpen) {
    offer().VideoAdButtonPressed();
    offer().YesPressed();
    // No reward was earned, so the manager runs neither action and the offer hears nothing. The
    // popup stays up, and the No button is the way out.
    ASSERT_TRUE(sdk->closeShowing());
    step(2);
    EXPECT_TRUE(shown("VideoAdPopUp"));
    EXPECT_EQ(balance(), 0);
    EXPECT_TRUE(adsEvents("RewardCompleted").empty());
    EXPECT_TRUE(adsEvents("RewardedAdFail").empty());
    click(std::string(kOffer) + "/VideoAdPopUp/Frame/NoBtn");
    EXPECT_FALSE(shown("VideoAdPopUp"));
    EXPECT_TRUE(drag().enabled());
}

TEST_F(OfferTest, ThePopupsRunWithoutADragController) {
    // Each call below would normally switch dragging on or off, so each has to cope with the
    // controller being gone.
    rt->destroyImmediate(at("DragController"));
    offer().VideoAdButtonPressed();
    offer().ActivatePurchasePopup();
    offer().ActivateNotEnoughPopup();
    offer().NoPressed();
    offer().OpenMiniGameSelection();
    EXPECT_TRUE(active("Canvas/MiniGamePanel"));
    EXPECT_FALSE(shown("NotEnoughCoins"));
    EXPECT_FALSE(shown("VideoAdButton"));
}

TEST_F(OfferTest, TheButtonDriftsAtItsSpeedAndRestsOnASinglePointTarget) {
    RewardedVideoScript& o = offer();
    SceneObject& button = at(std::string(kOffer) + "/VideoAdButton");
    // Equal limits leave a single point to choose, so any new target is the same one.
    o.minX = o.maxX = 2.0f;
    o.minY = o.maxY = 1.0f;
    o.speed = 3.0f;
    // The current target was picked under the old limits, so it has to be replaced by hand.
    o.newPosition = {2.0f, 1.0f, o.currentPosition.z};
    glm::vec3 last = button.position();
    for (int i = 0; i < 240; ++i) {
        step();
        // At speed 3 a frame covers 3 / 60 = 0.05 units; the small extra allows for rounding. A
        // larger step would mean a jump.
        EXPECT_LE(glm::distance(button.position(), last), 3.0f / 60.0f + 1e-4f);
        last = button.position();
    }
    EXPECT_LT(glm::distance(glm::vec2(button.position()), glm::vec2(2.0f, 1.0f)), 1e-5f);
    EXPECT_EQ(glm::vec2(o.newPosition), glm::vec2(2.0f, 1.0f));

    // Targets fall inside the rectangle, both ends included.
    o.minX = -1.0f, o.maxX = 1.0f, o.minY = 0.0f, o.maxY = 0.5f;
    for (int i = 0; i < 200; ++i) {
        // Makes the target count as reached, so the next frame picks another one: 200 draws in
        // all.
        o.currentPosition = o.newPosition;
        step();
        EXPECT_GE(o.newPosition.x, -1.0f);
        EXPECT_LE(o.newPosition.x, 1.0f);
        EXPECT_GE(o.newPosition.y, 0.0f);
        EXPECT_LE(o.newPosition.y, 0.5f);
    }
}

TEST_F(OfferTest, TheBirdFliesWaitsTenSecondsAndStartsOver) {
    MoveLeft& bird = comp<MoveLeft>("Canvas/RateBird");
    SceneObject& o = bird.object();
    const float start = bird.xStartPos;
    EXPECT_FLOAT_EQ(bird.MovingSpeed, 300.0f);
    EXPECT_FLOAT_EQ(bird.timeDelay, 10.0f);
    bird.right_X_Pos = start + 300.0f;  // a flight of one second
    // The bird may already have flown on since the room opened, so the flight is timed from a
    // known place.
    o.setLocalPosition({start, o.localPosition().y, 0.0f});

    seconds(0.5f);
    // Half a second at 300 units a second is 150 units, and the margin is a little over one
    // frame's 5 units.
    EXPECT_NEAR(o.localPosition().x, start + 150.0f, 6.0f);
    seconds(0.55f);
    const float end = o.localPosition().x;
    EXPECT_GE(end, start + 300.0f);
    // The bird stops on the first frame at or past the end, so it can overshoot by about one
    // frame.
    EXPECT_LT(end, start + 306.0f);
    seconds(9.8f);
    EXPECT_FLOAT_EQ(o.localPosition().x, end) << "resting at the end";
    // The flight ends at about 1 s and the rest at about 11 s. The clock stands at 10.85 s before
    // this line and 11.05 s after it, which allows some 15 units of new flight.
    seconds(0.2f);
    EXPECT_LT(o.localPosition().x, start + 30.0f) << "back at the start, flying again";
}

// The movers keep out of a child's way: a finger held just ahead of them stops them (they never
// slide under it), and over another button of the room they take no taps (the tap goes to it).
TEST_F(OfferTest, TheBirdAndTheVideoButtonGiveWayToFingersAndButtons) {
    for (const char* path : {"Canvas/RateBird", "Canvas/RewardedOffer/VideoAdButton"}) {
        SCOPED_TRACE(path);
        SceneObject& mover = at(path);
        step(2);
        const glm::vec4 r = canvasRectOf(mover);
        const glm::vec2 ahead{r.x + r.z / 2.0f + 40.0f, r.y};  // just off its edge
        // Canvas coordinates start at the centre with y upwards, and the reference ones at a
        // corner with y downwards: canvas (0, 0) becomes (750, 500).
        Input::of(*rt).injectPress(screen().fromReference({ahead.x + 750.0f, 500.0f - ahead.y}));
        step();
        const glm::vec3 held = mover.position();
        seconds(1.0f);
        EXPECT_EQ(mover.position(), held);
        // Letting go must set the mover off again, which shows that the finger held it. It also
        // leaves no finger down for the next path.
        Input::of(*rt).injectRelease();
        seconds(1.0f);
        EXPECT_NE(mover.position(), held);
    }
    // Over the television (a button of the room) the bird lets taps through, and fades.
    SceneObject& bird = at("Canvas/RateBird");
    const glm::vec4 tv = canvasRectOf(at("Canvas/Television"));
    // Without speed the bird stays where it is put, so the frames stepped below cannot carry it
    // off the television.
    comp<MoveLeft>("Canvas/RateBird").MovingSpeed = 0.0f;
    bird.setLocalPosition({tv.x, tv.y, 0.0f});
    step(2);
    EXPECT_FALSE(bird.getComponent<Button>()->interactable);
    EXPECT_FALSE(bird.getComponent<Image>()->raycastTarget);
    // Moved a full width and more than a full height away, so the rectangles no longer overlap and
    // the bird takes taps again.
    bird.setLocalPosition({tv.x + tv.z, tv.y + tv.w + 200.0f, 0.0f});
    step(2);
    EXPECT_TRUE(bird.getComponent<Button>()->interactable);
}

TEST_F(OfferTest, ThePressedBirdNeverComesBack) {
    SceneObject& bird = at("Canvas/RateBird");
    click("Canvas/RateBird");
    // The bird is hidden and the flag stored on the press itself, before the gate is solved.
    EXPECT_FALSE(bird.activeSelf());
    EXPECT_EQ(platform::settings(*rt).getInt("GiveRate"), 1);
    EXPECT_EQ(sent("GamePlay", "RateGame"), std::vector<std::string>{"Bird Btn Clicked"});
    EXPECT_TRUE(dev->openedUrls().empty());  // the gate asks first
    ASSERT_TRUE(testkit::solveParentalGate(*rt));
    ASSERT_EQ(dev->openedUrls().size(), 1u);
    EXPECT_NE(dev->openedUrls()[0].find("details?id="), std::string::npos);

    // The room is set up afresh, so only the stored GiveRate flag can keep the bird hidden.
    enterShowcase();  // the room again
    EXPECT_FALSE(at("Canvas/RateBird").activeSelf());
}

}  // namespace
}  // namespace frametest
