// The test room's controller on a bare cabin: doors, the machine seat, the examination, the
// printer and the props, driven through its operations as the scene's buttons drive them.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "game/rooms/TestRoomKinds.h"
#include "game/rooms/TestSceneController.h"
#include "game/sandbox/RoomHooks.h"
#include "game/shell/AudioManager.h"
#include "platform/anim/Animation.h"
#include "platform/app/EngineKinds.h"
#include "platform/core/Runtime.h"
#include "platform/physics/Collider.h"
#include "platform/render/Button.h"
#include "platform/render/Image.h"
#include "platform/render/ParticleSystem.h"
#include "platform/render/Text.h"
#include "tests/helpers/TestRuntime.h"

namespace {

using namespace platform;
using game::TestSceneController;

// Every sound in the scene loops, so a started sound still counts as playing however much later a
// test looks, until something stops it. The controller's fields find their objects by name or
// path, so renaming an object here means changing its reference too. DoorR is mirrored by its x
// scale of -1, and Seat starts inactive, as it must while the doors are shut.
const char* kScene = R"({
  "objects": [
    {"name": "Audio", "components": [{"kind": "AudioManager", "sounds": [
      {"name": "SlideDoor", "clip": "Click", "loop": true},
      {"name": "Click", "clip": "Click", "loop": true},
      {"name": "MachineMovement", "clip": "Click", "loop": true},
      {"name": "Warning", "clip": "Click", "loop": true},
      {"name": "Drop", "clip": "Click", "loop": true},
      {"name": "TapWater", "clip": "Click", "loop": true},
      {"name": "Telephone", "clip": "Click", "loop": true}]}]},
    {"name": "Clock1", "components": [{"kind": "Text"}]},
    {"name": "Clock2", "components": [{"kind": "Text"}]},
    {"name": "Sep1", "components": [{"kind": "Text", "text": ":"}]},
    {"name": "Sep2", "components": [{"kind": "Text", "text": ":"}]},
    {"name": "DoorL", "scale": [1, 1, 1]},
    {"name": "DoorR", "scale": [-1, 1, 1]},
    {"name": "Seat", "active": false, "components": [{"kind": "BoxCollider", "isTrigger": true}]},
    {"name": "Head", "components": [{"kind": "Animation", "playAutomatically": false,
      "defaultClip": "Scan", "clips": [{"name": "Scan", "length": 3.0, "curves": [
        {"path": "", "property": "localPositionY", "keys": [[0, 1], [1.5, -1], [3, 1]]}]}]}]},
    {"name": "Result", "components": [{"kind": "Image", "enabled": false}]},
    {"name": "Skeleton", "components": [{"kind": "Image", "enabled": false}]},
    {"name": "Light", "components": [{"kind": "Image"}]},
    {"name": "Dark", "components": [{"kind": "Image", "color": [1, 1, 1, 0]}]},
    {"name": "Screen", "components": [{"kind": "Image"}]},
    {"name": "RedBtn", "components": [{"kind": "Image"}, {"kind": "Button"}],
     "children": [{"name": "Water", "components": [{"kind": "ParticleSystem", "playOnAwake": false}]}]},
    {"name": "Phone", "components": [{"kind": "Animation", "playAutomatically": false,
      "defaultClip": "Ring", "clips": [
        {"name": "Ring", "length": 0.4, "wrap": "Loop", "curves": [
          {"path": "", "property": "localEuler", "keys": [[0, -8], [0.2, 8], [0.4, -8]]}]},
        {"name": "Still", "length": 0.02, "curves": [
          {"path": "", "property": "localEuler", "keys": [[0, 0]]}]}]}]},
    {"name": "Outlet"},
    {"name": "Controller", "components": [{"kind": "TestSceneController",
      "digitalClock": ["Clock1", "Clock2"], "seprater": ["Sep1", "Sep2"],
      "doorR": "DoorR", "doorL": "DoorL", "tableLamp": "Light", "tableLampOff": "Dark",
      "computerScreen": "Screen", "red_water": "RedBtn/Water", "redBtn": "RedBtn",
      "telePhone": "Phone", "reportMask": "Outlet", "reportPrefab": "template:Report",
      "machineHead": "Head", "result": "Result", "skelton": "Skeleton",
      "machineCollider": "Seat"}]}
  ],
  "templates": [
    {"name": "Report", "components": [{"kind": "BoxCollider", "isTrigger": true},
                                      {"kind": "Rigidbody", "gravityScale": 0}]}
  ]
})";

