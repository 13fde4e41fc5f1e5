#pragma once
// Engine modules (physics, input, tweens, animation, rendering, audio) plug into the frame as
// subsystems. Within a phase they run in the order they were added to the runtime.
namespace platform {

class Runtime;
class Scene;
class SceneObject;

class Subsystem {
  public:
    virtual ~Subsystem() = default;
    // Phase 1: read input.
    virtual void readInput(Runtime&) {}
    // Phase 2, once per physics tick, after the physics-tick hooks: step and raise events.
    virtual void physicsStep(Runtime&, float /*dt*/) {}
    // Phase 3: pointer-on-collider events and UI events.
    virtual void dispatchPointer(Runtime&) {}
    // Phase 5, after routines and delayed calls: tweens, clips, particles, sprite animations.
    virtual void advance(Runtime&, float /*dt*/, float /*realDt*/) {}
    // Phase 6: draw, then the overlay pass.
    virtual void render(Runtime&) {}
    // Phase 7, after deferred destructions and scene changes took effect.
    virtual void endFrame(Runtime&) {}
    // An object is about to be freed (its components' destroy hooks already ran).
    virtual void objectDestroyed(Runtime&, SceneObject&) {}
};

}  // namespace platform
