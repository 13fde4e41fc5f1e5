#pragma once
namespace platform {
class ComponentRegistry;
}

namespace game {

// Registers the shell's kinds (scene flow, loading screen, fader, menu, consent) and the audio
// manager's, with their editor fields and operations.
void registerShellKinds(platform::ComponentRegistry& registry);

}  // namespace game
