#pragma once
// A runtime with every kind the props need, silent audio, and the pointer driven through the
// input layer (no camera, so pointer pixels are world units).
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "game/props/PropsKinds.h"
#include "game/sandbox/DragAndDropZubrik.h"
#include "game/sandbox/SandboxKinds.h"
#include "game/shell/AudioManager.h"
#include "platform/app/EngineKinds.h"
#include "platform/core/Runtime.h"
#include "platform/input/Input.h"
#include "tests/helpers/TestRuntime.h"

namespace props_test {

class PropsFixture : public ::testing::Test {
  protected:
    PropsFixture() {
        rt.time().setFixedDeltaTime(kTick);
        input = rt.addSubsystem(std::make_unique<platform::Input>());
        testkit::addSilentPlay(rt);
        auto& r = rt.registry();
        platform::registerEngineKinds(r);
        game::registerAudioManagerKinds(r);
        game::registerSandboxKinds(r);
        game::registerPropsKinds(r);
    }
    ~PropsFixture() override { game::DragAndDropZubrik::_instance.reset(); }

    // Loads a scene and runs its first frame (start hooks).
    void load(const platform::Json& scene, const std::string& name = "Props") {
        ASSERT_TRUE(rt.loadSceneFromJson(name, scene, platform::LoadMode::Single))
            << (rt.log().lines().empty() ? "" : rt.log().lines().back().text);
        step();
    }
    // One frame of one physics tick.
    void step(int frames = 1) {
        for (int i = 0; i < frames; ++i) rt.frame(kTick);
    }
    void seconds(float s) { step(int(s / kTick + 0.5f)); }
    platform::SceneObject& at(const std::string& path) { return testkit::objectAt(rt, path); }
    template <typename T>
    T& comp(const std::string& path) {
        return testkit::componentAt<T>(rt, path);
    }
    // The pointer, in world units.
    void press(glm::vec2 p) { input->injectPress(p); }
    void moveTo(glm::vec2 p) { input->injectMove(p); }
    void release() { input->injectRelease(); }

    static constexpr float kTick = 0.02f;
    platform::Runtime rt;
    platform::Input* input = nullptr;
};

}  // namespace props_test
