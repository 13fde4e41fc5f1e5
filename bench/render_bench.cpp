// A 1500 x 1000 frame of 300 sprites and UI images, drawn through our renderer and through a
// plain SDL2 loop blitting the same images to the same places (exact-size rasters on whole
// pixels, opaque ones copied, an unblended clear), both on SDL's software
// renderer in the same run. Prints milliseconds per frame and our time over the plain loop's.
#include <SDL.h>
#include <SDL_image.h>
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <vector>

#include "platform/core/Runtime.h"
#include "platform/render/Camera.h"
#include "platform/render/Canvas.h"
#include "platform/render/Image.h"
#include "platform/render/RenderKinds.h"
#include "platform/render/Renderer.h"
#include "platform/render/Screen.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/render/sdl/SdlRenderBackend.h"

using namespace platform;
namespace fs = std::filesystem;

namespace {

// The destination arithmetic in BenchScene uses 750 and 500, the halves of this size, so they must
// change together.
constexpr int kW = 1500, kH = 1000, kItems = 300;

// One draw for the plain loop, with dst in screen pixels measured from the top left corner.
struct Placed {
    const Sprite* sprite;
    SDL_FRect dst;
};

// Builds the same picture twice from one set of random draws: as scene objects for our renderer
// and as a flat list for Plain.
struct BenchScene {
    Runtime rt{42};
    Renderer* renderer = nullptr;
    std::vector<Placed> placed;  // in drawing order, for the plain loop

    BenchScene() {
        registerRenderKinds(rt.registry());
        rt.createScene("Bench");
        renderer = rt.addSubsystem(std::make_unique<Renderer>(
            SdlRenderBackend::create(SdlRenderOptions::offscreen(kW, kH))));
        std::vector<const Sprite*> pool;
        // Only vector files enter the pool, because Plain loads each one with the sized SVG
        // loader. A missing folder throws here, and the listing order is up to the file system, so
        // the fixed seed alone does not fix which sprites are picked.
        for (const char* dir : {"ui", "minigames/cards", "minigames/burger", "minigames/bombs"})
            for (const auto& e : fs::directory_iterator(Assets::defaultRoot() + "/sprites/" + dir))
                if (e.path().extension() == ".svg")
                    if (const Sprite* s =
                            rt.assets().sprite(std::string(dir) + "/" + e.path().stem().string()))
                        pool.push_back(s);
        auto& camObj = rt.createObject("Camera");
        auto* cam = camObj.addComponent<Camera>();
        auto& canvasObj = rt.createObject("Canvas");
        auto* canvas = canvasObj.addComponent<Canvas>();
        canvas->camera = CompRef<Camera>(cam);
        canvas->follow();
        Random& rnd = rt.random();
        std::vector<Placed> world, ui;
        std::vector<std::pair<int, Placed>> sortedWorld;
        for (int i = 0; i < kItems; ++i) {
            // Needs a pool that is not empty and an integer range that leaves out its upper end,
            // or the index would run past the pool.
            const Sprite* s = pool[std::size_t(rnd.range(0, int(pool.size())))];
            const float scale = rnd.range(0.4f, 1.2f);
            const glm::vec2 size = s->size * scale;  // canvas units = pixels at 1500 x 1000
            const glm::vec2 pos(rnd.range(-700.0f, 700.0f), rnd.range(-450.0f, 450.0f));
            // Converts from a centred origin with y upwards to SDL's top left with y downwards.
            // Position (100, 200) and size 40 x 60 give x 750 + 100 - 20 = 830 and y 500 - 200 -
            // 30 = 270.
            const SDL_FRect dst{750 + pos.x - size.x / 2, 500 - pos.y - size.y / 2, size.x, size.y};
            if (i % 3 != 2) {  // two thirds world sprites, one third UI images
                auto& o = rt.createObject(std::string(1, 's').append(std::to_string(i)));
                // A hundred pixels make one world unit, so 250 becomes 2.5, while the UI branch
                // uses the pixel position as it is.
                o.setPosition(glm::vec3(pos / 100.0f, 0));
                o.setLocalScale(glm::vec3(scale, scale, 1));
                auto* sr = o.addComponent<SpriteRenderer>();
                sr->sprite = s;
                sr->sortingOrder = rnd.range(0, 5);
                sortedWorld.push_back({sr->sortingOrder, Placed{s, dst}});
            } else {
                auto& o =
                    rt.createObject(std::string(1, 'u').append(std::to_string(i)), &canvasObj);
                o.setHasRect(true);
                o.setRectSize(size);
                o.setLocalPosition(glm::vec3(pos, 0));
                o.addComponent<Image>()->sprite = s;
                ui.push_back(Placed{s, dst});
            }
        }
        // Stable, so that sprites with equal sorting order stay in creation order. The overlaps in
        // the plain picture depend on it.
        std::stable_sort(sortedWorld.begin(), sortedWorld.end(),
                         [](auto& a, auto& b) { return a.first < b.first; });
        // World sprites go first and UI images after them, so the UI ends up on top.
        for (auto& [order, p] : sortedWorld) placed.push_back(p);
        for (auto& p : ui) placed.push_back(p);
    }
};

// Owns its surface, renderer and one texture per placed item. A sprite used twice is rasterised
// twice, since its size differs from item to item.
struct Plain {
    SDL_Surface* target = nullptr;
    SDL_Renderer* r = nullptr;
    std::vector<std::pair<SDL_Texture*, SDL_Rect>> draws;

