#pragma once
namespace platform {
class ComponentRegistry;
}

namespace game {

// BlackBoardHandler, CustumSpriteAnimation, ChangeMachineIcon, MoveLeftRight,
// RandomizePosition, PlovixMoveHelper, PlovixRotateHelper, PlovixScaleHelper. Also lets ground
// detection take erased dots off a blackboard's list.
void registerPropsKinds(platform::ComponentRegistry& registry);

}  // namespace game
