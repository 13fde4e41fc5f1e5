#pragma once
namespace platform {
class ComponentRegistry;

// Registers AudioSource with its fields ("clip", "volume", "loop", "playOnAwake") and its
// operations ("Play", "Stop").
void registerAudioKinds(ComponentRegistry& registry);
}  // namespace platform
