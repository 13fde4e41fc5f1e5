/*
 * Turns one SDL event at a time into calls on Input, with positions converted to drawing pixels
 * first. Mouse coordinates arrive in window points and go through sdlWindowToPixels, while finger
 * coordinates arrive as fractions of the window and are multiplied by its pixel size directly. The
 * return value tells the caller whether the event was passed on, and nothing is kept between
 * calls.
 */
#include "platform/input/sdl/SdlInput.h"

#include <SDL2/SDL_touch.h>

#include "platform/input/Input.h"
#include "platform/render/Screen.h"

namespace platform {

glm::vec2 sdlWindowToPixels(uint32_t windowId, int x, int y) {
    // A high-density display (a phone's browser) draws more pixels than the window has points.
    glm::vec2 scale(1.0f);
    // An id without a window, or a window of zero size, leaves the scale at 1 and the point
    // unchanged. With 400 x 800 points and 1200 x 2400 pixels the scale is 3, so (10, 20) becomes
    // (30, 60).
    if (SDL_Window* w = SDL_GetWindowFromID(windowId)) {
        int ww = 0, wh = 0;
        SDL_GetWindowSize(w, &ww, &wh);
        if (ww > 0 && wh > 0) scale = screen().window / glm::vec2(float(ww), float(wh));
    }
    return glm::vec2(float(x), float(y)) * scale;
}

bool feedSdlEvent(Input& input, const SDL_Event& e) {
    switch (e.type) {
        // SDL also reports fingers as a mouse; those copies are skipped so a tap counts once.
        case SDL_MOUSEBUTTONDOWN:
            if (e.button.which == SDL_TOUCH_MOUSEID || e.button.button != SDL_BUTTON_LEFT)
                return false;
            input.injectPress(sdlWindowToPixels(e.button.windowID, e.button.x, e.button.y));
            return true;
        case SDL_MOUSEBUTTONUP:
            if (e.button.which == SDL_TOUCH_MOUSEID || e.button.button != SDL_BUTTON_LEFT)
                return false;
            // The release carries no position, so the pointer is first moved to where the button
            // came up.
            input.injectMove(sdlWindowToPixels(e.button.windowID, e.button.x, e.button.y));
            input.injectRelease();
            return true;
        case SDL_MOUSEMOTION:
            if (e.motion.which == SDL_TOUCH_MOUSEID) return false;
            input.injectMove(sdlWindowToPixels(e.motion.windowID, e.motion.x, e.motion.y));
            return true;
        case SDL_FINGERDOWN:
        case SDL_FINGERMOTION:
        case SDL_FINGERUP: {
            const glm::vec2 px = glm::vec2(e.tfinger.x, e.tfinger.y) * screen().window;
            const int64_t id = int64_t(e.tfinger.fingerId);
            if (e.type == SDL_FINGERDOWN)
                input.injectTouchDown(id, px);
            else if (e.type == SDL_FINGERMOTION)
                input.injectTouchMove(id, px);
            else {
                // As with the mouse, the last position goes in before the release.
                input.injectTouchMove(id, px);
                input.injectTouchUp(id);
            }
            return true;
        }
        case SDL_KEYDOWN:
            // SDL repeats key-down while a key is held; dropping the repeats makes one long press
            // count once.
            if (e.key.repeat) return false;
            if (e.key.keysym.sym == SDLK_ESCAPE || e.key.keysym.sym == SDLK_AC_BACK) {
                input.injectBack();
                return true;
            }
            if (e.key.keysym.sym == SDLK_F1) {
                input.injectDebugToggle();
                return true;
            }
            return false;
        default:
            return false;
    }
}

}  // namespace platform
