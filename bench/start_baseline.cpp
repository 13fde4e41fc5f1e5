// The start-up baseline: a plain SDL2 program that makes the same offscreen target and software
// renderer as the game's headless backend, starts the same image and font libraries, clears,
// presents one frame and prints the steady clock (ns) as the game's --report-first-frame does.
#include <SDL.h>
#include <SDL_image.h>
#include <SDL_ttf.h>

#include <chrono>
#include <cstdio>

int main() {
    SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
    SDL_Surface* target =
        SDL_CreateRGBSurfaceWithFormat(0, 1500, 1000, 32, SDL_PIXELFORMAT_ARGB8888);
    SDL_Renderer* r = target ? SDL_CreateSoftwareRenderer(target) : nullptr;
    if (!r || !(IMG_Init(IMG_INIT_PNG) & IMG_INIT_PNG) || TTF_Init() != 0) {
        std::fprintf(stderr, "start_baseline: %s\n", SDL_GetError());
        return 1;
    }
    SDL_SetRenderDrawColor(r, 140, 217, 255, 255);
    SDL_RenderClear(r);
    SDL_RenderPresent(r);
    const auto ns = std::chrono::duration_cast<std::chrono::nanoseconds>(
                        std::chrono::steady_clock::now().time_since_epoch())
                        .count();
    std::printf("first frame drawn %lld\n", static_cast<long long>(ns));
    std::fflush(stdout);
    TTF_Quit();
    IMG_Quit();
    SDL_DestroyRenderer(r);
    SDL_FreeSurface(target);
    return 0;
}