// Builds a fresh runtime and scene for each test, so door state, report counts and pending delayed
// calls cannot leak from one test to the next.
class TestRoomTest : public ::testing::Test {
  protected:
    // The scene JSON names its components by kind, so the engine, audio and room kinds have to be
    // registered before SetUp loads it.
    TestRoomTest() {
        testkit::addSilentPlay(rt);
        auto& r = rt.registry();
        registerEngineKinds(r);
        game::registerAudioManagerKinds(r);
        game::registerTestRoomKinds(r);
    }
    // The hooks are static and outlive the runtime. Clearing them here keeps the next test from
    // calling into this test's destroyed controller.
    ~TestRoomTest() override { game::RoomHooks::clear(); }

    void SetUp() override {
        // A failed load stops the test before ctl is looked up, and the last log line is added to
        // the failure message as the likely reason.
        ASSERT_TRUE(rt.loadSceneFromJson("5.TestScene", Json::parse(kScene), LoadMode::Single))
            << (rt.log().lines().empty() ? "" : rt.log().lines().back().text);
        frames(1);
        ctl = rt.findAll<TestSceneController>(true).front();
        // Ends whatever sounds the scene's first frame may have started, so that a later playing()
        // check speaks for the test's own actions.
        silence();
    }

    void frames(int n) {
        for (int i = 0; i < n; ++i) rt.frame(1.0f / 60.0f);
    }
    void seconds(float s) { rt.runSeconds(s); }
    // The object must exist, because the result is dereferenced unchecked. Passing true matters
    // for Seat, which is inactive for much of these tests.
    SceneObject& at(const char* name) { return *rt.find(name, true); }
    template <typename T>
    T& comp(const char* name) {
        return *at(name).getComponent<T>();
    }
    bool playing(const char* sound) const { return testkit::managerPlaying(sound); }
    // Tests also call this between steps: since the sounds loop, a sound heard after a silence
    // must have been started anew.
    void silence() { game::AudioManager::instance->KillAllSounds(); }
    float scaleX(const char* door) { return at(door).localScale().x; }
    bool seatActive() { return at("Seat").activeSelf(); }
    // Closed means a width of 1 on both sides, with the right door keeping its mirroring minus
    // sign.
    void expectClosed() {
        EXPECT_FLOAT_EQ(scaleX("DoorL"), 1.0f);
        EXPECT_FLOAT_EQ(scaleX("DoorR"), -1.0f);
    }

    Runtime rt{3};
    // Points into the scene owned by rt, so it is valid from SetUp until the runtime goes.
    TestSceneController* ctl = nullptr;
};

TEST_F(TestRoomTest, EitherDoorOpensBothWhenClosedAndTheSeatComesAtOnce) {
    for (int ind : {1, 2}) {
        SCOPED_TRACE(ind);
        ctl->DoorClickd(ind);
        // Checked before any time passes: the seat is there as soon as the tap is handled, not
        // when the slide ends.
        EXPECT_TRUE(seatActive());
        EXPECT_TRUE(playing("SlideDoor"));
        // 0.6 s is enough for the slide to finish. Both doors then stand at 0.4 of their width,
        // the right one at -0.4 because its mirroring is kept.
        seconds(0.6f);
        EXPECT_FLOAT_EQ(scaleX("DoorL"), 0.4f);
        EXPECT_FLOAT_EQ(scaleX("DoorR"), -0.4f);
        EXPECT_TRUE(seatActive());
        // Back to closed for the next index.
        ctl->DoorClickd(ind);
        seconds(0.6f);
        expectClosed();
        EXPECT_FALSE(seatActive());
        // Without this the looping slide sound of the first index would satisfy the check for the
        // second.
        silence();
    }
}

