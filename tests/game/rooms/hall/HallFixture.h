/*
 * Builds a fresh runtime for every test, loads the hall into it and takes it all down again, while
 * the helpers below turn object paths into pointer presses and step the frames. Input and UiEvents
 * are tied both ways: UiEvents samples the pointer from Input, and Input asks UiEvents which
 * points the interface blocks. The runtime owns what the raw pointers refer to, so none of them
 * may be used once it is reset. The controller is looked up once, after the first load, so a test
 * that loads a scene again has to fetch its own.
 */
#pragma once
// The real "2.MainScene" with the subsystems the app wires: input feeding the UI events,
// physics, tweens, clips, recording analytics, the scripted advertising SDK and the rate popup.
// Taps and drags go through the pointer, as a player's do.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "game/monetization/MobAdsNetwork.h"
#include "game/rooms/MainScene.h"
#include "game/sandbox/RoomHooks.h"
#include "game/shell/AudioManager.h"
#include "game/shell/LoadScene.h"
#include "platform/ads/scripted/ScriptedAdsSdk.h"
#include "platform/analytics/recording/RecordingAnalytics.h"
#include "platform/anim/Animations.h"
#include "platform/core/Runtime.h"
#include "platform/device/recording/RecordingDevice.h"
#include "platform/input/Input.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/rate/RatePopup.h"
#include "platform/render/Screen.h"
#include "platform/render/UiEvents.h"
#include "platform/tween/Tweens.h"
#include "tests/helpers/RoomPointer.h"
#include "tests/helpers/TestRuntime.h"

namespace halltest {

using namespace platform;
using namespace game;

class HallFixture : public ::testing::Test {
  protected:
    void SetUp() override {
        // Static state such as AudioManager::instance belongs to no runtime, so a value left by an
        // earlier test would carry over into this one.
        testkit::resetGameStatics();
        screen().setWindow({1500, 1000});
        rt = std::make_unique<Runtime>(3);
        testkit::useRealScenes(*rt);
        rt->addSubsystem(std::make_unique<RecordingDevice>());
        rt->addSubsystem(std::make_unique<ScriptedAdsSdk>());
        analytics = rt->addSubsystem(std::make_unique<RecordingAnalytics>());
        Input* input = &Input::of(*rt);
        PhysicsWorld::of(*rt);
        auto events = std::make_unique<UiEvents>();
        // The source is set before the move below, because afterwards `events` is empty and only
        // `ui` reaches the object.
        events->setPointerSource([input] {
            return PointerSample{input->held(), input->position()};
        });
        ui = rt->addSubsystem(std::move(events));
        // Captures the fixture rather than a copy of `ui`, so the pointer is read anew at each
        // query.
        input->setUiBlocker([this](glm::vec2 px) { return ui->blocksPointer(px); });
        Tweens::of(*rt);
        Animations::of(*rt);
        RatePopupConfig rate;
        rate.minLaunches = 0;
        rate.minEvents = 1;
        rate.storeUrl = "https://example.org/store";
        // The callback ignores its string, so nothing happens outside the test when the popup
        // calls it.
        popup = rt->addSubsystem(std::make_unique<RatePopup>(*rt, rate, [](const std::string&) {}));
        // A fatal failure in SetUp makes GoogleTest skip the test body, so no test runs with a
        // null `hall`.
        ASSERT_TRUE(rt->loadScene("2.MainScene"));
        step(2);
        hall = rt->findFirst<MainScene>();
        ASSERT_NE(hall, nullptr);
    }
    void TearDown() override {
        // The runtime goes first, so its objects are destroyed before the statics are reset.
        rt.reset();
        testkit::resetGameStatics();
    }

    void step(int frames = 1) { rt->runFrames(frames); }
    void seconds(float s) { rt->runSeconds(s); }

    SceneObject& at(const std::string& path) const { return testkit::objectAt(*rt, path); }
    glm::vec2 centre(const std::string& path) const { return glm::vec2(at(path).position()); }

    // The pointer, in world units of the room camera.
    void press(glm::vec2 world) { testkit::pointerPress(*rt, world); }
    void moveTo(glm::vec2 world) { testkit::pointerMove(*rt, world); }
    void release() { testkit::pointerRelease(*rt); }
    void tap(const std::string& path) {
        // The centre is worked out at the press, and the release follows without a move between
        // them.
        press(centre(path));
        release();
    }
    void dragTo(const std::string& path, glm::vec2 to) {
        testkit::pointerDrag(*rt, centre(path), to);
    }

    void silence() { AudioManager::instance->KillAllSounds(); }
    bool playing(const char* sound) const { return testkit::managerPlaying(sound); }
    bool logged(const char* line) const { return rt->log().contains(line); }
    // The value of the last analytics event `name` with key `key`, "" when none.
    std::string lastEvent(const std::string& name, const std::string& key) const {
        // Searches from the newest event back and passes over events of that name that lack the
        // key, so an older one may answer. An empty value looks the same as no event.
        for (auto it = analytics->events.rbegin(); it != analytics->events.rend(); ++it)
            if (it->name == name && it->params.count(key)) return it->params.at(key);
        return "";
    }

    std::unique_ptr<Runtime> rt;
    RecordingAnalytics* analytics = nullptr;
    UiEvents* ui = nullptr;
    RatePopup* popup = nullptr;
    MainScene* hall = nullptr;
};

}  // namespace halltest
