#pragma once
namespace platform {

class ComponentRegistry;

// Registers the component kinds of every engine module (drawing and UI, physics, animation,
// audio): the set the executable starts with, before the game adds its own.
void registerEngineKinds(ComponentRegistry& registry);

}  // namespace platform
