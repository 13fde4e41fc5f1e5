#include "game/GameKinds.h"

#include "platform/core/Registry.h"

namespace game {

void registerGameKinds(platform::ComponentRegistry& /*registry*/) {}

}  // namespace game
