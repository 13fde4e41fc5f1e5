/*
 * Installs two hooks that hold no state and ask SDL about its video subsystem at each call, so
 * they may be attached before video starts.
 */
#include "platform/device/sdl/SdlDeviceServices.h"

#include <SDL.h>

#include <cstring>

#include "platform/core/Log.h"

namespace platform {

namespace {

bool realDisplay() {
    if (!SDL_WasInit(SDL_INIT_VIDEO)) return false;
    const char* driver = SDL_GetCurrentVideoDriver();
    return driver && std::strcmp(driver, "dummy") != 0 && std::strcmp(driver, "offscreen") != 0;
}

}  // namespace

void attachSdlDeviceServices(LocalDevice& device) {
    device.setLinkOpener([](const std::string& url) {
        // Returns quietly; Device has already recorded the link as opened by now.
        if (!realDisplay()) return;
        if (SDL_OpenURL(url.c_str()) != 0)
            log().error(std::string("Could not open link in the browser: ") + SDL_GetError());
    });
    device.setSleepApplier([](SleepTimeout t) {
        // A request made before video starts is not repeated by this hook later.
        if (!SDL_WasInit(SDL_INIT_VIDEO)) return;
        if (t == SleepTimeout::Never)
            SDL_DisableScreenSaver();
        else
            SDL_EnableScreenSaver();
    });
}

}  // namespace platform
