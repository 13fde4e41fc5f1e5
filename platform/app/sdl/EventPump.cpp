#include "platform/app/sdl/EventPump.h"

#include <SDL.h>

namespace platform {

bool pumpEvents(const PumpHandlers& h) {
    bool open = true;
    SDL_Event e;
    int w = 0, hgt = 0;
    while (SDL_PollEvent(&e)) {
        switch (e.type) {
            case SDL_QUIT:
                open = false;
                if (h.quit) h.quit();
                break;
            case SDL_WINDOWEVENT:
                if (e.window.event == SDL_WINDOWEVENT_SIZE_CHANGED && h.resized)
                    h.resized(glm::vec2(float(e.window.data1), float(e.window.data2)));
                break;
            case SDL_MOUSEBUTTONDOWN:
                if (e.button.button == SDL_BUTTON_LEFT && e.button.which != SDL_TOUCH_MOUSEID &&
                    h.press)
                    h.press(glm::vec2(float(e.button.x), float(e.button.y)));
                break;
            case SDL_MOUSEMOTION:
                if (e.motion.which != SDL_TOUCH_MOUSEID && h.move)
                    h.move(glm::vec2(float(e.motion.x), float(e.motion.y)));
                break;
            case SDL_MOUSEBUTTONUP:
                if (e.button.button == SDL_BUTTON_LEFT && e.button.which != SDL_TOUCH_MOUSEID &&
                    h.release)
                    h.release(glm::vec2(float(e.button.x), float(e.button.y)));
                break;
            case SDL_FINGERDOWN:
            case SDL_FINGERMOTION:
            case SDL_FINGERUP: {
                // Only the first finger drives the pointer.
                if (e.tfinger.fingerId != 0) break;
                SDL_Window* win = SDL_GetWindowFromID(
                    SDL_GetMouseFocus() ? SDL_GetWindowID(SDL_GetMouseFocus()) : 0);
                if (win) SDL_GetWindowSize(win, &w, &hgt);
                const glm::vec2 px(e.tfinger.x * float(w), e.tfinger.y * float(hgt));
                if (e.type == SDL_FINGERDOWN && h.press) h.press(px);
                if (e.type == SDL_FINGERMOTION && h.move) h.move(px);
                if (e.type == SDL_FINGERUP && h.release) h.release(px);
                break;
            }
            case SDL_KEYDOWN:
                if (e.key.repeat) break;
                if ((e.key.keysym.sym == SDLK_ESCAPE || e.key.keysym.sym == SDLK_AC_BACK) && h.back)
                    h.back();
                if (e.key.keysym.sym >= SDLK_F1 && e.key.keysym.sym <= SDLK_F12 && h.keyDown)
                    h.keyDown(int(e.key.keysym.sym - SDLK_F1) + 1);
                break;
            default:
                break;
        }
    }
    return open;
}

double realClockSeconds() {
    return double(SDL_GetPerformanceCounter()) / double(SDL_GetPerformanceFrequency());
}

}  // namespace platform
