// The web baseline: a blank SDL2 page built with the game's toolchain and flags. It opens the
// same kind of window and renderer, clears and presents once per animation frame.
#include <SDL.h>
#include <emscripten.h>

namespace {
SDL_Renderer* renderer;
int frames;
double workMs;
}  // namespace

extern "C" {
EMSCRIPTEN_KEEPALIVE int hospital_frames() {
    return frames;
}
EMSCRIPTEN_KEEPALIVE double hospital_work_ms() {
    return workMs;
}
}

static void tick() {
    const double start = emscripten_get_now();
    SDL_Event e;
    while (SDL_PollEvent(&e)) {}
    SDL_SetRenderDrawColor(renderer, 40, 60, 90, 255);
    SDL_RenderClear(renderer);
    SDL_RenderPresent(renderer);
    workMs += emscripten_get_now() - start;
    ++frames;
}

int main() {
    SDL_Init(SDL_INIT_VIDEO);
    SDL_Window* w = SDL_CreateWindow("blank", 0, 0, 1500, 1000,
                                     SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
    renderer = SDL_CreateRenderer(w, -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_PRESENTVSYNC);
    emscripten_set_main_loop(tick, 0, 0);
    return 0;
}
