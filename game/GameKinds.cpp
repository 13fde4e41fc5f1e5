#include "game/GameKinds.h"

#include "game/minigames/MiniGameKinds.h"
#include "game/minigames/avoid_bomb/AvoidBombKinds.h"
#include "game/monetization/MonetizationKinds.h"
#include "game/sandbox/SandboxKinds.h"
#include "game/shell/ShellKinds.h"
#include "platform/core/Registry.h"

namespace game {

void registerGameKinds(platform::ComponentRegistry& registry) {
    registerMonetizationKinds(registry);
    registerSandboxKinds(registry);
    registerShellKinds(registry);  // the audio manager's kinds too
    registerMiniGameKinds(registry);
    registerAvoidBombKinds(registry);
}

}  // namespace game
