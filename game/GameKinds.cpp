/*
 * Fills one registry with the component kinds of three game areas, by passing it to each area's
 * own register function in turn.
 */
#include "game/GameKinds.h"

#include "game/monetization/MonetizationKinds.h"
#include "game/shell/ShellKinds.h"
#include "game/sandbox/SandboxKinds.h"
#include "platform/core/Registry.h"

namespace game {

void registerGameKinds(platform::ComponentRegistry& registry) {
    registerMonetizationKinds(registry);
    registerShellKinds(registry);  // the audio manager's kinds too
    registerSandboxKinds(registry);
}

}  // namespace game
