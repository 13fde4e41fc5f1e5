#pragma once
// A runtime with every game kind, silent audio and an audio manager holding the rooms' looping
// sounds, for small hand-made room scenes.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "game/GameKinds.h"
#include "game/shell/AudioManager.h"
#include "platform/app/EngineKinds.h"
#include "platform/core/Runtime.h"
#include "tests/helpers/TestRuntime.h"

namespace labward_test {

using platform::Json;

// The audio manager with the named looping sounds.
inline Json audioManagerJson() {
    Json sounds = Json::array();
    for (const char* n : {"Fan", "FireBell", "Telephone", "Fire", "HeartMachine", "Click"})
        sounds.push_back({{"name", n}, {"clip", n}, {"loop", std::string(n) != "Click"}});
    return {{"name", "AudioManager"},
            {"components", {{{"kind", "AudioManager"}, {"sounds", sounds}}}}};
}

class LabWardTest : public ::testing::Test {
  protected:
    LabWardTest() {
        testkit::addSilentPlay(rt);
        auto& r = rt.registry();
        platform::registerEngineKinds(r);
        game::registerGameKinds(r);
    }

    // Loads the room (objects after the audio manager) and runs its first frame.
    void load(Json objects) {
        objects.insert(objects.begin(), audioManagerJson());
        const Json scene = {{"objects", objects}};
        ASSERT_TRUE(rt.loadSceneFromJson("Room", scene, platform::LoadMode::Single))
            << (rt.log().lines().empty() ? "" : rt.log().lines().back().text);
        frame();
    }
    void frame(int n = 1) { rt.runFrames(n); }
    platform::SceneObject& at(const std::string& path) { return testkit::objectAt(rt, path); }
    template <typename T>
    T& comp(const std::string& path) {
        return testkit::componentAt<T>(rt, path);
    }
    bool soundPlaying(const std::string& name) { return testkit::managerPlaying(name); }

    platform::Runtime rt{1};
};

}  // namespace labward_test
