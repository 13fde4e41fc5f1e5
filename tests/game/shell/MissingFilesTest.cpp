// A file lost from the install (an update cut short, a file deleted): the game plays on. A
// missing sprite draws the placeholder and a missing sound is silent, each with one error line;
// a missing scene is one error and the player lands on the main menu.
#include <filesystem>

#include "platform/render/Image.h"
#include "tests/game/shell/ShellFixture.h"

namespace shelltest {
namespace {

namespace fs = std::filesystem;

class MissingFilesTest : public ShellFixture {
  protected:
    void SetUp() override {
        ShellFixture::SetUp();
        dir = fs::temp_directory_path() /
              ("hospital-missing-" + std::to_string(::getpid()) + "-" +
               ::testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::remove_all(dir);
        fs::create_directories(dir);
    }
    void TearDown() override {
        ShellFixture::TearDown();
        fs::remove_all(dir);
    }
    // A copy of the source tree's `folder` (assets or scenes) with `lost` removed from it.
    std::string copyWithout(const char* folder, const std::string& lost) {
        const fs::path to = dir / folder;
        fs::copy(fs::path(HOSPITAL_SOURCE_DIR) / folder, to, fs::copy_options::recursive);
        fs::remove_all(to / lost);
        return to.string();
    }
    std::vector<std::string> errorsWith(const std::string& fragment) const {
        std::vector<std::string> out;
        for (const auto& l : rt->log().lines())
            if (l.level == LogLevel::Error && l.text.find(fragment) != std::string::npos)
                out.push_back(l.text);
        return out;
    }
    // From the first scene through the menu's play button into the hall.
    void playIntoTheHall() {
        bootToMenu();
        only<LoadScene>().LoadingScreenActivate(2);
        seconds(7.2f);
        step();
    }
    fs::path dir;
};

TEST_F(MissingFilesTest, AMissingSpriteOrSoundIsOneLineAndTheGameStillReachesTheHall) {
    struct Case {
        const char* lost;      // under assets/
        const char* fragment;  // of the one error line
    };
    const Case cases[] = {
        {"sprites/rooms/hall.svg", "No sprite 'rooms/hall' under"},
        {"sounds/music/bg_music.ogg", "No sound 'music/bg_music' under"},
        {"sprites", "/sprites is missing: every sprite draws as a placeholder"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.lost);
        TearDown();
        SetUp();
        rt->assets().setRoot(copyWithout("assets", c.lost));
        playIntoTheHall();
        EXPECT_EQ(rt->activeSceneName(), "2.MainScene");
        EXPECT_EQ(errorsWith(c.fragment).size(), 1u);
        EXPECT_TRUE(errorsWith("not found").empty());
        EXPECT_TRUE(errorsWith("cannot be drawn").empty());
        EXPECT_TRUE(errorsWith("Cannot read the length").empty());
    }
    // The hall's background stands in as the placeholder.
    const Image* backdrop = testkit::objectAt(*rt, "Canvas/Backdrop").getComponent<Image>();
    ASSERT_TRUE(backdrop && backdrop->sprite);
    EXPECT_TRUE(backdrop->sprite->missing);
}

TEST_F(MissingFilesTest, AMissingSceneIsOneErrorAndThePlayerLandsOnTheMainMenu) {
    rt->setSceneFolder(copyWithout("scenes", "2.MainScene.json"));
    bootToMenu();
    only<LoadScene>().LoadingScreenActivate(2);
    seconds(7.2f);
    step();
    EXPECT_EQ(rt->activeSceneName(), kMainMenuSceneName);
    EXPECT_EQ(errorsWith("Scene '2.MainScene' not found").size(), 1u);

    // Without the loading scene, the menu's buttons still open the rooms.
    fs::remove(fs::path(dir / "scenes" / "0.LoadingScene.json"));
    only<LoadScene>().LoadingScreenActivate(4);
    step();
    EXPECT_EQ(rt->activeSceneName(), "4.Nursery");
    EXPECT_EQ(errorsWith("Scene '0.LoadingScene' not found").size(), 1u);
}

TEST_F(MissingFilesTest, WithoutAMainMenuTheGameEndsAfterTheLoadingScreen) {
    // A full bar left standing for ever was all a player saw.
    rt->setSceneFolder(copyWithout("scenes", "1.MainMenu.json"));
    enter(kLoadingSceneName);
    seconds(7.2f);
    step();
    EXPECT_EQ(errorsWith("Scene '1.MainMenu' not found").size(), 1u);
    EXPECT_EQ(errorsWith("did not load: the game ends").size(), 1u);
    EXPECT_EQ(dev->quitRequests(), 1);
}

}  // namespace
}  // namespace shelltest
