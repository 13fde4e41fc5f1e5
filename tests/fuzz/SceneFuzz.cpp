// Fuzz target: scene data as the game reads it. Each input is a scene file; one that loads runs
// 60 frames of 0.02 s (a physics tick each) with every component kind the game registers.
#include <cstddef>
#include <cstdint>
#include <string>

#include "game/monetization/MobAdsNetwork.h"
#include "platform/ads/scripted/ScriptedAdsSdk.h"
#include "platform/analytics/recording/RecordingAnalytics.h"
#include "platform/anim/Animations.h"
#include "platform/audio/Audio.h"
#include "platform/core/Runtime.h"
#include "platform/core/SceneLoader.h"
#include "platform/device/recording/RecordingDevice.h"
#include "platform/input/Input.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/render/UiEvents.h"
#include "platform/tween/Tweens.h"
#include "tests/helpers/TestRuntime.h"

using namespace platform;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string text(reinterpret_cast<const char*>(data), size);
    {
        Runtime rt(1);
        rt.log().setCapacity(64);
        testkit::useRealScenes(rt);
        rt.addSubsystem(std::make_unique<RecordingDevice>());
        rt.addSubsystem(std::make_unique<ScriptedAdsSdk>());
        rt.addSubsystem(std::make_unique<RecordingAnalytics>());
        rt.addSubsystem(std::make_unique<Input>());
        rt.addSubsystem(std::make_unique<PhysicsWorld>());
        rt.addSubsystem(std::make_unique<UiEvents>());
        rt.addSubsystem(std::make_unique<Tweens>());
        rt.addSubsystem(std::make_unique<Animations>());
        rt.addSubsystem(std::make_unique<Audio>(openAudioBackend(true, rt.log())));

        SceneLoader loader(rt);
        if (auto json = loader.parse(text, "fuzz.json"))
            if (rt.loadSceneFromJson("Fuzz", *json, LoadMode::Single, "fuzz.json"))
                rt.runFrames(60, 0.02f);  // one physics tick a frame: 60 ticks
    }
    // Shared state of the game's single instances, as a new run starts it.
    game::MobAdsNetwork::resetShared();
    return 0;
}
