#pragma once
// The nursery's controller: the props a tap animates (fan, clock, air conditioner, heart
// monitor, bath tap, toy train, television, two water buttons) and the pound scale, which
// counts up to a random weight while a character sits on it.
#include <cstdint>

#include "platform/core/Component.h"
#include "platform/core/Routine.h"
#include "platform/core/SceneObject.h"

namespace platform {
class Button;
class Image;
class ParticleSystem;
class Text;
struct Sprite;
}  // namespace platform

namespace game {

class MoveLeftRight;

class Nursery : public platform::Component {
  public:
    platform::ObjectRef fanWing;
    platform::ObjectRef clockNeddle;
    platform::ObjectRef acBtnOn;
    platform::ObjectRef acBtnOff;
    platform::ObjectRef heartMachine;
    bool playFan = false;
    bool playClock = false;
    platform::CompRef<platform::ParticleSystem> bathWaterParticle;
    platform::CompRef<platform::Image> bathHandle;
    const platform::Sprite* off = nullptr;
    const platform::Sprite* on = nullptr;
    platform::CompRef<MoveLeftRight> train;
    platform::CompRef<platform::ParticleSystem> trainSmoke;
    platform::CompRef<platform::Text> weightMachineText;
    bool calculateWeight = false;
    platform::ObjectRef weightMachineCollider;
    platform::CompRef<platform::Image> tv;
    platform::CompRef<platform::ParticleSystem> red_water;
    platform::CompRef<platform::ParticleSystem> green_water;
    platform::CompRef<platform::Button> redBtn;
    platform::CompRef<platform::Button> greenBtn;

    void FanClicked();
    void ClockClicked();
    void AC_ButtonClicked();
    void MachineClicked();
    void NeckClicked();
    void TrainClicked();
    void TVClicked();
    // The water runs for two seconds, the button locked meanwhile.
    void RedButtonClicked();
    void GreenButtonClicked();
    void StopRedWater();
    void StopGreenWater();
    // A character sat on the scale.
    void CalculateWeight();

    void onCreate() override;
    void onStart() override;
    void onFrame() override;

    static constexpr int32_t kLightestPounds = 80;
    static constexpr int32_t kHeaviestPounds = 119;
    static constexpr float kWaterSeconds = 2.0f;

  private:
    platform::Routine EnableWeightMachineText();
    void showWeight(int32_t pounds);

    platform::RoutineHandle weighing_ = 0;
};

}  // namespace game
