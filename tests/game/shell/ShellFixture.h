#pragma once
// A runtime with every kind the shell's scenes use, the scripted advertising SDK, recording
// analytics and a recording device, reading the real scenes/ and assets/. Process-wide state of
// the shell is reset around each test.
#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>

#include "game/monetization/Links.h"
#include "game/monetization/MobAdsNetwork.h"
#include "game/shell/AdsConsent.h"
#include "game/shell/AudioManager.h"
#include "game/shell/LoadScene.h"
#include "game/shell/MainMenu.h"
#include "platform/ads/scripted/ScriptedAdsSdk.h"
#include "platform/analytics/recording/RecordingAnalytics.h"
#include "platform/anim/Animations.h"
#include "platform/audio/Audio.h"
#include "platform/core/Runtime.h"
#include "platform/device/recording/RecordingDevice.h"
#include "platform/input/Input.h"
#include "platform/render/Button.h"
#include "platform/settings/SettingsStore.h"
#include "tests/helpers/TestRuntime.h"

namespace shelltest {

using namespace platform;
using namespace game;

class ShellFixture : public ::testing::Test {
  protected:
    void SetUp() override {
        testkit::resetGameStatics();
        rt = std::make_unique<Runtime>();
        testkit::useRealScenes(*rt);
        dev = rt->addSubsystem(std::make_unique<RecordingDevice>());
        sdk = rt->addSubsystem(std::make_unique<ScriptedAdsSdk>());
        analytics = rt->addSubsystem(std::make_unique<RecordingAnalytics>());
    }
    void TearDown() override {
        rt.reset();
        testkit::resetGameStatics();
    }

    // Loads a scene of scenes/ as the player would meet it and runs its first frame.
    void enter(const char* scene) {
        ASSERT_TRUE(rt->loadScene(scene)) << scene;
        step();
    }
    // Starts the game as the build does: the loading scene, then the menu after its 7 seconds.
    void bootToMenu() {
        enter(kLoadingSceneName);
        seconds(7.2f);
        ASSERT_EQ(rt->activeSceneName(), kMainMenuSceneName);
        step();
    }
    void step(int frames = 1) { rt->runFrames(frames); }
    void seconds(float s) { rt->runSeconds(s); }
    void pressBack() {
        Input::of(*rt).injectBack();
        step();
    }
    template <typename T>
    T& only() {
        T* c = rt->findFirst<T>(true);
        // A throw fails the test where it stands; a null reference would crash the binary.
        if (!c) throw std::runtime_error("no such component in the loaded scenes");
        return *c;
    }
    SceneObject& object(const char* name) {
        SceneObject* o = rt->find(name, true);
        if (!o) throw std::runtime_error(std::string("no object ") + name);
        return *o;
    }
    bool playing(const char* clip) { return Audio::of(*rt).isPlaying(clip); }
    int32_t stored(const char* key) { return platform::settings(*rt).getInt(key); }

    std::unique_ptr<Runtime> rt;
    RecordingDevice* dev = nullptr;
    ScriptedAdsSdk* sdk = nullptr;
    RecordingAnalytics* analytics = nullptr;
};

}  // namespace shelltest
