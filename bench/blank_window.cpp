// The window baseline: a blank SDL2 window of the game's size with the game's renderer flags
// (accelerated with vsync, software when that fails), cleared and presented every frame and
// capped at the display's rate like the game. Prints 'first frame drawn NS' (steady clock) after
// its first present, as the game's --report-first-frame does, and on closing
// 'frames N presented P seconds S'.
#include <SDL.h>

#include <chrono>
#include <cstdio>
#include <thread>

namespace {
long long steadyNs() {
    return std::chrono::duration_cast<std::chrono::nanoseconds>(
               std::chrono::steady_clock::now().time_since_epoch())
        .count();
}
}  // namespace

int main() {
    if (SDL_Init(SDL_INIT_VIDEO) != 0) {
        std::fprintf(stderr, "blank_window: %s\n", SDL_GetError());
        return 1;
    }
    SDL_Window* w = SDL_CreateWindow("blank", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                                     1500, 1000, SDL_WINDOW_RESIZABLE);
    SDL_Renderer* r =
        w ? SDL_CreateRenderer(w, -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_PRESENTVSYNC)
          : nullptr;
    if (w && !r) r = SDL_CreateRenderer(w, -1, SDL_RENDERER_SOFTWARE);
    if (!r) {
        std::fprintf(stderr, "blank_window: %s\n", SDL_GetError());
        return 1;
    }
    SDL_DisplayMode mode{};
    const int hz = SDL_GetCurrentDisplayMode(SDL_GetWindowDisplayIndex(w), &mode) == 0 &&
                           mode.refresh_rate > 0
                       ? mode.refresh_rate
                       : 60;
    const auto period = std::chrono::duration<double>(1.0 / hz);
    const auto start = std::chrono::steady_clock::now();
    auto due = start;
    long long frames = 0;
    for (bool open = true; open;) {
        SDL_Event e;
        while (SDL_PollEvent(&e))
            if (e.type == SDL_QUIT) open = false;
        SDL_SetRenderDrawColor(r, 140, 217, 255, 255);
        SDL_RenderClear(r);
        SDL_RenderPresent(r);
        if (frames++ == 0) {
            std::printf("first frame drawn %lld\n", steadyNs());
            std::fflush(stdout);
        }
        due += std::chrono::duration_cast<std::chrono::steady_clock::duration>(period);
        const auto now = std::chrono::steady_clock::now();
        if (due < now - period) due = now;
        std::this_thread::sleep_until(due);
    }
    const double s = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    std::printf("frames %lld presented %lld seconds %.3f\n", frames, frames, s);
    SDL_DestroyRenderer(r);
    SDL_DestroyWindow(w);
    SDL_Quit();
    return 0;
}
