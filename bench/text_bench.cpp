// What fitting costs a drawn text: the consent panel's longest paragraph in German drawn into
// its box each iteration, through fitText (a cached layout) and then drawText, against drawText
// alone of the text already laid out, on SDL's software renderer in the same run. The first
// fitting of a text (measuring sizes) is timed on its own, with a text not seen before.
#include <benchmark/benchmark.h>

#include <memory>
#include <string>

#include "platform/core/Assets.h"
#include "platform/render/Text.h"
#include "platform/render/sdl/SdlRenderBackend.h"

using namespace platform;

namespace {

const std::string kText =
    "Das Spiel speichert seine Einstellungen und eine Liste von Spielereignissen auf diesem "
    "Gerät. Vor Ihrer Wahl wird nichts gesendet. Mit Werbung gehen nur Werbeanfragen an das "
    "Werbenetzwerk.";
const glm::vec2 kBox{1260, 220};
const Quad kRect{glm::vec2(120, 380), glm::vec2(1380, 380), glm::vec2(1380, 600),
                 glm::vec2(120, 600)};

struct Fixture {
    Assets assets{std::string(HOSPITAL_SOURCE_DIR) + "/assets"};
    std::unique_ptr<SdlRenderBackend> be =
        SdlRenderBackend::create(SdlRenderOptions::offscreen(1500, 1000));
    const Font* font = assets.font(Text::kDefaultFont);
};

Fixture& fixture() {
    static Fixture f;
    return f;
}

void BM_DrawLaidOut(benchmark::State& state) {
    Fixture& f = fixture();
    const TextLayout l = f.be->fitText(f.font, 46, 27.6f, kText, kBox);
    for (auto _ : state) {
        f.be->beginFrame();
        f.be->drawText(f.font, l.px, l.text, TextAlign::MiddleCenter, kRect, Color{});
        f.be->endFrame();
    }
}

void BM_FitAndDraw(benchmark::State& state) {
    Fixture& f = fixture();
    for (auto _ : state) {
        f.be->beginFrame();
        const TextLayout l = f.be->fitText(f.font, 46, 27.6f, kText, kBox);
        f.be->drawText(f.font, l.px, l.text, TextAlign::MiddleCenter, kRect, Color{});
        f.be->endFrame();
    }
}

void BM_FirstFit(benchmark::State& state) {
    Fixture& f = fixture();
    int i = 0;
    for (auto _ : state) {
        const std::string text = kText + " " + std::to_string(++i);  // never seen: not cached
        benchmark::DoNotOptimize(f.be->fitText(f.font, 46, 27.6f, text, kBox));
    }
}

BENCHMARK(BM_DrawLaidOut)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_FitAndDraw)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_FirstFit)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
