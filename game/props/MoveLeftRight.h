#pragma once
// Room props that drive back and forth between two local x positions, mirrored to face their
// way (a toy car with wheels, smoke and horn, a crab, a fish, the nursery's train).
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Fields.h"
#include "platform/core/SceneObject.h"

namespace platform {
class AudioSource;
class ParticleSystem;
}  // namespace platform

namespace game {

class MoveLeftRight : public platform::Component {
  public:
    float Left_X_Pos = 0.0f;
    float Right_X_Pos = 0.0f;
    // Horizontal scale given at the next turn, sign included (positive faces left).
    float tempScale = 1.0f;
    float MovingSpeed = 300.0f;  // local units per second
    platform::ObjectRef tyre1;
    platform::ObjectRef tyre2;
    platform::CompRef<platform::ParticleSystem> Smoke;
    bool left = true;
    bool right = false;
    bool isStart = false;
    float _clickedSpeed = 0.0f;  // the base speed
    platform::CompRef<platform::AudioSource> carHorn;
    bool playhorn = false;

    void StartCar();
    // Horn on for at most 5 s; a second tap stops it.
    void PlayCarHorn();
    void PlayCrabSound();
    // The fish hurries for 5 s after the last tap.
    void AquraimClicked();
    void SetDefaultValue();
    void ChangeDirection();

    void onStart() override;
    void onFrame() override;

  private:
    void applyScaleX(float x);
};

}  // namespace game
