#pragma once
// A small room in world units: the floor band from y -4 to -1 between x -7 and 7, a
// no-standing area x -2..0, a bin, a shelf, a fridge slot, seats, a bed, a panel slot, loose
// items and two characters with holders. Tests drive it through the pointer.
#include <gtest/gtest.h>

#include <string>

#include "game/sandbox/BinColliderHandler.h"
#include "game/sandbox/ChairColliderController.h"
#include "game/sandbox/CharacterController.h"
#include "game/sandbox/DragAndDropZubrik.h"
#include "game/sandbox/DressController.h"
#include "game/sandbox/FridgeColliderController.h"
#include "game/sandbox/GroundDetect.h"
#include "game/sandbox/GroundLimits.h"
#include "game/sandbox/ItemPickController.h"
#include "game/sandbox/NotGround.h"
#include "game/sandbox/RoomHooks.h"
#include "game/sandbox/SandboxKinds.h"
#include "game/sandbox/ShelfColliderController.h"
#include "game/shell/AudioManager.h"
#include "game/shell/SoundManager.h"
#include "platform/anim/Animations.h"
#include "platform/app/EngineKinds.h"
#include "platform/core/Runtime.h"
#include "platform/input/Input.h"
#include "platform/physics/Collider.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/physics/Rigidbody.h"
#include "platform/render/Image.h"
#include "platform/render/ParticleSystem.h"
#include "platform/render/Screen.h"
#include "platform/tween/Tweens.h"
#include "tests/helpers/RoomPointer.h"
#include "tests/helpers/TestRuntime.h"

namespace sandbox_test {

using namespace platform;
using namespace game;

// One item of the fixture: name, tag, position, extra GroundDetect fields, first child kind.
Json itemJson(const std::string& name, glm::vec2 pos, const std::string& tag = "Untagged",
              Json ground = Json::object(), const std::string& firstChild = "Shadow");
Json characterJson(const std::string& name, const std::string& kind, glm::vec2 pos, bool inPanel);
Json fixtureScene();

class SandboxTest : public ::testing::Test {
  protected:
    Runtime rt{7};
    DragAndDropZubrik* drag = nullptr;

    void SetUp() override;
    void TearDown() override { RoomHooks::clear(); }
    void load(const std::string& sceneName = "Room", Json scene = fixtureScene());

    SceneObject& at(const std::string& path) const { return testkit::objectAt(rt, path); }
    template <typename T>
    T& comp(const std::string& path) const {
        return testkit::componentAt<T>(rt, path);
    }
    void frames(int n = 1) {
        for (int i = 0; i < n; ++i) rt.frame(1.0f / 60.0f);
    }
    void seconds(float s) { rt.runSeconds(s); }
    // The pointer, in world units of the room camera.
    void press(glm::vec2 w) { testkit::pointerPress(rt, w); }
    void moveTo(glm::vec2 w) { testkit::pointerMove(rt, w); }
    void release() { testkit::pointerRelease(rt); }
    // Press on `path`, slide to `to` in a few steps, release, and let the reactions run.
    void dragTo(const std::string& path, glm::vec2 to, int settle = 2) {
        testkit::pointerDrag(rt, pos(path), to, settle);
    }
    bool playing(const std::string& sound) const { return testkit::managerPlaying(sound); }
    void silence() {
        if (AudioManager::instance) AudioManager::instance->KillAllSounds();
    }
    glm::vec2 pos(const std::string& path) const { return glm::vec2(at(path).position()); }
};

}  // namespace sandbox_test
