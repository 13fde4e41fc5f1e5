// The mini-game panel over a room and over the main menu: the carousel, opening and closing,
// starting a game and what the host gives up and gets back.
#include <glm/geometric.hpp>

#include "game/minigames/MiniGameFrame.h"
#include "tests/game/minigames/FrameFixture.h"

namespace frametest {
namespace {

class MiniGameSelectionTest : public FrameFixture {
  protected:
    void SetUp() override {
        FrameFixture::SetUp();
        enterShowcase();
    }
    void openPanel() {
        panel().ActivatePanel();
        seconds(1.05f);
    }
    SceneObject& panelRoot() { return at("Canvas/MiniGamePanel"); }

    // Every icon sits at its slot's anchor with the slot's look.
    void expectSlotsApplied(const char* when) {
        MiniGameSelection& p = panel();
        // A broken carousel must fail here, not crash the suite: check before indexing.
        ASSERT_EQ(p.currentPos.size(), p.gamesIcon.size()) << when;
        int interactable = 0;
        for (std::size_t i = 0; i < p.gamesIcon.size(); ++i) {
            ASSERT_NE(p.gamesIcon[i].get(), nullptr) << when << " icon " << i;
            SceneObject& icon = *p.gamesIcon[i];
            const int slot = p.currentPos[i];
            ASSERT_GE(slot, 0) << when << " icon " << i;
            ASSERT_LT(std::size_t(slot), std::size(MiniGameSelection::kSlotLook)) << when;
            ASSERT_LT(std::size_t(slot), p.positions.size()) << when << " icon " << i;
            ASSERT_NE(p.positions[std::size_t(slot)].get(), nullptr) << when << " slot " << slot;
            const auto& look = MiniGameSelection::kSlotLook[slot];
            EXPECT_LT(glm::distance(icon.position(), p.positions[std::size_t(slot)]->position()),
                      1e-4f)
                << when << " icon " << i;
            EXPECT_EQ(icon.siblingIndex(), look.sibling) << when << " icon " << i;
            EXPECT_FLOAT_EQ(icon.localScale().x, look.scale) << when << " icon " << i;
            const auto* button = icon.getComponent<Button>();
            ASSERT_NE(button, nullptr) << when << " icon " << i;
            const bool on = button->interactable;
            EXPECT_EQ(on, slot == MiniGameSelection::kCentreSlot) << when << " icon " << i;
            interactable += on;
        }
        EXPECT_EQ(interactable, 1) << when;
    }
};

TEST_F(MiniGameSelectionTest, SixNextsReturnEveryIconAndBackUndoesNext) {
    openPanel();
    const std::vector<int32_t> start = panel().currentPos;
    for (int k = 1; k <= 6; ++k) {
        panel().NextBackBtnClicked(true);
        seconds(0.35f);
        for (std::size_t i = 0; i < start.size(); ++i)
            EXPECT_EQ(panel().currentPos[i], (start[i] + k) % 6) << "after " << k << " nexts";
        expectSlotsApplied("next");
    }
    EXPECT_EQ(panel().currentPos, start);

    panel().NextBackBtnClicked(true);
    panel().NextBackBtnClicked(false);
    seconds(0.35f);
    EXPECT_EQ(panel().currentPos, start);
    expectSlotsApplied("next then back");

    // Back from slot 0 wraps to the last slot.
    panel().NextBackBtnClicked(false);
    for (std::size_t i = 0; i < start.size(); ++i)
        EXPECT_EQ(panel().currentPos[i], (start[i] + 5) % 6);
}

TEST_F(MiniGameSelectionTest, PressesDuringAMoveRetargetTheIcons) {
    openPanel();
    panel().NextBackBtnClicked(true);
    seconds(0.1f);
    panel().NextBackBtnClicked(true);
    seconds(0.35f);
    expectSlotsApplied("two quick nexts");
}

TEST_F(MiniGameSelectionTest, OpeningAndClosingTheHostAndTheOfferButton) {
    SceneObject& videoButton = at("Canvas/RewardedOffer/VideoAdButton");
    offer().OpenMiniGameSelection();  // the television's path: the offer button hides
    EXPECT_TRUE(panelRoot().activeSelf());
    EXPECT_FALSE(videoButton.activeSelf());
    EXPECT_FALSE(drag().enabled());
    EXPECT_EQ(sent("MiniGame", "MiniGameSelection"),
              std::vector<std::string>{"Mini Game Selection Activate"});
    seconds(1.05f);
    EXPECT_NEAR(at("Canvas/MiniGamePanel/Panel").localScale().y, 0.8f, 1e-5f);

    panel().ClosePanel();
    EXPECT_TRUE(drag().enabled());  // at once
    seconds(0.5f);
    EXPECT_TRUE(panelRoot().activeSelf());
    EXPECT_FALSE(videoButton.activeSelf());
    seconds(0.55f);
    EXPECT_FALSE(panelRoot().activeSelf());
    EXPECT_FLOAT_EQ(at("Canvas/MiniGamePanel/Panel").localScale().y, 0.0f);
    EXPECT_TRUE(videoButton.activeSelf());
}

TEST_F(MiniGameSelectionTest, OpeningDuringACloseKeepsThePanelOpen) {
    openPanel();
    panel().ClosePanel();
    seconds(0.5f);
    panel().ActivatePanel();
    seconds(1.1f);
    EXPECT_TRUE(panelRoot().activeSelf());
    EXPECT_NEAR(at("Canvas/MiniGamePanel/Panel").localScale().y, 0.8f, 1e-5f);
    EXPECT_FALSE(drag().enabled());
}

TEST_F(MiniGameSelectionTest, PickingWhileThePanelOpensStillClosesItAndTheHostFollows) {
    offer().OpenMiniGameSelection();
    seconds(0.3f);
    panel().GameIconClicked(1);
    EXPECT_TRUE(drag().enabled());  // the close gives the room back at once...
    EXPECT_EQ(MobAdsNetwork::instance->statusOfBanner, BannerStatus::Hide);
    EXPECT_TRUE(logged("Hiding Banner"));
    step(2);
    EXPECT_NE(rt->findScene("BurgerGame"), nullptr);  // loaded asynchronously
    seconds(1.0f);
    // ...and a second after the pick the room is in mini-game mode, the panel closed, and the
    // offer button back although a game runs.
    EXPECT_FALSE(drag().enabled());
    EXPECT_FALSE(stripShown());
    EXPECT_FALSE(panelRoot().activeSelf());
    EXPECT_FLOAT_EQ(at("Canvas/MiniGamePanel/Panel").localScale().y, 0.0f);
    EXPECT_TRUE(active("Canvas/RewardedOffer/VideoAdButton"));
}

TEST_F(MiniGameSelectionTest, AQuickSecondPickLoadsNoSecondCopy) {
    openPanel();
    panel().GameIconClicked(2);
    step();
    panel().GameIconClicked(3);
    seconds(1.1f);
    int loaded = 0;
    for (Scene* s : rt->scenes()) loaded += s->name() == "AvoidBomb" || s->name() == "ColorMatch";
    EXPECT_EQ(loaded, 1);
    EXPECT_EQ(sent("MiniGame", "MiniGameSelection").size(), 2u);  // opened, one start
}

TEST_F(MiniGameSelectionTest, ReportsSayHowTheGameWasChosenAndFlagsClearAfterEachStart) {
    struct Case {
        bool tv, icon;
        int number;
        const char* text;
    };
    const Case cases[] = {
        {true, false, 5, "Selected Mini Game [TV]: Match With Drag"},
        {false, true, 4, "Selected Mini Game [ICON]: FindDiference"},
        {true, true, 1, "Selected Mini Game [TV]: BurgerGame"},
        {false, false, 6, "Selected Mini Game [Popup Selection]: MatchCard"},
    };
    for (const Case& c : cases) {
        analytics->events.clear();
        panel().tvClicked = c.tv;
        panel().iconClicked = c.icon;
        startGame(c.number);
        EXPECT_EQ(sent("MiniGame", "MiniGameSelection"), std::vector<std::string>{c.text});
        EXPECT_FALSE(panel().tvClicked);
        EXPECT_FALSE(panel().iconClicked);
        leaveGame(gameSceneName(c.number));
    }
    // An icon press, then the television: the icon's flag is gone by then.
    analytics->events.clear();
    panel().GameIconClicked(3);
    seconds(1.1f);
    leaveGame("ColorMatch");
    panel().tvClicked = true;
    startGame(2);
    EXPECT_EQ(sent("MiniGame", "MiniGameSelection").back(), "Selected Mini Game [TV]: AvoidBomb");
}

TEST_F(MiniGameSelectionTest, AGameNumberOutsideTheTableLoadsNothingButTheRestRuns) {
    for (int number : {0, 7, -1}) {
        openPanel();
        analytics->events.clear();
        const std::size_t scenes = rt->scenes().size();
        panel().LoadSelectedGame(number);
        EXPECT_EQ(sent("MiniGame", "MiniGameSelection"),
                  std::vector<std::string>{"Selected Mini Game [Popup Selection]: "})
            << number;
        EXPECT_EQ(MobAdsNetwork::instance->statusOfBanner, BannerStatus::Hide);
        seconds(1.1f);
        EXPECT_EQ(rt->scenes().size(), scenes) << number;
        EXPECT_FALSE(panelRoot().activeSelf());
        EXPECT_FALSE(drag().enabled()) << "the host still enters mini-game mode";
        EXPECT_FALSE(stripShown());
        game::host::restore(*rt);
    }
}

TEST_F(MiniGameSelectionTest, LeavingFromARoomKeepsTheBannerHidden) {
    startGame(3);
    EXPECT_FALSE(drag().enabled());
    EXPECT_FALSE(stripShown());
    game("ColorMatch").Win();
    leaveGame("ColorMatch");
    EXPECT_EQ(rt->findScene("ColorMatch"), nullptr);
    EXPECT_TRUE(drag().enabled());
    EXPECT_TRUE(stripShown());
    EXPECT_EQ(MobAdsNetwork::instance->statusOfBanner, BannerStatus::Hide);
}

// The main menu as the host: its back key is held off while the panel is open, its buttons hide
// a second after a pick and come back with the banner when the game is left.
class MenuHostTest : public FrameFixture {};

TEST_F(MenuHostTest, TheMenuGivesUpItsButtonsAndGetsThemBackWithTheBanner) {
    bootToMenu();
    MainMenu& menu = only<MainMenu>();
    ASSERT_TRUE(menu.btnCanvas);
    // A panel of its own over the menu (the menu scene carries none yet).
    SceneObject& root = rt->createObject("PanelRoot", nullptr, rt->findScene(kMainMenuSceneName));
    SceneObject& body = rt->createObject("Panel", &root);
    auto* selection = body.addComponent<MiniGameSelection>();
    step();

    selection->ActivatePanel();
    EXPECT_TRUE(menu.isMiniGameActive);
    selection->ClosePanel();
    EXPECT_FALSE(menu.isMiniGameActive);

    selection->LoadSelectedGame(6);
    EXPECT_EQ(MobAdsNetwork::instance->statusOfBanner, BannerStatus::Hide);
    seconds(0.5f);
    EXPECT_TRUE(menu.btnCanvas->activeSelf());
    seconds(0.6f);
    EXPECT_FALSE(menu.btnCanvas->activeSelf());

    // Retry keeps the host as it is.
    game("MatchCard").Retry();
    step(3);
    EXPECT_FALSE(menu.btnCanvas->activeSelf());
    EXPECT_EQ(MobAdsNetwork::instance->statusOfBanner, BannerStatus::Hide);

    leaveGame("MatchCard");
    EXPECT_TRUE(menu.btnCanvas->activeSelf());
    EXPECT_EQ(MobAdsNetwork::instance->statusOfBanner, BannerStatus::Show);
    EXPECT_EQ(rt->findScene("MatchCard"), nullptr);
}

}  // namespace
}  // namespace frametest
