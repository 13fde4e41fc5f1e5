// The passage through the loading scene: its 7-second timeline, the banner per destination and
// the caption by reachability; the fade overlay.
#include "game/shell/LoadingScreen.h"
#include "game/shell/ScreenFader.h"
#include "platform/render/Overlay.h"
#include "platform/render/Text.h"
#include "tests/game/shell/ShellFixture.h"

namespace shelltest {
namespace {

// Plays the real loading scene on simulated time and judges it by the active scene, the bar's fill
// and the SDK double's record of adverts and banner. The double finishes its initialisation by
// itself and fills requests by default, so the interstitial count depends on the timeline. Checks
// sit shortly before and after a moment, such as 3.8 s and 4.2 s around the advert.
class LoadingScreenTest : public ShellFixture {
  protected:
    void SetUp() override {
        ShellFixture::SetUp();
        sdk->autoCompleteInitialization = true;
        sdk->setDefaultOutcome(LoadOutcome::Fill);
    }
    float fill() { return object("BarFill").getComponent<Image>()->fillAmount; }
    // Counts since the start of the test, not per passage, so a second trip through the loading
    // scene expects 2.
    int interstitialsShown() { return sdk->shownCount(AdKind::Interstitial); }
};

TEST_F(LoadingScreenTest, FirstSceneFillsInTwoStagesWithOneInterstitialAtFourSeconds) {
    enter(kLoadingSceneName);
    EXPECT_EQ(object("LoadingText").getComponent<Text>()->text, "Loading Ad");
    // The first stage fills half the bar in 4 s, so 2 s gives 0.25; the tolerance of 0.02 allows
    // about 0.16 s of slack.
    seconds(2.0f);
    EXPECT_NEAR(fill(), 0.25f, 0.02f);
    seconds(1.8f);  // 3.8 s
    EXPECT_EQ(interstitialsShown(), 0);
    seconds(0.4f);  // 4.2 s: half full, the interstitial requested and shown
    EXPECT_EQ(interstitialsShown(), 1);
    EXPECT_GT(fill(), 0.5f);
    sdk->closeShowing();
    // 4.2 + 2.6 stays just under 7 s, and the next 0.4 s reaches 7.2 s, which pins the scene
    // change between the two.
    seconds(2.6f);  // 6.8 s
    EXPECT_EQ(rt->activeSceneName(), kLoadingSceneName);
    seconds(0.4f);
    // Index 0 at process start leads to the menu; the banner stays up for it.
    EXPECT_EQ(rt->activeSceneName(), kMainMenuSceneName);
    EXPECT_EQ(LoadScene::_sceneName, kMainMenuSceneName);
    EXPECT_TRUE(sdk->bannerOnScreen());
    EXPECT_EQ(interstitialsShown(), 1);
}

TEST_F(LoadingScreenTest, PlayGoesThroughTheLoadingSceneToTheHallAndHidesTheBanner) {
    bootToMenu();
    // The boot passed through the loading scene and left its interstitial open, which is also why
    // the count below reaches 2.
    sdk->closeShowing();
    ASSERT_TRUE(sdk->bannerOnScreen());
    object("PlayBtn").getComponent<Button>()->click();
    EXPECT_TRUE(playing("Click"));
    step();
    EXPECT_EQ(rt->activeSceneName(), kLoadingSceneName);
    // The index is static, so the destination survives the change to the loading scene.
    EXPECT_EQ(LoadingScreen::_sceneIndex, 2);
    seconds(4.2f);
    EXPECT_EQ(interstitialsShown(), 2);  // one more, on this passage
    EXPECT_TRUE(sdk->bannerOnScreen());
    seconds(3.0f);
    EXPECT_EQ(rt->activeSceneName(), "2.MainScene");
    EXPECT_FALSE(sdk->bannerOnScreen());

    // And home again: the banner comes back with the loading screen and stays for the menu.
    rt->findFirst<LoadScene>()->LoadingScreenActivate(1);
    step();
    seconds(7.2f);
    EXPECT_EQ(rt->activeSceneName(), kMainMenuSceneName);
    EXPECT_TRUE(sdk->bannerOnScreen());
}

TEST_F(LoadingScreenTest, EveryIndexOutsideTheRoomsLeadsToTheMainMenu) {
    const std::pair<int32_t, const char*> table[] = {
        {0, "1.MainMenu"},  {1, "1.MainMenu"},  {9, "1.MainMenu"},   {-1, "1.MainMenu"},
        {7, "1.MainMenu"},  {2, "2.MainScene"}, {3, "3.Laboratory"}, {4, "4.Nursery"},
        {5, "5.TestScene"}, {6, "6.WardScene"},
    };
    for (const auto& [index, name] : table) EXPECT_EQ(sceneNameForIndex(index), name) << index;

    bootToMenu();
    // Each turn ends on the menu, where the next one begins; LoadScene is looked up again because
    // that scene was loaded anew.
    for (int32_t index : {0, 1, 9}) {
        SCOPED_TRACE(index);
        sdk->closeShowing();
        rt->findFirst<LoadScene>()->LoadingScreenActivate(index);
        step();
        seconds(7.2f);
        EXPECT_EQ(rt->activeSceneName(), kMainMenuSceneName);
        EXPECT_TRUE(sdk->bannerOnScreen());
    }
}

TEST_F(LoadingScreenTest, OfflineCaptionAndTheInterstitialIsStillAskedFor) {
    // Set before entering, since the caption is checked before further time passes.
    dev->setForcedReachability(NetworkReachability::NotReachable);
    enter(kLoadingSceneName);
    EXPECT_EQ(object("LoadingText").getComponent<Text>()->text, "Loading...  ");
    ASSERT_TRUE(MobAdsNetwork::instance);
    EXPECT_EQ(MobAdsNetwork::instance->adCounter, 1);
    seconds(4.2f);
    EXPECT_EQ(MobAdsNetwork::instance->adCounter, 2);  // the rotation moved: it was asked
    seconds(3.0f);
    EXPECT_EQ(rt->activeSceneName(), kMainMenuSceneName);
}

TEST_F(LoadingScreenTest, LoadNewSceneIgnoresAnEmptyName) {
    bootToMenu();
    LoadScene& ls = *rt->findFirst<LoadScene>();
    ls.LoadNewScene("");
    step();
    EXPECT_EQ(rt->activeSceneName(), kMainMenuSceneName);
    // The same object must still accept a real name after ignoring the empty one.
    ls.LoadNewScene("2.MainScene");
    step();
    EXPECT_EQ(rt->activeSceneName(), "2.MainScene");
}

TEST_F(LoadingScreenTest, FaderFadesInToFullCoverAndKeepsDrawing) {
    enter("2.MainScene");
    ScreenFader& f = only<ScreenFader>();
    f.a = 0.0f;
    f.FadingSpeed = 0.8f;  // the default: full cover in 1.25 s
    f.sceneLoaded(1);
    auto pass = [&] {
        rt->frame(1.0f / 60.0f);
        Overlay::begin();
        f.onOverlay();
        return Overlay::end();
    };
    // 74 frames give 74 / 60 * 0.8 = 0.987, one frame short of full cover.
    for (int i = 0; i < 74; ++i) pass();
    EXPECT_LT(f.a, 1.0f);
    for (int i = 0; i < 30; ++i) {
        const auto cmds = pass();
        ASSERT_EQ(cmds.size(), 1u);
        EXPECT_EQ(cmds[0].depth, -1000);
        EXPECT_EQ(cmds[0].rect.z, Overlay::screenSize().x);
    }
    // Without a clamp, 104 frames would have brought the value to about 1.39.
    EXPECT_FLOAT_EQ(f.a, 1.0f);
}

}  // namespace
}  // namespace shelltest
