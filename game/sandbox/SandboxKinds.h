#pragma once
namespace platform {
class ComponentRegistry;
}

namespace game {

// DragAndDropZubrik, GroundDetect, GroundLimits, NotGround, ShelfColliderController,
// FridgeColliderController, BinColliderHandler, CharacterController, ChairColliderController,
// DressController, ItemPickController.
void registerSandboxKinds(platform::ComponentRegistry& registry);

}  // namespace game
