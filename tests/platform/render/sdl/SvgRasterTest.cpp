// Vector art is rasterised at the size it is drawn, whatever its own aspect ratio.
#include "platform/render/sdl/SvgRaster.h"

#include <gtest/gtest.h>

#include <SDL.h>
#include <unistd.h>

#include <cstring>
#include <filesystem>
#include <fstream>

namespace fs = std::filesystem;
using namespace platform;

namespace {

// The process id in the name keeps two test runs at the same time from overwriting each other's
// art. Tests in one process share the path one after another, and TearDown removes it; removing a
// file that was never written is no error.
struct SvgRasterTest : ::testing::Test {
    fs::path file =
        fs::temp_directory_path() / ("svg-raster-" + std::to_string(::getpid()) + ".svg");
    void TearDown() override { fs::remove(file); }

    // Replaces the file's text, then rasterises it. The stream is a temporary that closes at the
    // end of its statement, so the text is on disk before it is read. The caller frees the
    // surface.
    SDL_Surface* raster(const std::string& text, int w, int h) {
        std::ofstream(file, std::ios::trunc) << text;
        return rasteriseSvg(file.string(), w, h);
    }
};

// RGBA bytes as the rasteriser writes them.
Uint32 rgba(const SDL_Surface* s, int x, int y) {
    Uint32 p = 0;
    // Rows are stepped by pitch, which may be more than w * 4 because of padding. Copying four
    // bytes avoids a misaligned read and fits only 32-bit formats.
    std::memcpy(&p, static_cast<const char*>(s->pixels) + y * s->pitch + x * 4, 4);
    Uint8 r, g, b, a;
    SDL_GetRGBA(p, s->format, &r, &g, &b, &a);
    return Uint32(r) << 24 | Uint32(g) << 16 | Uint32(b) << 8 | a;
}

TEST_F(SvgRasterTest, StretchedArtFillsTheWholeAskedSize) {
    // A green square with a blue right half, in the forms a root element comes in.
    const std::string body =
        "<rect width='64' height='64' fill='#00ff00'/>"
        "<rect x='32' width='32' height='64' fill='#0000ff'/></svg>";
    const struct {
        const char* name;
        std::string text;
    } cases[] = {
        {"size and view box",
         "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"64\" "
         "height=\"64\" viewBox=\"0 0 64 64\">" +
             body},
        {"view box only",
         "<svg xmlns=\"http://www.w3.org/2000/svg\" viewBox=\"0 0 64 64\">" + body},
        {"size only, in pixels",
         "<svg xmlns='http://www.w3.org/2000/svg' width='64px' "
         "height='64'>" +
             body},
        {"an aspect to keep",
         "<svg xmlns=\"http://www.w3.org/2000/svg\" viewBox=\"0 0 64 64\" "
         "preserveAspectRatio=\"xMidYMid meet\" width=\"64\" height=\"64\">" +
             body},
        {"prolog and comment first",
         "<?xml version=\"1.0\"?><!-- <svgs> --><svg\n"
         "  viewBox=\"0 0 64 64\"\n  width=\"64\" height=\"64\">" +
             body},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The scales differ, 150/64 across and 60/64 down, so the edge at 32 lands on exactly 75
        // and no column mixes the colours. Art that kept its aspect would leave the corners empty.
        SDL_Surface* s = raster(c.text, 150, 60);
        ASSERT_NE(s, nullptr) << SDL_GetError();
        EXPECT_EQ(s->w, 150);
        EXPECT_EQ(s->h, 60);
        // A wrong size has already failed above; skipping the reads keeps them inside the surface
        // and still reaches the free.
        if (s->w == 150 && s->h == 60) {
            EXPECT_EQ(rgba(s, 0, 0), 0x00ff00ffu);
            EXPECT_EQ(rgba(s, 74, 59), 0x00ff00ffu);  // the halves meet at 75
            EXPECT_EQ(rgba(s, 75, 0), 0x0000ffffu);
            EXPECT_EQ(rgba(s, 149, 59), 0x0000ffffu);
        }
        SDL_FreeSurface(s);
    }
}

TEST_F(SvgRasterTest, TallArtAskedWideAndWideArtAskedTall) {
    const std::string tall =
        "<svg viewBox='0 0 10 40'><rect width='10' height='40' fill='red'/>"
        "</svg>";
    // At 400 by 30, art kept in proportion would be 7.5 pixels wide, and the last corner would be
    // clear instead of red.
    for (auto [w, h] : {std::pair{400, 30}, std::pair{3, 500}, std::pair{1, 1}}) {
        SDL_Surface* s = raster(tall, w, h);
        ASSERT_NE(s, nullptr);
        EXPECT_EQ(s->w, w);
        EXPECT_EQ(s->h, h);
        EXPECT_EQ(rgba(s, w - 1, h - 1), 0xff0000ffu);
        SDL_FreeSurface(s);
    }
}

TEST_F(SvgRasterTest, TextThatIsNoArtIsRefused) {
    EXPECT_EQ(raster("", 10, 10), nullptr);
    EXPECT_EQ(raster("plain words", 10, 10), nullptr);
    EXPECT_EQ(rasteriseSvg((file.string() + ".absent"), 10, 10), nullptr);
}

}  // namespace
