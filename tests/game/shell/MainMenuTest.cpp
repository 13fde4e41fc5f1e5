// The main menu: start-up, the exit dialog on the back key, the settings fold and its timing,
// the toggles across scenes, and the links.
#include "game/shell/CharacterIcon.h"
#include "game/shell/PrivacyPolicy.h"
#include "tests/game/shell/ShellFixture.h"

namespace shelltest {
namespace {

// Boots to the real menu before each test, then presses its buttons or calls its handlers and
// reads back scene objects, stored settings and the doubles for device, SDK and analytics.
// Animated parts are checked partway and after their end, so both the order of the steps and the
// final state count. Audio state and links are shared beyond the menu object, which is why some
// tests go on into a room or replace the links while the menu is open.
class MainMenuTest : public ShellFixture {
  protected:
    void SetUp() override {
        ShellFixture::SetUp();
        bootToMenu();
        // Valid only while this menu scene is loaded; tests that enter a room go on with the
        // room's own component.
        menu = &only<MainMenu>();
    }
    // The panel's first child is what scales, while the panel itself is switched on and off, so
    // the two are checked separately.
    SceneObject& dialog() { return *object("ExitPanel").child(0); }
    Image& img(const char* name) { return *object(name).getComponent<Image>(); }
    bool settingInteractable() { return object("SettingBtn").getComponent<Button>()->interactable; }
    MainMenu* menu = nullptr;
};

TEST_F(MainMenuTest, StartPreparesDeviceAdvertsAndReportsTheScene) {
    EXPECT_FALSE(dev->multiTouchEnabled());
    EXPECT_FALSE(Input::of(*rt).multiTouchEnabled());
    EXPECT_EQ(dev->sleepTimeout(), SleepTimeout::Never);
    EXPECT_EQ(stored("ConsentSet"), 1);  // written before any consent was given
    // ConsentSet alone therefore does not mean acceptance; the answer is kept in PolicyOff, which
    // is still 0.
    EXPECT_EQ(stored("PolicyOff"), 0);
    // The manager's own start made one call; the menu adds one since it is not initialised.
    EXPECT_EQ(sdk->initializeCalls(), 2);
    ASSERT_EQ(analytics->events.size(), 1u);
    EXPECT_EQ(analytics->events[0].name, "GamePlay");
    EXPECT_EQ(analytics->events[0].params.size(), 1u);
    // The leading space is part of the reported value.
    EXPECT_EQ(analytics->events[0].params.at("SceneStart").get<std::string>(), " Main Menu");
}

TEST_F(MainMenuTest, BackKeyOpensAndClosesTheExitDialog) {
    only<AdsConsent>().StartPolicyBtnClicked(0);  // the consent panel is not in the way
    pressBack();
    EXPECT_TRUE(MainMenu::isPanelActive);
    EXPECT_TRUE(object("ExitPanel").activeSelf());
    // The dialog grows from 0.2 to 1; at 0.25 s it must be between the two, and by 0.55 s it must
    // be done.
    seconds(0.25f);
    EXPECT_GT(dialog().localScale().x, 0.2f);
    EXPECT_LT(dialog().localScale().x, 1.0f);
    seconds(0.3f);
    EXPECT_FLOAT_EQ(dialog().localScale().x, 1.0f);

    pressBack();
    // The flag clears on the key press, while the panel stays active until the shrinking ends,
    // between 0.4 and 0.6 s later.
    EXPECT_FALSE(MainMenu::isPanelActive);
    seconds(0.4f);
    EXPECT_TRUE(object("ExitPanel").activeSelf());  // still shrinking
    seconds(0.2f);
    EXPECT_FALSE(object("ExitPanel").activeSelf());
    EXPECT_FLOAT_EQ(dialog().localScale().x, 0.2f);

    // Opening again while the close still runs keeps the dialog open.
    pressBack();
    seconds(0.6f);
    pressBack();
    seconds(0.1f);
    pressBack();
    // Longer than a whole close, so a close left running from the previous press would have hidden
    // the panel by now.
    seconds(0.8f);
    EXPECT_TRUE(object("ExitPanel").activeSelf());
    EXPECT_FLOAT_EQ(dialog().localScale().x, 1.0f);

    menu->YesExit();
    EXPECT_TRUE(dev->quitRequested());
}

TEST_F(MainMenuTest, BackKeyIsIgnoredUnderAMiniGameOrThePolicyPanel) {
    menu->isMiniGameActive = true;
    pressBack();
    EXPECT_FALSE(object("ExitPanel").activeSelf());
    // Cleared so that the second half depends on the policy panel alone.
    menu->isMiniGameActive = false;

    only<PrivacyPolicy>().OnEnablePolicy();
    ASSERT_TRUE(testkit::solveParentalGate(*rt));
    EXPECT_TRUE(MainMenu::isPanelActive);
    pressBack();
    // Long enough for the exit dialog to have opened fully, so a delayed opening would be noticed
    // too.
    seconds(0.6f);
    EXPECT_FALSE(object("ExitPanel").activeSelf());
    EXPECT_TRUE(object("PolicyPanel").activeSelf());
}

TEST_F(MainMenuTest, FoldOpensAndClosesInTwoStepsWithTheButtonLocked) {
    Image &sound = img("SoundBtn"), &music = img("MusicBtn");
    ASSERT_FALSE(sound.enabled());
    // Opening shows the sound button first and the music button once the first has grown; the
    // setting button stays locked until both are done, within 0.65 s.
    menu->SettingBtnClicked();
    EXPECT_FALSE(settingInteractable());
    EXPECT_TRUE(sound.enabled());
    EXPECT_FALSE(music.enabled());
    seconds(0.35f);
    EXPECT_FLOAT_EQ(object("SoundBtn").localScale().x, 1.0f);
    EXPECT_TRUE(music.enabled());
    EXPECT_FALSE(settingInteractable());
    seconds(0.3f);  // 0.65 s
    EXPECT_FLOAT_EQ(object("MusicBtn").localScale().x, 1.0f);
    EXPECT_TRUE(settingInteractable());

    img("RateBtn").setEnabled(false);
    menu->SettingBtnClicked();
    seconds(0.35f);
    // Closing runs in reverse: the music button goes first, and the sound button stays until the
    // second step.
    EXPECT_FALSE(music.enabled());
    EXPECT_TRUE(sound.enabled());
    seconds(0.3f);
    EXPECT_FALSE(sound.enabled());
    EXPECT_FLOAT_EQ(object("SoundBtn").localScale().x, 0.0f);
    EXPECT_TRUE(settingInteractable());
}

TEST_F(MainMenuTest, TogglesSwitchMusicAndEffectsAndAgreeAcrossScenes) {
    AudioManager& am = *AudioManager::instance;
    ASSERT_TRUE(am.isMusicPlaying());
    EXPECT_EQ(img("SoundBtn").sprite->ref, "ui/sound_on");
    EXPECT_EQ(img("MusicBtn").sprite->ref, "ui/music_on");

    // Started before the mute, to tell silencing later effects apart from stopping one that
    // already plays.
    am.Play("TapWater");
    menu->SoundBtnClicked();  // the speaker face switches the music
    menu->MusicBtnClicked();  // the note face switches the effects
    step();
    EXPECT_FALSE(am.isMusicPlaying());
    EXPECT_TRUE(am.isSoundMute);
    EXPECT_TRUE(playing("TapWater"));  // the menu's mute stops nothing already playing
    EXPECT_EQ(img("SoundBtn").sprite->ref, "ui/sound_off");
    EXPECT_EQ(img("MusicBtn").sprite->ref, "ui/music_off");

    // The room has its own buttons, so their faces must come from the audio state left by the
    // menu.
    enter("2.MainScene");
    step();
    CharacterIcon& room = only<CharacterIcon>();
    EXPECT_EQ(room.soundBtn->sprite->ref, "ui/sound_off");
    EXPECT_EQ(room.musicBtn->sprite->ref, "ui/music_off");
    EXPECT_FALSE(object("CharacterGrid").activeSelf());

    // Effects go from muted to on and back to muted, with a sound started in between, so the last
    // mute has something to stop.
    room.MusicBtnClicked();  // effects back on
    am.Play("TapWater");
    room.MusicBtnClicked();  // the room's mute stops what plays, the music aside
    room.SoundBtnClicked();
    step();
    EXPECT_TRUE(am.isSoundMute);
    EXPECT_FALSE(playing("TapWater"));
    EXPECT_TRUE(am.isMusicPlaying());
    EXPECT_EQ(room.soundBtn->sprite->ref, "ui/sound_on");
}

TEST_F(MainMenuTest, RoomSettingsFoldPlaysItsClipsAndTheGridToggles) {
    enter("2.MainScene");
    step();
    CharacterIcon& room = only<CharacterIcon>();
    room.SettingBtnClicked();
    EXPECT_EQ(room.setting->currentClip(), "SettingOpen");
    seconds(0.4f);
    room.SettingBtnClicked();
    EXPECT_EQ(room.setting->currentClip(), "SettingClose");
    // The grid starts hidden, so the first click shows it and the second hides it.
    room.IconClicked();
    EXPECT_TRUE(object("CharacterGrid").activeSelf());
    room.IconClicked();
    EXPECT_FALSE(object("CharacterGrid").activeSelf());
}

TEST_F(MainMenuTest, LinksOpenOnlyBuiltHttpsAddresses) {
    // Each way out waits for an adult to solve the parental gate.
    for (auto wayOut : std::vector<std::function<void()>>{
             [&] { menu->RateUs(); }, [&] { menu->MoreGamesLink(); },
             [&] { menu->VisitWebSite(); }, [&] { only<AdsConsent>().VisitPolicy(); }}) {
        // Comparing with the count before the call proves that nothing opens until the gate is
        // solved; the order of the calls is also the order of the addresses expected below.
        const std::size_t before = dev->openedUrls().size();
        wayOut();
        EXPECT_EQ(dev->openedUrls().size(), before);
        ASSERT_TRUE(testkit::solveParentalGate(*rt));
    }
    EXPECT_EQ(
        dev->openedUrls(),
        (std::vector<std::string>{
            "https://play.google.com/store/apps/details?id=com.smallstudio.hospital",
            "https://play.google.com/store/apps/developer?id=Small%20Studio%20Kids",
            "https://smallstudio.example/", "https://smallstudio.example/privacy-policy.html"}));
    // One event from the menu's start and one from RateUs; the other three ways out report
    // nothing.
    ASSERT_EQ(analytics->events.size(), 2u);
    EXPECT_EQ(analytics->events[1].params.at("RateGame").get<std::string>(),
              "Main Menu Rate Btn Clicked");

    // An id can only ever land in the query.
    LinksConfig c;
    // Left unescaped, the ampersand would start a second parameter and the hash would end the
    // query; they must become %26 and %23.
    c.packageName = "x&id=evil/../#frag";
    // Takes effect on a menu that is already open, so the address is built at the time of the
    // click.
    configureLinks(c);
    menu->RateUs();
    ASSERT_TRUE(testkit::solveParentalGate(*rt));
    EXPECT_EQ(dev->openedUrls().back(),
              "https://play.google.com/store/apps/details?id=x%26id%3Devil%2F..%2F%23frag");
}

TEST(LinksConfigTest, ShippedFileAndBadInput) {
    const auto shipped =
        readLinksConfigFile(std::string(HOSPITAL_SOURCE_DIR) + "/assets/config/links.json");
    ASSERT_TRUE(shipped.config) << shipped.error;
    // Each row breaks one rule. An https address with its own query is refused as a store host,
    // and the last row shows that keys are case-sensitive and that unknown ones are errors, not
    // ignored.
    const std::pair<const char*, const char*> bad[] = {
        {"{", "not valid JSON"},
        {R"({"webSite": "http://x.org"})", "'webSite' must be an https address"},
        {R"({"storeHost": "https://x.org/store?id=1"})", "'storeHost' must be an https address"},
        {R"({"webSite": "https://x.org/\"><"})", "'webSite' must be an https address"},
        {R"({"packageName": ""})", "'packageName' must not be empty"},
        {R"({"developerId": 7})", "'developerId' must be a text"},
        {R"({"website": "https://x.org"})", "unknown key 'website'"},
    };
    for (const auto& [text, message] : bad) {
        SCOPED_TRACE(text);
        const auto r = parseLinksConfig(text, "links.json");
        EXPECT_FALSE(r.config);
        // The error names its source as well as the fault, so the reader knows which file to
        // correct.
        EXPECT_NE(r.error.find("links.json: "), std::string::npos);
        EXPECT_NE(r.error.find(message), std::string::npos) << r.error;
    }
    // A file may give only some of the keys, and a trailing slash must not double when the policy
    // page is appended.
    const auto trailing = parseLinksConfig(R"({"webSite": "https://x.org/"})", "links.json");
    ASSERT_TRUE(trailing.config);
    EXPECT_EQ(privacyPolicyUrl(*trailing.config), "https://x.org/privacy-policy.html");
}

}  // namespace
}  // namespace shelltest
