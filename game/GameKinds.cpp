#include "game/GameKinds.h"

#include "game/monetization/MonetizationKinds.h"
#include "game/sandbox/SandboxKinds.h"
#include "game/shell/AudioManager.h"
#include "platform/core/Registry.h"

namespace game {

void registerGameKinds(platform::ComponentRegistry& registry) {
    registerAudioManagerKinds(registry);
    registerMonetizationKinds(registry);
    registerSandboxKinds(registry);
}

}  // namespace game
