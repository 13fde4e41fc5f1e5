/*
 * Starts and ends one water button's run: the start locks the button and schedules the room's
 * named stop operation, through which the room reaches stopTapWater.
 */
#include "game/rooms/TapWater.h"

#include "game/sandbox/SandboxCommon.h"
#include "platform/core/Component.h"
#include "platform/render/Button.h"
#include "platform/render/ParticleSystem.h"

namespace game {

void runTapWater(platform::Component& room, platform::Button* button,
                 platform::ParticleSystem* water, const char* stopOp, float seconds) {
    if (button) button->setEnabled(false);
    if (water) water->Play();
    sandbox::playSound("Drop");
    sandbox::playSound("TapWater");
    // Scheduled even without a button or water, because the sound still has to be stopped.
    room.invoke(stopOp, seconds);
}

void stopTapWater(platform::Button* button, platform::ParticleSystem* water) {
    if (button) button->setEnabled(true);
    if (water) water->Stop();
    sandbox::stopSound("TapWater");
}

}  // namespace game
