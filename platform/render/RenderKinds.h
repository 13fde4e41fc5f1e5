#pragma once
#include "platform/core/Registry.h"

namespace platform {

// Registers the drawing and UI component kinds: Camera, SpriteRenderer, Canvas, Image, Text,
// Button, ScrollView, LineRenderer, ParticleSystem.
void registerRenderKinds(ComponentRegistry& registry);

}  // namespace platform