TEST_F(TestRoomTest, ATapWhileOpenOrMovingClosesBothAndTheSeatGoesHalfASecondLater) {
    struct Case {
        int ind;
        float afterOpening;  // 0.6: standing open; 0.2: still sliding
    };
    // The opening tap uses index 1 throughout, while the closing tap varies the door and the
    // moment, so either door must close both, whether they stand open or are still sliding.
    for (Case c : {Case{1, 0.6f}, Case{2, 0.6f}, Case{1, 0.2f}, Case{2, 0.2f}}) {
        SCOPED_TRACE(testing::Message() << c.ind << " after " << c.afterOpening);
        ctl->DoorClickd(1);
        seconds(c.afterOpening);
        ctl->DoorClickd(c.ind);
        // The removal is due 0.5 s after the closing tap: at 0.4 s the seat must still be there,
        // and at 0.4 + 0.2 = 0.6 s it must be gone.
        seconds(0.4f);
        EXPECT_TRUE(seatActive());
        seconds(0.2f);
        EXPECT_FALSE(seatActive());
        expectClosed();
    }
}

TEST_F(TestRoomTest, OpeningCancelsASeatRemovalStillDue) {
    // The left door told to close, but the doors stand shut already when the next tap comes:
    // the removal that is still due must not take the seat from the open cabin.
    ctl->ScaleDoor(&at("DoorL"), 1.0f);
    ctl->DoorClickd(1);
    // A full second runs well past the half second after which the old removal would have fired.
    seconds(1.0f);
    EXPECT_TRUE(seatActive());
}

TEST_F(TestRoomTest, OtherDoorIndicesOnlyPlayTheSlide) {
    for (int ind : {0, 3, -1}) {
        SCOPED_TRACE(ind);
        ctl->DoorClickd(ind);
        EXPECT_TRUE(playing("SlideDoor"));
        seconds(0.6f);
        expectClosed();
        EXPECT_FALSE(seatActive());
        // Also rules out a delayed seat call that is still waiting, which the seat's present state
        // alone would not reveal.
        EXPECT_FALSE(ctl->isInvoking("ActivateMachineCollider"));
        silence();
    }
}

TEST_F(TestRoomTest, ReportsSlideOutBeforeTheyCanBeTakenAndTheSeventhTapDoesNothing) {
    SceneObject& outlet = at("Outlet");
    ctl->ReportBtnClicked();
    ASSERT_EQ(outlet.childCount(), 1u);
    SceneObject& first = *outlet.child(0);
    EXPECT_EQ(first.name(), "Report(Clone)");
    // A report starts 40 units above its resting place and slides down to 0 with its collider off.
    // It is still off at 0.5 s, and at 0.5 + 0.6 = 1.1 s the report has arrived and the collider
    // is on.
    EXPECT_FLOAT_EQ(first.localPosition().y, 40.0f);
    EXPECT_FALSE(first.getComponent<BoxCollider>()->enabled());
    seconds(0.5f);
    EXPECT_FALSE(first.getComponent<BoxCollider>()->enabled());
    seconds(0.6f);
    EXPECT_FLOAT_EQ(first.localPosition().y, 0.0f);
    EXPECT_TRUE(first.getComponent<BoxCollider>()->enabled());

    // With the first report above this makes seven taps. Five of these six add a report and the
    // last is ignored, so both the child count and the counter stop at 6.
    for (int i = 0; i < 6; ++i) ctl->ReportBtnClicked();
    frames(1);
    EXPECT_EQ(outlet.childCount(), 6u);
    EXPECT_EQ(ctl->numberOfReport, 6);
}

TEST_F(TestRoomTest, TheLampOverlayIsOpaqueWhileOffAndClearWhileOn) {
    // The scene starts with the lamp on, Light enabled and Dark at alpha 0, so the first click
    // switches it off.
    ctl->TableLampClicked();
    EXPECT_FALSE(comp<Image>("Light").enabled());
    EXPECT_EQ(comp<Image>("Dark").color, (Color{1, 1, 1, 1}));
    EXPECT_TRUE(playing("Click"));
    ctl->TableLampClicked();
    EXPECT_TRUE(comp<Image>("Light").enabled());
    EXPECT_EQ(comp<Image>("Dark").color, (Color{1, 1, 1, 0}));
}

