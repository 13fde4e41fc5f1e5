#pragma once
// Reads the window's events (SDL stays inside this folder): quit, resize, pointer, keys.
#include <functional>

#include <glm/glm.hpp>

namespace platform {

struct PumpHandlers {
    std::function<void()> quit;
    std::function<void(glm::vec2 size)> resized;
    std::function<void(glm::vec2 px)> press;
    std::function<void(glm::vec2 px)> move;
    std::function<void(glm::vec2 px)> release;
    std::function<void()> back;            // Escape, or the Android back key
    std::function<void(int key)> keyDown;  // function keys: 1 = F1, ... 12 = F12
};

// Handles every pending event; returns false once the window was closed.
bool pumpEvents(const PumpHandlers& h);
// Seconds since an arbitrary start, from SDL's high-resolution counter.
double realClockSeconds();

}  // namespace platform
