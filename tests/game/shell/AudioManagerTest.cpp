// The audio manager as the loading scene builds it from the sound manifest.

#include "game/shell/SoundManager.h"
#include "tests/game/shell/ShellFixture.h"

namespace shelltest {
namespace {

// Starts each test in the loading scene and keeps a borrowed pointer to the manager found there.
class AudioManagerTest : public ShellFixture {
  protected:
    // A failed ASSERT here makes gtest skip the test body, so the tests use `am` without a null
    // check.
    void SetUp() override {
        ShellFixture::SetUp();
        enter(kLoadingSceneName);
        am = AudioManager::instance.get();
        ASSERT_NE(am, nullptr);
    }
    // Counts every error logged so far, start-up included, so a test compares the count before and
    // after a step rather than with zero.
    std::size_t errors() {
        std::size_t n = 0;
        for (const auto& l : rt->log().lines()) n += l.level == LogLevel::Error;
        return n;
    }
    AudioManager* am = nullptr;
};

// The size check is an ASSERT because `sounds[0]` on an empty vector would be undefined.
TEST_F(AudioManagerTest, RecordsFollowTheManifestWithTheMusicFirst) {
    ASSERT_GE(am->sounds.size(), 37u);
    EXPECT_TRUE(am->sounds[0].loop);
    EXPECT_TRUE(am->isMusicPlaying());
    EXPECT_TRUE(am->sourceOf("TapWater")->loop);
    EXPECT_FALSE(am->sourceOf("Click")->loop);
    EXPECT_EQ(only<SoundManager>().arrayOfCheerUps.size(), 6u);
    EXPECT_TRUE(only<SoundManager>().effectSource);
    EXPECT_NE(only<SoundManager>().effectSource.get(), only<SoundManager>().loopSource.get());
}

TEST_F(AudioManagerTest, MuteSilencesPlayOnlyAndKillAllSoundsKeepsTheMusic) {
    am->isSoundMute = true;
    const std::size_t before = errors();
    am->Play("Click");
    step();
    EXPECT_FALSE(playing("Click"));
    EXPECT_EQ(errors(), before);

    // Unmuted just long enough to start TapWater: started under mute it would stay silent, and the
    // check on Stop would prove nothing.
    am->isSoundMute = false;
    am->Play("TapWater");
    am->isSoundMute = true;
    am->Stop("TapWater");  // muted or not
    step();
    EXPECT_FALSE(playing("TapWater"));
    // The mute flag is still set here, so switching the music off and on is shown not to depend on
    // it.
    am->BgController(false);
    EXPECT_FALSE(am->isMusicPlaying());
    am->BgController(true);
    EXPECT_TRUE(am->isMusicPlaying());

    am->isSoundMute = false;
    am->Play("TapWater");
    am->Play("Fan");
    am->KillAllSounds();
    step();
    EXPECT_FALSE(playing("TapWater"));
    EXPECT_FALSE(playing("Fan"));
    EXPECT_TRUE(am->isMusicPlaying());
}

TEST_F(AudioManagerTest, NamesAreCaseSensitiveAndUnknownOnesAreLogged) {
    am->isSoundMute = true;  // logged even when muted
    am->Play("click");
    am->Stop("TAPWATER");
    EXPECT_TRUE(rt->log().contains("Sound click not found"));
    EXPECT_TRUE(rt->log().contains("Sound TAPWATER not found"));
    am->isSoundMute = false;
    am->Play("Click");
    step();
    EXPECT_TRUE(playing("Click"));
}

TEST_F(AudioManagerTest, ASecondManagerRemovesItselfAndTheFirstKeepsPlaying) {
    seconds(7.2f);                                         // to the menu and...
    rt->findFirst<LoadScene>()->LoadingScreenActivate(1);  // ...into the loading scene again
    step(2);
    // Fatal, because if the loading scene were not entered again, the single-instance checks below
    // would pass without a second manager ever being built.
    ASSERT_EQ(rt->activeSceneName(), kLoadingSceneName);
    EXPECT_EQ(AudioManager::instance.get(), am);
    EXPECT_EQ(rt->findAll<AudioManager>(true).size(), 1u);
    EXPECT_EQ(rt->findAll<MobAdsNetwork>(true).size(), 1u);
    EXPECT_TRUE(am->isMusicPlaying());
    am->Play("Drop");
    step();
    EXPECT_TRUE(playing("Drop"));
}

}  // namespace
}  // namespace shelltest
