#pragma once
namespace platform {

class ComponentRegistry;

// Registers Rigidbody ("bodyType", "gravityScale", "simulated", "velocity"), BoxCollider
// ("size", "offset", "isTrigger") and BoxCollider3D ("size", "center", "isTrigger").
void registerPhysicsKinds(ComponentRegistry& registry);

}  // namespace platform
