#pragma once
// A drop slot on a lab machine: a bottle (tag "MachineBottle") dragged onto it leaves the
// player's finger, swaps pictures with the slot and drops back to the floor 0.2 s later.
#include "platform/core/Component.h"
#include "platform/core/Fields.h"
#include "platform/core/SceneObject.h"

namespace platform {
class Image;
}

namespace game {

class DragAndDropZubrik;

class ChangeMachineIcon : public platform::Component {
  public:
    platform::CompRef<DragAndDropZubrik> drag;
    platform::CompRef<platform::Image> myImage;
    const platform::Sprite* tempSprite = nullptr;
    platform::ObjectRef temp;  // the bottle waiting to be released

    // Releases the waiting bottle (called by name).
    void Delay();

    void onStart() override;
    void onOverlapBegin(platform::Collider& other) override;
};

}  // namespace game
