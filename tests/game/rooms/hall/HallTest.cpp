/*
 * Plays through the hall's props and checks what a player would see and hear: texts, door scales,
 * sounds, log lines and analytics. Most tests tap an object by its path and step frames until the
 * effect is due; a few call the controller directly to pass an index or a state that a tap cannot
 * give. Sounds are silenced before an action so that a sound heard afterwards must come from it.
 * Time matters in many of them, since doors, the calendar page and the falling copy finish only
 * after a set span of frames.
 */
#include <functional>
#include <tuple>
#include <vector>

#include "HallFixture.h"
#include "game/minigames/MiniGameSelection.h"
#include "game/shell/LoadingScreen.h"
#include "platform/physics/Collider.h"
#include "platform/render/Button.h"
#include "platform/render/Image.h"
#include "platform/render/Text.h"
#include "platform/settings/SettingsStore.h"

namespace halltest {
namespace {

// The order is that of `sceneind`: 2 is the hall itself, which is where the carousel starts.
const char* kPictures[] = {"Nursery", "Ward", "Hall", "Laboratory", "TestRoom"};

int activePicture(const std::function<SceneObject&(const std::string&)>& at) {
    int shown = -1, count = 0;
    for (int i = 0; i < 5; ++i)
        if (at(std::string("Canvas/RoomBoard/Pictures/") + kPictures[i]).activeSelf()) {
            shown = i;
            ++count;
        }
    // Exactly one active picture gives its index, 0 to 4. Anything else gives a negative number
    // that tells the count: none gives -1, two give -3, so a failed comparison shows what was
    // wrong.
    return count == 1 ? shown : -1 - count;
}

TEST_F(HallFixture, StartReportsTheSceneAndCountsOneRatePopupEvent) {
    EXPECT_EQ(lastEvent("GamePlay", "SceneStart"), " Selection Scene");
    EXPECT_EQ(platform::settings(*rt).getInt(RatePopup::kEventsKey), 1);
    EXPECT_EQ(hall->sceneind, 2);
    EXPECT_EQ(activePicture([this](const std::string& p) -> SceneObject& { return at(p); }), 2);
}

TEST_F(HallFixture, CarouselStaysInRangeAndAlwaysResetsThePicturesAndClicks) {
    // Step, index after it. The ends hold; the pictures are reset and "Click" plays regardless.
    const std::vector<std::pair<int, int>> steps = {{1, 3},  {1, 4}, {1, 4}, {7, 4}, {0, 3},
                                                    {-1, 2}, {0, 1}, {0, 0}, {0, 0}, {-3, 0}};
    // Starting from 2, a step of 1 goes to 3 and then 4, where a further 1 or 7 holds. Zero counts
    // as a step back, just as -1 does: 4 goes to 3, 2, 1 and 0, where 0 and -3 hold. The rows
    // depend on one another, since the index is kept between them.
    for (auto [ind, expected] : steps) {
        // A stray picture left on is switched off by the reset.
        at("Canvas/RoomBoard/Pictures/Nursery").setActive(true);
        // Without this the "Click" of the step before could satisfy the check below.
        silence();
        hall->SwitchSelectionImages(ind);
        EXPECT_EQ(hall->sceneind, expected) << "step " << ind;
        EXPECT_EQ(activePicture([this](const std::string& p) -> SceneObject& { return at(p); }),
                  expected)
            << "step " << ind;
        EXPECT_TRUE(playing("Click")) << "step " << ind;
    }
}

TEST_F(HallFixture, CarouselArrowsAreTheScenesButtons) {
    tap("Canvas/RoomBoard/NextBtn");
    EXPECT_EQ(hall->sceneind, 3);
    tap("Canvas/RoomBoard/BackBtn");
    // Two steps back from 3 pass the hall and end on the ward, index 1.
    tap("Canvas/RoomBoard/BackBtn");
    EXPECT_EQ(hall->sceneind, 1);
    EXPECT_EQ(activePicture([this](const std::string& p) -> SceneObject& { return at(p); }), 1);
}

TEST_F(HallFixture, TheHallItselfOnlyLogsDoNothingAndClicks) {
    silence();
    tap("Canvas/RoomBoard/GoBtn");
    EXPECT_TRUE(logged("DoNothing"));
    EXPECT_TRUE(playing("Click"));
    // A scene change would need frames to take place, so some are run before the name is checked.
    step(5);
    EXPECT_EQ(LoadingScreen::_sceneIndex, 0);
    EXPECT_EQ(rt->activeSceneName(), "2.MainScene");
}

TEST_F(HallFixture, EveryOtherRoomGoesThroughTheLoadingScreen) {
    // Each row holds the carousel index, the logged line and the scene index handed to the loading
    // screen. The two indices are separate numberings: 0 leads to 4, while 3 happens to lead to 3.
    const std::vector<std::tuple<int, const char*, int>> rooms = {
        {0, "Nursery", 4}, {1, "WardRoom", 6}, {3, "Lab", 3}, {4, "TestRoom", 5}};
    for (auto [ind, line, index] : rooms) {
        // The round before ended in the loading scene, so the hall is loaded again and its
        // controller fetched anew; the fixture's `hall` is from the first load.
        ASSERT_TRUE(rt->loadScene("2.MainScene"));
        step(2);
        MainScene* h = rt->findFirst<MainScene>();
        ASSERT_NE(h, nullptr);
        h->sceneind = ind;
        // Clears what earlier rounds and the load have written, so the line must come from this
        // call.
        rt->log().clear();
        h->LoadSelectedScene();
        EXPECT_TRUE(logged(line)) << line;
        EXPECT_EQ(LoadingScreen::_sceneIndex, index) << line;
        step(2);
        EXPECT_EQ(rt->activeSceneName(), kLoadingSceneName) << line;
    }
}

TEST_F(HallFixture, ClockShowsHourAndMinuteWithoutLeadingZerosAndTheSeparatorBlinks) {
    // A reference, not a copy, so the later checks read the text as it is at that moment.
    auto& time = at("Canvas/DigitalClock/Time").getComponent<Text>()->text;
    auto* separator = at("Canvas/DigitalClock/Separator").getComponent<Text>();
    rt->time().setLocalClock({9, 5, 0});
    step();
    EXPECT_EQ(time, "9 5");
    // Second 4 is even, so the separator shows; one second on, at 5, it is hidden, and at 6 it is
    // back. The text stays "23 7" throughout.
    rt->time().setLocalClock({23, 7, 4});
    step();
    EXPECT_EQ(time, "23 7");
    EXPECT_TRUE(separator->enabled());
    seconds(1.0f);
    EXPECT_EQ(time, "23 7");
    EXPECT_FALSE(separator->enabled());
    seconds(1.0f);
    EXPECT_TRUE(separator->enabled());
}

TEST_F(HallFixture, CalendarTearsOnePageASecondAndWrapsAfterThe31st) {
    const std::string page = "Canvas/Calendar/Page";
    // The lambda returns the string by value and finds the object anew on each call.
    auto dayText = [&] { return at(page + "/Day").getComponent<Text>()->text; };
    tap("Canvas/Calendar");
    EXPECT_EQ(dayText(), "2");
    ASSERT_TRUE(hall->tempTearPaper);
    SceneObject& torn = *hall->tempTearPaper;
    EXPECT_EQ(torn.parent(), &at(page));
    // The copy carries "1" while the page under it already reads "2", so the old day is what gets
    // torn away.
    EXPECT_EQ(torn.child(0)->getComponent<Text>()->text, "1");  // the copy keeps the old day
    EXPECT_TRUE(torn.getComponent<Animation>()->isPlaying("Tear"));

    // A second tap within the second finds the button off: still one page.
    step(20);
    tap("Canvas/Calendar");
    EXPECT_EQ(dayText(), "2");
    EXPECT_EQ(at(page).childCount(), 2u);

    // Together with the frames already run this passes the full second after the first tap, when
    // the copy is gone and the button is on again.
    seconds(1.0f);
    EXPECT_FALSE(hall->tempTearPaper);
    EXPECT_EQ(at(page).childCount(), 1u);
    EXPECT_TRUE(at("Canvas/Calendar").getComponent<Button>()->enabled());

    // The month has 31 days: 30 turns to 31, and only 31 wraps to 1.
    hall->calanderDate = 30;
    tap("Canvas/Calendar");
    EXPECT_EQ(dayText(), "31");
    seconds(1.0f);
    tap("Canvas/Calendar");
    EXPECT_EQ(dayText(), "1");
    // The stored date is checked as well as the text, since the next page is counted from it.
    EXPECT_EQ(hall->calanderDate, 1);
}

TEST_F(HallFixture, DoorsSlideOpenAndShutAndATapMidwaySendsThemBack) {
    // The x scale tells how far a door is open: 1 is shut and 0.2 is fully open.
    auto scaleX = [&](int i) { return hall->doors[std::size_t(i)]->localScale().x; };
    ASSERT_EQ(hall->doors.size(), 3u);
    silence();
    tap("Canvas/EntranceDoor/Opening");  // both entrance panels
    EXPECT_TRUE(playing("SlideDoor"));
    seconds(0.6f);
    EXPECT_FLOAT_EQ(scaleX(0), 0.2f);
    EXPECT_FLOAT_EQ(scaleX(1), 0.2f);
    EXPECT_FLOAT_EQ(scaleX(2), 1.0f);
    // Called directly because the tap above moves both entrance panels, and here just one of them
    // should shut.
    hall->DoorClicked(0);
    seconds(0.6f);
    EXPECT_EQ(scaleX(0), 1.0f);
    EXPECT_FLOAT_EQ(scaleX(1), 0.2f);

    tap("Canvas/WardDoor");
    seconds(0.2f);
    // These two guards prove that the door really is midway; otherwise the call below would test
    // an ordinary closing.
    ASSERT_LT(scaleX(2), 1.0f);
    ASSERT_GT(scaleX(2), 0.2f);
    hall->DoorClicked(2);
    seconds(0.6f);
    EXPECT_EQ(scaleX(2), 1.0f);

    hall->DoorClicked(3);
    hall->DoorClicked(-1);
    // Both out-of-range indices must return without touching `doors`, and the message for 3 is
    // logged once.
    EXPECT_EQ(rt->log().count("MainScene: no door 3"), 1u);
}

TEST_F(HallFixture, TelevisionStartsTheGameItShows) {
    auto* screen = at("Canvas/Television/Screen").getComponent<Image>();
    // The game is chosen by the sprite's name, so "4" stands for FindDiference here.
    screen->sprite = rt->assets().sprite("props/tv/4");
    tap("Canvas/Television");
    EXPECT_TRUE(logged("Selected Game : Screen"));
    EXPECT_EQ(lastEvent("MiniGame", "MiniGameSelection"), "Selected Mini Game [TV]: FindDiference");
    auto* panel = rt->findFirst<MiniGameSelection>(true);
    ASSERT_NE(panel, nullptr);
    // The flag is already back to false once the tap has been handled, so it marks just that one
    // start.
    EXPECT_FALSE(panel->tvClicked);
    step(5);
    EXPECT_NE(rt->findScene("FindDiference"), nullptr);
}

TEST_F(HallFixture, TelevisionPictureThatIsNoGameNumberStartsNothing) {
    auto* screen = at("Canvas/Television/Screen").getComponent<Image>();
    // The name "tv_off" cannot be read as a number, which is the case under test.
    screen->sprite = rt->assets().sprite("props/tv/tv_off");
    silence();
    tap("Canvas/Television");
    EXPECT_TRUE(logged("MainScene: the television shows 'tv_off', not a mini-game number"));
    EXPECT_TRUE(playing("Click"));
    auto* panel = rt->findFirst<MiniGameSelection>(true);
    ASSERT_NE(panel, nullptr);
    EXPECT_FALSE(panel->tvClicked);  // a later start from the panel is not taken for the TV
    step(5);
    for (const char* game :
         {"BurgerGame", "AvoidBomb", "ColorMatch", "FindDiference", "Match With Drag", "MatchCard"})
        EXPECT_EQ(rt->findScene(game), nullptr) << game;
}

TEST_F(HallFixture, WanderMachineCopyDropsOutAndBecomesAnItem) {
    const std::string exit = "Canvas/WanderMachine/Exit";
    silence();
    tap("Canvas/MachineMenu/MachineTeddy");
    EXPECT_TRUE(playing("WanderManchine"));
    SceneObject& copy = at(exit + "/MachineTeddy(Clone)");
    // It starts 20 above the outlet (the controller's object sits at height 0) and falls.
    EXPECT_NEAR(copy.localPosition().y, 20.0f, 2.0f);
    // The copy loses its button by the next frame, and its collider stays off during the fall, so
    // it cannot be picked up in the air.
    step();
    EXPECT_EQ(copy.getComponent<Button>(), nullptr);
    EXPECT_FALSE(copy.getComponent<BoxCollider>()->enabled());
    // The original stays a button and is never picked up.
    EXPECT_NE(at("Canvas/MachineMenu/MachineTeddy").getComponent<Button>(), nullptr);

    seconds(1.1f);
    // From 20 down to -25 the copy falls 45 units in its local space and then rests, and the
    // collider comes back on.
    EXPECT_FLOAT_EQ(copy.localPosition().y, -25.0f);
    EXPECT_TRUE(copy.getComponent<BoxCollider>()->enabled());

    // Now the sandbox takes it like any item.
    dragTo(exit + "/MachineTeddy(Clone)", {-1.0f, -3.0f});
    seconds(1.0f);
    // Being dragged moves the copy from the outlet to "Canvas/Items", so it has to be looked up
    // under its new path.
    SceneObject& item = at("Canvas/Items/MachineTeddy(Clone)");
    EXPECT_NEAR(item.position().x, -1.0f, 0.05f);
}

TEST_F(HallFixture, WanderMachineWithNothingSelectedLogsNull) {
    // The machine copies the object selected in the interface, and a tap would select one, so the
    // selection is cleared and the method called directly.
    ui->setSelected(nullptr);
    silence();
    hall->WanderMachineItemClicked();
    EXPECT_TRUE(logged("Null"));
    EXPECT_TRUE(playing("WanderManchine"));
    EXPECT_EQ(at("Canvas/WanderMachine/Exit").childCount(), 0u);
}

TEST_F(HallFixture, MicrophoneAnnouncesAndStops) {
    auto* waves = at("Canvas/Microphone/Waves").getComponent<Image>();
    auto* anim = at("Canvas/Microphone/Waves").getComponent<Animation>();
    silence();
    tap("Canvas/Microphone");
    EXPECT_TRUE(anim->isPlaying());
    EXPECT_TRUE(waves->enabled());
    EXPECT_TRUE(playing("Announcement"));
    // Silenced before the second tap, so the last check of this step shows that switching off
    // starts no new announcement.
    silence();
    tap("Canvas/Microphone");
    EXPECT_FALSE(anim->isPlaying());
    EXPECT_FALSE(waves->enabled());
    EXPECT_FALSE(playing("Announcement"));
    tap("Canvas/Microphone");  // and again, visible
    EXPECT_TRUE(waves->enabled());
}

}  // namespace
}  // namespace halltest
