#pragma once
// One real scene drawn headless at a window size and safe area, with the subsystems the app
// wires (input feeding the UI events, physics, tweens, clips, the recording device, adverts and
// analytics) and a software target whose pixels can be read. The screen goes back to the plain
// 3:2 window when it is done.
#include <memory>
#include <string>

#include <glm/glm.hpp>

#include "game/GameKinds.h"
#include "game/monetization/MobAdsNetwork.h"
#include "game/sandbox/RoomHooks.h"
#include "game/shell/LoadScene.h"
#include "game/shell/LoadingScreen.h"
#include "platform/ads/scripted/ScriptedAdsSdk.h"
#include "platform/analytics/recording/RecordingAnalytics.h"
#include "platform/anim/Animations.h"
#include "platform/audio/AudioKinds.h"
#include "platform/core/Runtime.h"
#include "platform/device/recording/RecordingDevice.h"
#include "platform/input/Input.h"
#include "platform/physics/PhysicsKinds.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/render/RenderKinds.h"
#include "platform/render/Renderer.h"
#include "platform/render/Screen.h"
#include "platform/render/UiEvents.h"
#include "platform/render/sdl/SdlRenderBackend.h"
#include "platform/tween/Tweens.h"

namespace testkit {

// Every kind, the source tree's scenes, and the subsystems the app wires, input feeding the UI
// events (returned) as the pointer does.
inline platform::UiEvents* addAppPlay(platform::Runtime& rt) {
    using namespace platform;
    registerRenderKinds(rt.registry());
    registerAudioKinds(rt.registry());
    registerAnimKinds(rt.registry());
    registerPhysicsKinds(rt.registry());
    game::registerGameKinds(rt.registry());
    rt.setSceneFolder(std::string(HOSPITAL_SOURCE_DIR) + "/scenes");
    rt.addSubsystem(std::make_unique<RecordingDevice>());
    rt.addSubsystem(std::make_unique<ScriptedAdsSdk>());
    rt.addSubsystem(std::make_unique<RecordingAnalytics>());
    Input* input = &Input::of(rt);
    PhysicsWorld::of(rt);
    auto events = std::make_unique<UiEvents>();
    events->setPointerSource([input] { return PointerSample{input->held(), input->position()}; });
    UiEvents* ui = rt.addSubsystem(std::move(events));
    input->setUiBlocker([ui](glm::vec2 px) { return ui->blocksPointer(px); });
    Tweens::of(rt);
    Animations::of(rt);
    return ui;
}

struct DrawnScene {
    DrawnScene(const std::string& scene, glm::ivec2 window, glm::vec4 insets = glm::vec4(0.0f)) {
        using namespace platform;
        resetShared();
        rt = std::make_unique<Runtime>(1);
        ui = addAppPlay(*rt);
        auto be = SdlRenderBackend::create(SdlRenderOptions::offscreen(window.x, window.y));
        backend = be.get();
        renderer = rt->addSubsystem(std::make_unique<Renderer>(std::move(be)));
        renderer->setDrawEveryFrame(false);
        screen().setSafeArea(insets);
        loaded = rt->loadScene(scene);
    }
    ~DrawnScene() {
        rt.reset();
        resetShared();
        platform::screen().setSafeArea({0, 0, 0, 0});
        platform::screen().setWindow({1500, 1000});
    }
    DrawnScene(const DrawnScene&) = delete;
    DrawnScene& operator=(const DrawnScene&) = delete;

    // Runs `frames` frames, then draws the scene as it stands.
    void draw(int frames = 1) {
        rt->runFrames(frames);
        renderer->drawScene(*rt);
    }

    static void resetShared() {
        game::MobAdsNetwork::resetShared();
        game::LoadingScreen::_sceneIndex = 0;
        game::LoadScene::_sceneName.clear();
        game::RoomHooks::clear();
    }

    std::unique_ptr<platform::Runtime> rt;
    platform::UiEvents* ui = nullptr;
    platform::SdlRenderBackend* backend = nullptr;
    platform::Renderer* renderer = nullptr;
    bool loaded = false;
};

}  // namespace testkit
