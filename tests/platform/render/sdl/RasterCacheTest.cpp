/*
 * Checks that a raster stored on disk comes back pixel for pixel, and that a lookup misses when
 * the size, the source path, the source's content or the cached file no longer matches. Each test
 * starts with a freshly written source file and a small in-memory surface, stores that surface
 * under a requested size, then loads it again and compares. Surfaces returned by a load belong to
 * the test, which frees them.
 */
#include "platform/render/sdl/RasterCache.h"

#include <SDL.h>
#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <fstream>

namespace fs = std::filesystem;
using platform::RasterCache;

namespace {

// The process id in the folder name keeps parallel runs apart. `dir` must stay declared first,
// since `source` and `cache` are initialised from it.
struct RasterCacheTest : ::testing::Test {
    fs::path dir = fs::temp_directory_path() / ("raster-cache-test-" + std::to_string(::getpid()));
    std::string source = (dir / "art.svg").string();
    RasterCache cache{(dir / "cache").string()};
    SDL_Surface* raster = nullptr;

    void SetUp() override {
        fs::create_directories(dir);
        std::ofstream(source) << "<svg viewBox=\"0 0 10 10\"/>";
        // A gradient with flat runs, a run crossing a row end and a lone odd pixel.
        raster = SDL_CreateRGBSurfaceWithFormat(0, 7, 5, 32, SDL_PIXELFORMAT_ARGB8888);
        // Each row has one colour, its low byte rising by 40 a row. Index 17 is x 3, y 2 (3 + 2 *
        // 7), so the odd pixel splits that row into runs of 3, 1 and 3.
        for (int y = 0; y < raster->h; ++y)
            for (int x = 0; x < raster->w; ++x)
                pixel(raster, x, y) =
                    x + y * raster->w == 17 ? 0x12345678u : 0xff000000u + uint32_t(y * 40);
    }
    void TearDown() override {
        SDL_FreeSurface(raster);
        fs::remove_all(dir);
    }
    // `pitch` counts bytes and may include row padding, so the row offset is added before the cast
    // to 32-bit pixels.
    static uint32_t& pixel(SDL_Surface* s, int x, int y) {
        return reinterpret_cast<uint32_t*>(static_cast<char*>(s->pixels) + y * s->pitch)[x];
    }
    static bool same(SDL_Surface* a, SDL_Surface* b) {
        if (!a || !b || a->w != b->w || a->h != b->h) return false;
        for (int y = 0; y < a->h; ++y)
            for (int x = 0; x < a->w; ++x)
                if (pixel(a, x, y) != pixel(b, x, y)) return false;
        return true;
    }
};

TEST_F(RasterCacheTest, KeepsARasterExactlyAndOnlyForTheSizeAskedFor) {
    ASSERT_TRUE(cache.store(source, 8, 5, raster));
    SDL_Surface* back = cache.load(source, 8, 5);
    EXPECT_TRUE(same(back, raster));  // the raster's own size, not the one asked for
    SDL_FreeSurface(back);
    EXPECT_EQ(cache.load(source, 16, 10), nullptr);
    EXPECT_EQ(cache.load((dir / "other.svg").string(), 8, 5), nullptr);
}

TEST_F(RasterCacheTest, AChangedSourceOrADamagedFileIsIgnoredAndRewritten) {
    ASSERT_TRUE(cache.store(source, 8, 5, raster));
    const std::string file = cache.pathFor(source, 8, 5);
    const auto full = fs::file_size(file);
    for (int damage = 0; damage < 3; ++damage) {
        // Storing again gives each round an intact file, so one damage never hides another.
        ASSERT_TRUE(cache.store(source, 8, 5, raster));
        if (damage == 0) {
            fs::resize_file(file, full - 4);  // cut short
        } else if (damage == 1) {
            // Opening with `in` as well as `out` keeps the existing bytes; `out` alone would
            // truncate the file. The raster has only 35 pixels, far below 1000.
            std::fstream f(file, std::ios::in | std::ios::out | std::ios::binary);
            f.seekp(std::streamoff(full - 8));  // the last run's count: more pixels than fit
            const uint32_t huge = 1000;
            f.write(reinterpret_cast<const char*>(&huge), 4);
        } else {
            std::ofstream(source, std::ios::app) << "<!-- edited -->";  // the art changed
        }
        EXPECT_EQ(cache.load(source, 8, 5), nullptr) << damage;
    }
    ASSERT_TRUE(cache.store(source, 8, 5, raster));
    SDL_Surface* back = cache.load(source, 8, 5);
    EXPECT_TRUE(same(back, raster));
    SDL_FreeSurface(back);
}

TEST_F(RasterCacheTest, WithoutAFolderNothingIsKept) {
    RasterCache off("");
    EXPECT_FALSE(off.store(source, 8, 5, raster));
    EXPECT_EQ(off.load(source, 8, 5), nullptr);
}

}  // namespace
