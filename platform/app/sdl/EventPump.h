#pragma once
// Reads the window's events (SDL stays inside this folder): quit and resize here, pointer and
// keys through the input layer's SDL reader.
#include <functional>

#include <glm/glm.hpp>

namespace platform {

class Input;

struct PumpHandlers {
    std::function<void()> quit;
    std::function<void(glm::vec2 size)> resized;
    // A press the device's own panels (house adverts, the rate popup) may take first.
    std::function<bool(glm::vec2 px)> servicesTakePress;
    std::function<void()> toggleFullscreen;  // F11
    // The window's picture was lost or uncovered: the next frame must be drawn.
    std::function<void()> exposed;
};

// Handles every pending event; returns false once the window was closed.
bool pumpEvents(Input& input, const PumpHandlers& h);
// Seconds since an arbitrary start, from SDL's high-resolution counter.
double realClockSeconds();
// Sleeps up to `seconds`, waking at once when an event arrives (it stays queued).
void waitForEvent(double seconds);

}  // namespace platform
