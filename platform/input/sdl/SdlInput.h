#pragma once
// Feeds SDL events into Input: the left mouse button, fingers (window pixels from SDL's
// normalised touch coordinates), Escape as the back key and F1 for the collider view.
#include <SDL2/SDL_events.h>

#include <cstdint>

#include <glm/glm.hpp>

namespace platform {

class Input;

// Returns true when the event was an input event Input took.
bool feedSdlEvent(Input& input, const SDL_Event& e);
// A mouse position in the window's points as drawing pixels (they differ on high-density
// screens where the window asks for every pixel).
glm::vec2 sdlWindowToPixels(uint32_t windowId, int x, int y);

}  // namespace platform
