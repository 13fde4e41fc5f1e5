#pragma once
// The laboratory's controller: taps on the fan, fire bell, telephone, computer and burner, and
// the kitchen scale, which weighs in grams whatever lies on its pan. The pan is a shelf, so
// every item resting on it is one of its children; any change in their number starts a new
// weighing. The target belongs to the room: a weighing started while another still counts
// replaces it, and both then count towards the newest target.
#include <cstdint>

#include "platform/core/Component.h"
#include "platform/core/Fields.h"
#include "platform/core/Routine.h"
#include "platform/core/SceneObject.h"

namespace platform {
class Animation;
class Image;
class Text;
}  // namespace platform

namespace game {

class Laboratory : public platform::Component {
  public:
    platform::ObjectRef fanWing;
    platform::CompRef<platform::Animation> fireBell;
    platform::CompRef<platform::Animation> telephone;
    bool rotateFan = false;
    platform::CompRef<platform::Image> computerScreen;
    platform::CompRef<platform::Image> burner;
    const platform::Sprite* burnerOn = nullptr;
    const platform::Sprite* burnerOff = nullptr;
    platform::CompRef<platform::Text> weightMachineText;
    bool calculateWeight = false;
    platform::ObjectRef machineCollider;
    int32_t weightMachineChild = 0;
    int32_t weight2Show = 0;

    void FanClick();
    void FireBellClicked();
    void TelePhone();
    void ComputerScreenClicked();
    void BurnerClicked();
    void CalculateWeight();

    void onStart() override;
    void onFrame() override;

  private:
    int32_t itemsOnPan() const;
    void showWeight(int32_t grams);
    platform::Routine EnableWeightMachineText();
};

}  // namespace game
