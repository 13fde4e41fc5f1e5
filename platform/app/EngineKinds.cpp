/*
 * Passes one registry through the render, physics, animation and audio modules in turn; each
 * module's own function adds its kinds.
 */
#include "platform/app/EngineKinds.h"

#include "platform/anim/Animations.h"
#include "platform/audio/AudioKinds.h"
#include "platform/physics/PhysicsKinds.h"
#include "platform/render/RenderKinds.h"

namespace platform {

void registerEngineKinds(ComponentRegistry& registry) {
    registerRenderKinds(registry);
    registerPhysicsKinds(registry);
    registerAnimKinds(registry);
    registerAudioKinds(registry);
}

}  // namespace platform