    explicit Plain(const std::vector<Placed>& placed) {
        target = SDL_CreateRGBSurfaceWithFormat(0, kW, kH, 32, SDL_PIXELFORMAT_ARGB8888);
        r = SDL_CreateSoftwareRenderer(target);
        for (const auto& p : placed) {
            // As a well-written plain loop would: each raster at the size it is drawn, placed on
            // whole pixels, opaque ones copied rather than blended.
            const SDL_Rect dst{int(std::lround(p.dst.x)), int(std::lround(p.dst.y)),
                               std::max(1, int(std::lround(p.dst.w))),
                               std::max(1, int(std::lround(p.dst.h)))};
            SDL_RWops* rw = SDL_RWFromFile(p.sprite->file.c_str(), "rb");
            SDL_Surface* s = IMG_LoadSizedSVG_RW(rw, dst.w, dst.h);
            // The SVG loader leaves the stream open, so it is closed here.
            SDL_RWclose(rw);
            SDL_Surface* c = SDL_ConvertSurfaceFormat(s, SDL_PIXELFORMAT_ARGB8888, 0);
            bool opaque = true;
            // The scan ends at the first pixel whose alpha is below 255, so only fully opaque
            // images are read to the end.
            for (int y = 0; y < c->h && opaque; ++y) {
                const auto* row = reinterpret_cast<const Uint32*>(
                    static_cast<const char*>(c->pixels) + std::size_t(y) * c->pitch);
                for (int x = 0; x < c->w && opaque; ++x) opaque = (row[x] >> 24) == 0xffu;
            }
            SDL_Texture* t = SDL_CreateTextureFromSurface(r, c);
            SDL_SetTextureBlendMode(t, opaque ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
            // The rasteriser keeps the aspect: draw the raster's own size, centred.
            const SDL_Rect at{dst.x + (dst.w - c->w) / 2, dst.y + (dst.h - c->h) / 2, c->w, c->h};
            SDL_FreeSurface(s);
            SDL_FreeSurface(c);
            draws.push_back({t, at});
        }
    }
    ~Plain() {
        // Textures go before their renderer, and the surface it draws into goes last.
        for (auto& [t, d] : draws) SDL_DestroyTexture(t);
        SDL_DestroyRenderer(r);
        SDL_FreeSurface(target);
    }
    void frame() {
        SDL_SetRenderDrawColor(r, 0, 0, 0, 255);
        SDL_RenderClear(r);
        // The mode persists between frames; set here, it makes the background fill overwrite
        // pixels instead of mixing with them.
        SDL_SetRenderDrawBlendMode(r, SDL_BLENDMODE_NONE);
        SDL_SetRenderDrawColor(r, 140, 217, 255, 255);
        const SDL_Rect all{0, 0, kW, kH};
        SDL_RenderFillRect(r, &all);
        for (auto& [t, d] : draws) SDL_RenderCopy(r, t, nullptr, &d);
        SDL_RenderPresent(r);
    }
};

// Benchmark functions receive only the state, so the two sides reach them through these pointers.
// They refer to locals of main() and are set before the benchmarks run.
BenchScene* gScene = nullptr;
Plain* gPlain = nullptr;
double gOursMs = 0, gPlainMs = 0;

// Times frame() alone and stores the mean in msOut. Each call overwrites the value, so after
// several runs of one benchmark the last run's mean remains.
template <typename F>
void timed(benchmark::State& state, double& msOut, F&& frame) {
    int64_t n = 0;
    double total = 0;
    for (auto _ : state) {
        const auto t0 = std::chrono::steady_clock::now();
        frame();
        total += std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - t0)
                     .count();
        ++n;
    }
    msOut = n ? total / double(n) : 0;
    state.counters["ms_per_frame"] = msOut;
}

void BM_OurRenderer(benchmark::State& state) {
    // Drawn in full each time: a frame equal to the last shown one would not be drawn at all.
    timed(state, gOursMs, [] {
        gScene->renderer->invalidate();
        gScene->renderer->render(gScene->rt);
    });
    state.counters["draws"] = gScene->renderer->lastDrawCount();
}
void BM_PlainSdlLoop(benchmark::State& state) {
    timed(state, gPlainMs, [] { gPlain->frame(); });
}
// The two sides are registered alternately and twice, so neither is measured only at the start.
// The ratio printed by main() comes from each side's last run.
BENCHMARK(BM_PlainSdlLoop)->Unit(benchmark::kMillisecond)->MinTime(2.0);
BENCHMARK(BM_OurRenderer)->Unit(benchmark::kMillisecond)->MinTime(2.0);
BENCHMARK(BM_PlainSdlLoop)->Unit(benchmark::kMillisecond)->MinTime(2.0);
BENCHMARK(BM_OurRenderer)->Unit(benchmark::kMillisecond)->MinTime(2.0);

}  // namespace

int main(int argc, char** argv) {
    // Declared before plain because plain is built from scene.placed; being destroyed in reverse
    // order, plain is also gone before the scene.
    BenchScene scene;
    gScene = &scene;
    scene.renderer->render(scene.rt);  // rasterise every texture before timing
    Plain plain(scene.placed);
    gPlain = &plain;
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    // If a command-line filter leaves out the plain loop, gPlainMs stays 0 and the ratio is
    // printed as 0.000 instead of dividing by zero.
    std::printf(
        "our renderer %.3f ms/frame, plain SDL loop %.3f ms/frame, ratio %.3f (goal <= 1.3)\n",
        gOursMs, gPlainMs, gPlainMs > 0 ? gOursMs / gPlainMs : 0.0);
    return 0;
}
