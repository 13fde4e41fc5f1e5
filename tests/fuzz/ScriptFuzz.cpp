// Fuzz target: scripted play. Each input is a script; what parses is run, one command at a time
// (a failed one does not stop the rest), on a small scene in a headless runtime, so the runner's
// commands and expectations are fuzzed as well as the reader. Waits are bounded: a wait is at
// most a second, `frames` at most 60, a drag at most 30 steps, and an input at most 200
// commands and 2,000 frames.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <iostream>
#include <string>
#include <string_view>

#include "game/monetization/MobAdsNetwork.h"
#include "platform/ads/scripted/ScriptedAdsSdk.h"
#include "platform/analytics/recording/RecordingAnalytics.h"
#include "platform/anim/Animations.h"
#include "platform/app/Script.h"
#include "platform/app/ScriptRunner.h"
#include "platform/audio/Audio.h"
#include "platform/core/Runtime.h"
#include "platform/device/recording/RecordingDevice.h"
#include "platform/input/Input.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/render/UiEvents.h"
#include "platform/tween/Tweens.h"
#include "tests/helpers/TestRuntime.h"

using namespace platform;

namespace {

constexpr const char* kScene = "EngineTestCard";  // a card with a button, images and text
constexpr std::size_t kMaxCommands = 200;
constexpr int kMaxFrames = 2000;

// Caps the command's numbers so that no input runs for long.
void bound(ScriptCommand& c) {
    auto cap = [](std::string& v, double most) {
        const double d = std::strtod(v.c_str(), nullptr);
        if (!(d <= most)) v = std::to_string(int(most));
    };
    if (c.name == "wait" && !c.args.empty()) cap(c.args[0], 1.0);
    if (c.name == "frames" && !c.args.empty()) cap(c.args[0], 60.0);
    if (c.name == "drag" && c.args.size() > 2) cap(c.args[2], 30.0);
    // Every scene name leads to the small scene: a real room would make each input slow.
    if (c.name == "load" && !c.args.empty()) c.args[0] = kScene;
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    std::cerr.rdbuf(nullptr);  // the runner's failure lines, thousands a second
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    auto parsed = parseScript(text, "fuzz.txt");
    for (const auto& c : parsed.commands)
        for (const auto& a : c.args) (void)splitObjectPath(a);
    if (parsed.commands.size() > kMaxCommands) parsed.commands.resize(kMaxCommands);
    {
        Runtime rt(1);
        rt.log().setCapacity(64);
        testkit::useRealScenes(rt);
        rt.assets().setRoot(std::string(HOSPITAL_SOURCE_DIR) + "/assets");
        auto* device = rt.addSubsystem(std::make_unique<RecordingDevice>());
        rt.addSubsystem(std::make_unique<ScriptedAdsSdk>());
        rt.addSubsystem(std::make_unique<RecordingAnalytics>());
        auto* input = rt.addSubsystem(std::make_unique<Input>());
        rt.addSubsystem(std::make_unique<PhysicsWorld>());
        rt.addSubsystem(std::make_unique<UiEvents>());
        rt.addSubsystem(std::make_unique<Tweens>());
        rt.addSubsystem(std::make_unique<Animations>());
        auto* audio = rt.addSubsystem(std::make_unique<Audio>(openAudioBackend(true, rt.log())));
        if (!rt.loadScene(kScene)) return 0;

        int frames = 0;
        ScriptHost host;
        host.press = [input](glm::vec2 px) { input->injectPress(px); };
        host.move = [input](glm::vec2 px) { input->injectMove(px); };
        host.release = [input] { input->injectRelease(); };
        host.back = [input] { input->injectBack(); };
        host.frame = [&rt, &frames] {
            if (++frames <= kMaxFrames) rt.frame(1.0f / 60.0f);
        };
        host.screenshot = [](const std::string&) { return false; };  // no pictures: no files
        host.setOffline = [device](bool off) {
            device->setForcedReachability(off ? NetworkReachability::NotReachable
                                              : NetworkReachability::ViaLocalAreaNetwork);
        };
        host.soundPlaying = [audio](const std::string& name) { return audio->isPlaying(name); };
        host.eventSent = [](const std::string&, const std::string&, const std::string&) {
            return false;
        };
        ScriptRunner runner(rt, host, "");
        runner.setQuiet(true);
        for (auto& c : parsed.commands) {
            // Nothing is written: a dump or screenshot names a file wherever the script says.
            if (c.name == "dump" || c.name == "screenshot") continue;
            bound(c);
            runner.run({c}, "fuzz.txt");
        }
    }
    game::MobAdsNetwork::resetShared();
    return 0;
}