TEST_F(TestRoomTest, ASeatedCharacterStartsTheScanAndTwoStartsGiveTwoResults) {
    // The sandbox reaches the controller through its room hook.
    ASSERT_TRUE(game::RoomHooks::call(game::RoomHooks::testRoom, &game::RoomHook::eximeActivate));
    EXPECT_TRUE(comp<Image>("Skeleton").enabled());
    EXPECT_FALSE(comp<Image>("Result").enabled());
    EXPECT_TRUE(comp<Animation>("Head").isPlaying("Scan"));
    EXPECT_TRUE(playing("MachineMovement"));
    // Removes the sound of the start itself, so hearing it again at 1.55 s proves that it was
    // played a second time.
    silence();
    seconds(1.55f);
    EXPECT_TRUE(playing("MachineMovement"));  // the replay

    // 1.55 + 0.5 puts the second start at about 2.05 s, while the first scan is still running. The
    // first start's result must still come on its own schedule.
    seconds(0.5f);  // 2 s in: start again
    ctl->EximeActivate();
    silence();
    // 2.05 + 2.05 = 4.1 s, just past the first result at 4 s. The second result is due about 4 s
    // after its own start, near 6.05 s.
    seconds(2.05f);  // 4 s after the first start
    EXPECT_TRUE(comp<Image>("Result").enabled());
    EXPECT_FALSE(comp<Image>("Skeleton").enabled());
    EXPECT_TRUE(playing("Warning"));
    silence();
    // Now at about 6.1 s. The warning was silenced after the first result, so hearing it again
    // shows that restarting did not replace the earlier pending result but added another.
    seconds(2.0f);  // the second start's own result
    EXPECT_TRUE(playing("Warning"));
}

TEST_F(TestRoomTest, ClocksShowTheDeviceHourAndMinuteAndBlinkOnOddSeconds) {
    struct Case {
        ClockTime now;
        const char* shown;
        bool separator;
    };
    // Hour and minute are written without leading zeros and with a space where the separator sits,
    // so 9:05 reads "9 5". The separators follow the parity of the seconds: shown at 2 and 0,
    // hidden at 59.
    for (Case c : {Case{{9, 5, 2}, "9 5", true}, Case{{23, 59, 59}, "23 59", false},
                   Case{{0, 0, 0}, "0 0", true}}) {
        SCOPED_TRACE(c.shown);
        rt.time().setLocalClock(c.now);
        // The clock texts are refreshed by the running frame, so setting the device time alone
        // would not change them yet.
        frames(1);
        for (const char* clock : {"Clock1", "Clock2"}) EXPECT_EQ(comp<Text>(clock).text, c.shown);
        for (const char* sep : {"Sep1", "Sep2"}) EXPECT_EQ(comp<Text>(sep).enabled(), c.separator);
    }
}

TEST_F(TestRoomTest, TheWaterRunsForTwoSecondsWithItsButtonLocked) {
    ctl->RedButtonClicked();
    EXPECT_FALSE(comp<Button>("RedBtn").enabled());
    EXPECT_TRUE(comp<ParticleSystem>("Water").isEmitting());
    EXPECT_TRUE(playing("Drop"));
    EXPECT_TRUE(playing("TapWater"));
    // Just past the two seconds, by when the button is unlocked and both the particles and the tap
    // sound have ended.
    seconds(2.05f);
    EXPECT_TRUE(comp<Button>("RedBtn").enabled());
    EXPECT_FALSE(comp<ParticleSystem>("Water").isEmitting());
    EXPECT_FALSE(playing("TapWater"));
}

TEST_F(TestRoomTest, TheTelephoneRingsUntilTappedAgainAndComesToRest) {
    Animation& phone = comp<Animation>("Phone");
    ctl->TelephoneClicked();
    EXPECT_TRUE(phone.isPlaying("Ring"));
    EXPECT_TRUE(playing("Telephone"));
    seconds(0.1f);
    ctl->TelephoneClicked();
    EXPECT_FALSE(playing("Telephone"));
    // The scene's Still clip holds angle 0 and lasts 0.02 s, so 0.1 s leaves ample time for it to
    // end. The phone must not stay at whatever angle the ring had reached.
    seconds(0.1f);
    EXPECT_FALSE(phone.isPlaying());
    EXPECT_FLOAT_EQ(at("Phone").localEuler().z, 0.0f);
    ctl->TelephoneClicked();  // rings again
    EXPECT_TRUE(phone.isPlaying("Ring"));
}

}  // namespace
