#pragma once
// The water buttons of the nursery and the test room: a press takes the button away, runs its
// water with the tap's sound and has the room call its stop operation a while later, which
// stops the water and the sound and gives the button back.
namespace platform {
class Button;
class Component;
class ParticleSystem;
}  // namespace platform

namespace game {

// Any of `button` and `water` may be missing. `room` calls `stopOp` after `seconds`.
void runTapWater(platform::Component& room, platform::Button* button,
                 platform::ParticleSystem* water, const char* stopOp, float seconds);
void stopTapWater(platform::Button* button, platform::ParticleSystem* water);

}  // namespace game
