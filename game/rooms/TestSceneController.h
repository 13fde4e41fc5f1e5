#pragma once
// The test room: the x-ray cabin behind its two sliding doors, the examination a character
// starts by standing on the machine's plate, the printer's reports (which become sandbox items
// once they are out), and the room's props: two digital clocks, the table lamp, the computer,
// the telephone and the red and green water buttons.
#include <cstdint>
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Fields.h"
#include "platform/core/SceneObject.h"

namespace platform {
class Animation;
class Button;
class Image;
class ParticleSystem;
class Text;
}  // namespace platform

namespace game {

class TestSceneController : public platform::Component {
  public:
    // Closed, the left door has horizontal scale 1 and the right door -1 (mirrored).
    static constexpr float kLeftClosed = 1.0f;
    static constexpr float kRightClosed = -1.0f;
    static constexpr float kLeftOpen = 0.4f;
    static constexpr float kRightOpen = -0.4f;
    static constexpr float kDoorSeconds = 0.5f;
    static constexpr float kResultSeconds = 4.0f;
    static constexpr float kReplaySeconds = 1.5f;
    static constexpr float kWaterSeconds = 2.0f;
    static constexpr int32_t kMaxReports = 6;
    // The telephone's rest pose: played after the ringing stops when the scene data has it, so
    // the handset does not freeze mid-shake.
    static constexpr const char* kTelephoneRestClip = "Still";

    std::vector<platform::CompRef<platform::Text>> digitalClock;
    std::vector<platform::CompRef<platform::Text>> seprater;
    platform::ObjectRef doorR;
    platform::ObjectRef doorL;
    platform::CompRef<platform::Image> tableLamp;
    platform::CompRef<platform::Image> tableLampOff;
    platform::CompRef<platform::Image> computerScreen;
    platform::CompRef<platform::ParticleSystem> red_water;
    platform::CompRef<platform::ParticleSystem> green_water;
    platform::CompRef<platform::Button> redBtn;
    platform::CompRef<platform::Button> greenBtn;
    platform::CompRef<platform::Animation> telePhone;
    platform::ObjectRef reportMask;
    platform::ObjectRef reportPrefab;
    platform::CompRef<platform::Animation> machineHead;
    platform::CompRef<platform::Image> result;
    platform::CompRef<platform::Image> skelton;
    platform::ObjectRef machineCollider;
    int32_t numberOfReport = 0;

    // 1 the right door, 2 the left one: opens both when that door is shut, else closes both.
    void DoorClickd(int32_t ind);
    void ScaleDoor(platform::SceneObject* _door, float scale);
    // Takes the machine seat away as the doors finish closing (the name is the scene's).
    void ActivateMachineCollider();
    void TableLampClicked();
    void ComputerClicked();
    void RedButtonClicked();
    void GreenButtonClicked();
    void StopRedWater();
    void StopGreenWater();
    void TelephoneClicked();
    void EximeActivate();
    void ReplaySound();
    void GenerateResult();
    void ReportBtnClicked();

    void onCreate() override;
    void onStart() override;
    void onFrame() override;
    void onDestroy() override;
};

}  // namespace game
