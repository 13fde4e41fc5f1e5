/*
 * Drains SDL's queue, offering window events, F11 and left presses to the handlers first and
 * passing what they leave to the input layer through feedSdlEvent. The other two functions give a
 * clock in seconds and a wait that ends early when an event arrives.
 */
#include "platform/app/sdl/EventPump.h"

#include <SDL.h>

#include "platform/input/sdl/SdlInput.h"

namespace platform {

bool pumpEvents(Input& input, const PumpHandlers& h) {
    bool open = true;
    SDL_Event e;
    while (SDL_PollEvent(&e)) {
        switch (e.type) {
            // Quitting does not end the loop: events queued behind it are still handled, and only
            // the return value turns false.
            case SDL_QUIT:
                open = false;
                if (h.quit) h.quit();
                continue;
            case SDL_WINDOWEVENT:
                if (e.window.event == SDL_WINDOWEVENT_SIZE_CHANGED && h.resized)
                    h.resized(glm::vec2(float(e.window.data1), float(e.window.data2)));
                // A size change calls both handlers, resized first, so exposed runs with the new
                // size already reported.
                if (h.exposed && (e.window.event == SDL_WINDOWEVENT_EXPOSED ||
                                  e.window.event == SDL_WINDOWEVENT_SHOWN ||
                                  e.window.event == SDL_WINDOWEVENT_RESTORED ||
                                  e.window.event == SDL_WINDOWEVENT_SIZE_CHANGED))
                    h.exposed();
                continue;
            case SDL_KEYDOWN:
                // Auto-repeats are left out, or holding F11 would keep toggling.
                if (e.key.keysym.sym == SDLK_F11 && !e.key.repeat && h.toggleFullscreen) {
                    h.toggleFullscreen();
                    continue;
                }
                break;
            case SDL_MOUSEBUTTONDOWN:
                if (e.button.button == SDL_BUTTON_LEFT && e.button.which != SDL_TOUCH_MOUSEID &&
                    h.servicesTakePress && h.servicesTakePress(glm::vec2(float(e.button.x), float(e.button.y))))
                    continue;
                break;
            default: break;
        }
        feedSdlEvent(input, e);
    }
    return open;
}

void waitForEvent(double seconds) {
    const int ms = int(seconds * 1000.0);
    // The cast drops fractions: 0.0167 s waits 16 ms, and below 1 ms it returns at once.
    if (ms > 0) SDL_WaitEventTimeout(nullptr, ms);
}

double realClockSeconds() {
    return double(SDL_GetPerformanceCounter()) / double(SDL_GetPerformanceFrequency());
}

}  // namespace platform
