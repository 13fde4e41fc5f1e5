#include "LabWardFixture.h"
#include "game/rooms/WardScene.h"
#include "platform/render/Image.h"

namespace labward_test {
namespace {

using game::WardScene;
using platform::Image;

Json imageJson(const std::string& name, bool enabled) {
    return {{"name", name}, {"components", {{{"kind", "Image"}, {"enabled", enabled}}}}};
}

Json wardJson(bool offFace, bool onFace) {
    return Json::array({imageJson("Lamp1", true),
                        imageJson("MainLight", offFace),
                        imageJson("SwitchOff", offFace),
                        imageJson("SwitchOn", onFace),
                        imageJson("Tv", true),
                        {{"name", "Monitor1"}},
                        {{"name", "Monitor2"}},
                        {{"name", "Ward"},
                         {"components",
                          {{{"kind", "WardScene"},
                            {"lights", {"Lamp1"}},
                            {"heartMachine", {"Monitor1", "Monitor2"}},
                            {"mainLight", "MainLight"},
                            {"switchOff", "SwitchOff"},
                            {"switchOn", "SwitchOn"},
                            {"tvScreen", "Tv"}}}}}});
}

class WardSceneTest : public LabWardTest {
  protected:
    WardScene& ward() { return comp<WardScene>("Ward"); }
};

TEST_F(WardSceneTest, TheMonitorsShareOneSound) {
    load(wardJson(true, false));
    platform::SceneObject& first = at("Monitor1");
    platform::SceneObject& second = at("Monitor2");
    ward().HeartMachineClicked(0);  // both were running; the first goes off
    ward().HeartMachineClicked(1);  // off as well
    ward().HeartMachineClicked(1);  // on again: the sound plays
    EXPECT_TRUE(second.activeSelf());
    EXPECT_TRUE(soundPlaying("HeartMachine"));

    ward().HeartMachineClicked(0);  // the first comes on: the sound plays on
    EXPECT_TRUE(first.activeSelf());
    EXPECT_TRUE(soundPlaying("HeartMachine"));

    ward().HeartMachineClicked(0);  // off: silent, although the second still runs
    EXPECT_FALSE(first.activeSelf());
    EXPECT_TRUE(second.activeSelf());
    EXPECT_FALSE(soundPlaying("HeartMachine"));
}

TEST_F(WardSceneTest, AMonitorIndexOutsideTheListChangesNothing) {
    load(wardJson(true, false));
    for (int ind : {-1, 2}) {
        ward().HeartMachineClicked(ind);
        ward().LightClicked(ind);
    }
    EXPECT_TRUE(at("Monitor1").activeSelf());
    EXPECT_TRUE(at("Monitor2").activeSelf());
    EXPECT_TRUE(comp<Image>("Lamp1").enabled());
    EXPECT_TRUE(soundPlaying("HeartMachine"));  // as the running monitors started it
}

// What the monitors show at the start is what is heard.
TEST_F(WardSceneTest, TheRoomOpensBeepingOnlyWhenAMonitorRuns) {
    for (bool running : {false, true}) {  // the audio manager outlives the first load
        SCOPED_TRACE(running);
        Json scene = wardJson(true, false);
        for (auto& o : scene) {
            if (o["name"] == "Monitor1") o["active"] = false;  // off either way
            if (o["name"] == "Monitor2") o["active"] = running;
        }
        load(scene);
        EXPECT_EQ(soundPlaying("HeartMachine"), running);
    }
}

// Whatever faces the scene starts with, each press leaves exactly one face shown, and the main
// light shows with the "off" face.
TEST_F(WardSceneTest, TheWallSwitchShowsOneFaceAndTheMainLightFollowsIt) {
    struct Case {
        bool off, on;
    };
    for (const Case c :
         {Case{true, false}, Case{false, true}, Case{true, true}, Case{false, false}}) {
        SCOPED_TRACE(testing::Message() << "off " << c.off << ", on " << c.on);
        load(wardJson(c.off, c.on));
        Image& off = comp<Image>("SwitchOff");
        Image& on = comp<Image>("SwitchOn");
        Image& light = comp<Image>("MainLight");
        bool lastOff = off.enabled();
        for (int press = 0; press < 3; ++press) {
            ward().LightSwitchClicked();
            EXPECT_NE(off.enabled(), on.enabled());
            EXPECT_EQ(light.enabled(), off.enabled());
            EXPECT_NE(off.enabled(), lastOff);
            lastOff = off.enabled();
        }
    }
}

TEST_F(WardSceneTest, LampsAndTheTelevisionFlip) {
    load(wardJson(true, false));
    ward().LightClicked(0);
    ward().TvClicked();
    EXPECT_FALSE(comp<Image>("Lamp1").enabled());
    EXPECT_FALSE(comp<Image>("Tv").enabled());
    ward().LightClicked(0);
    ward().TvClicked();
    EXPECT_TRUE(comp<Image>("Lamp1").enabled());
    EXPECT_TRUE(comp<Image>("Tv").enabled());
}

}  // namespace
}  // namespace labward_test
