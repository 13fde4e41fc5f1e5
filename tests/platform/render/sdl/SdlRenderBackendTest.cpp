// What the software backend draws from: exact rasters for steady sizes, a few bucketed ones while
// a size changes every frame, and opaque fills that replace what is below.
#include "platform/render/sdl/SdlRenderBackend.h"

#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <fstream>

#include "platform/core/Log.h"
#include "platform/render/DrawList.h"
#include "platform/render/Screen.h"

namespace fs = std::filesystem;
using namespace platform;

namespace {

struct SdlRenderBackendTest : ::testing::Test {
    fs::path dir = fs::temp_directory_path() / ("sdl-backend-test-" + std::to_string(::getpid()));
    std::unique_ptr<SdlRenderBackend> be;
    Sprite art;

    void SetUp() override {
        fs::create_directories(dir);
        art.ref = "test/art";
        art.file = (dir / "art.svg").string();
        art.isSvg = true;
        std::ofstream(art.file) << "<svg xmlns=\"http://www.w3.org/2000/svg\" viewBox=\"0 0 10 "
                                   "10\"><rect width=\"10\" height=\"10\" fill=\"#00ff00\"/></svg>";
        be = SdlRenderBackend::create(SdlRenderOptions::offscreen(300, 200));
        ASSERT_NE(be, nullptr);
    }
    void TearDown() override { fs::remove_all(dir); }

    // One frame drawing `art` as a `side` pixel square at (20, 20).
    void frame(float side) {
        be->beginFrame();
        const Quad q{glm::vec2(20, 20), glm::vec2(20 + side, 20), glm::vec2(20 + side, 20 + side),
                     glm::vec2(20, 20 + side)};
        be->drawSprite(&art, glm::vec2(side), glm::vec4(0, 0, 1, 1), q, Color{});
        be->endFrame();
    }
};

TEST_F(SdlRenderBackendTest, ASteadySizeIsRasterisedOnceAndExactly) {
    for (int i = 0; i < 10; ++i) frame(101.4f);
    EXPECT_EQ(be->rasterisations(), 1u);
    // Exact: the square ends where it was asked to, not at a bucket's edge.
    ASSERT_TRUE(be->pixel(120, 60));
    EXPECT_GT(be->pixel(120, 60)->g, 0.9f);
    EXPECT_LT(be->pixel(122, 60)->g, 0.1f);
}

TEST_F(SdlRenderBackendTest, RedAndBlueStayWhereTheyBelong) {
    // The rasteriser's bytes are reordered in place into the target's pixel format.
    std::ofstream(art.file, std::ios::trunc)
        << "<svg xmlns=\"http://www.w3.org/2000/svg\" viewBox=\"0 0 10 10\"><rect width=\"10\" "
           "height=\"10\" fill=\"#40ff00\"/></svg>";
    frame(100.0f);
    const Color c = *be->pixel(60, 60);
    EXPECT_NEAR(c.r, 0.25f, 0.01f);
    EXPECT_EQ(c.g, 1.0f);
    EXPECT_EQ(c.b, 0.0f);
}

TEST_F(SdlRenderBackendTest, AGrowingSpriteDrawsFromBucketsAndSettlesOnOneExactRaster) {
    const std::size_t cached = be->cachedTextures();
    // Forty sizes, one a frame: a raster each would be forty.
    for (int i = 0; i < 40; ++i) frame(100.0f + float(i) * 0.75f);
    const std::size_t moving = be->rasterisations();
    EXPECT_LE(moving, 5u);
    EXPECT_GT(be->cachedTextures(), cached + 2);
    // Held still: one exact raster more once the size has held a few frames, then nothing new;
    // the bucketed ones go when it comes (the first size's exact raster stays).
    for (int i = 0; i < 10; ++i) frame(131.0f);
    EXPECT_EQ(be->rasterisations(), moving + 1);
    EXPECT_EQ(be->cachedTextures(), cached + 2);
    EXPECT_GT(be->pixel(150, 150)->g, 0.9f);
    EXPECT_LT(be->pixel(152, 60)->g, 0.1f);
}

TEST_F(SdlRenderBackendTest, AStillFrameDrawsExactRastersAtOnce) {
    frame(100.0f);
    frame(110.0f);  // moving now
    be->setStillFrame(true);
    frame(120.0f);
    be->setStillFrame(false);
    EXPECT_EQ(be->rasterisations(), 3u);
    EXPECT_LT(be->pixel(141, 60)->g, 0.1f);
}

TEST_F(SdlRenderBackendTest, OpaqueFillsReplaceAndTranslucentOnesBlend) {
    be->beginFrame();
    be->fillRect(glm::vec4(0, 0, 300, 200), Color{1, 0, 0, 1});
    be->fillRect(glm::vec4(0, 0, 100, 100), Color{0, 0, 1, 1});
    be->fillRect(glm::vec4(100, 0, 100, 100), Color{0, 0, 1, 0.5f});
    be->endFrame();
    const Color opaque = *be->pixel(50, 50), half = *be->pixel(150, 50), red = *be->pixel(250, 50);
    EXPECT_EQ(opaque.r, 0.0f);
    EXPECT_EQ(opaque.b, 1.0f);
    EXPECT_NEAR(half.r, 0.5f, 0.02f);
    EXPECT_NEAR(half.b, 0.5f, 0.02f);
    EXPECT_EQ(red.r, 1.0f);
}

TEST_F(SdlRenderBackendTest, PiecesOfAScaledImageMeetWithoutSeams) {
    // Three slices of one raster side by side on fractional edges, as a sliced panel is drawn
    // at a phone's scale: nothing of the red below may show between them.
    be->beginFrame();
    be->fillRect(glm::vec4(0, 0, 300, 200), Color{1, 0, 0, 1});
    const float edges[4] = {20.0f, 50.6f, 91.4f, 122.0f};
    const float uvs[4] = {0.0f, 0.3f, 0.7f, 1.0f};
    for (int i = 0; i < 3; ++i) {
        const Quad q{glm::vec2(edges[i], 20), glm::vec2(edges[i + 1], 20),
                     glm::vec2(edges[i + 1], 120), glm::vec2(edges[i], 120)};
        be->drawSprite(&art, glm::vec2(100), glm::vec4(uvs[i], 0, uvs[i + 1], 1), q, Color{});
    }
    be->endFrame();
    for (int x = 21; x < 121; ++x) {
        ASSERT_TRUE(be->pixel(x, 60));
        EXPECT_LT(be->pixel(x, 60)->r, 0.1f) << "seam at x " << x;
    }
}

TEST_F(SdlRenderBackendTest, AFileThatGivesNoPictureIsTriedOnceAndDrawsThePlaceholder) {
    // Parsing a bad file again every frame cost milliseconds and leaked a little each time.
    const char* bads[] = {"", "not an svg at all", "<svg xmlns=\"http://www.w3.org/2000/svg\""};
    Sprite sprites[3];
    for (int k = 0; k < 3; ++k) {
        SCOPED_TRACE(std::string("'") + bads[k] + "'");
        Sprite& broken = sprites[k];
        broken.ref = "test/broken" + std::to_string(k);
        broken.file = (dir / ("broken" + std::to_string(k) + ".svg")).string();
        broken.isSvg = true;
        std::ofstream(broken.file, std::ios::trunc) << bads[k];
        log().clear();
        auto draw = [&] {
            be->beginFrame();
            const Quad q{glm::vec2(20, 20), glm::vec2(120, 20), glm::vec2(120, 120),
                         glm::vec2(20, 120)};
            be->drawSprite(&broken, glm::vec2(100), glm::vec4(0, 0, 1, 1), q, Color{});
            be->endFrame();
        };
        for (int i = 0; i < 5; ++i) draw();
        // Mended on disk now: the run keeps the placeholder, so the file was not read again.
        std::ofstream(broken.file, std::ios::trunc)
            << "<svg xmlns=\"http://www.w3.org/2000/svg\" viewBox=\"0 0 10 10\"><rect width=\"10\" "
               "height=\"10\" fill=\"#00ff00\"/></svg>";
        for (int i = 0; i < 5; ++i) draw();
        std::size_t said = 0;
        for (const auto& l : log().lines())
            said += l.text.find(broken.ref + " cannot be drawn") != std::string::npos;
        EXPECT_EQ(said, 1u);
        EXPECT_EQ(be->rasterisations(), 0u);
        ASSERT_TRUE(be->pixel(60, 60));
        EXPECT_LT(be->pixel(60, 60)->g, 0.9f);  // the checker, not the mended art
    }
}

TEST_F(SdlRenderBackendTest, AFirstFrameMadeAheadOnOtherCoresDrawsTheSamePixels) {
    // Sprites big and small (a big one draws from a quarter-size stand-in on the first frame),
    // stretched, and one drawn at two sizes; without a disk cache, with one being filled, and
    // with one filled before.
    std::vector<Sprite> arts(4, art);
    for (std::size_t i = 0; i < arts.size(); ++i) {
        arts[i].file = (dir / ("art" + std::to_string(i) + ".svg")).string();
        std::ofstream(arts[i].file)
            << "<svg xmlns=\"http://www.w3.org/2000/svg\" viewBox=\"0 0 10 10\"><rect width=\"10\" "
               "height=\"10\" fill=\"#0000ff\"/><circle cx=\"5\" cy=\"5\" r=\""
            << 2 + i << "\" fill=\"#ff" << i << "000\"/></svg>";
    }
    DrawList frame;
    frame.beginFrame();
    auto put = [&](const Sprite& s, glm::vec4 r) {
        const Quad q{glm::vec2(r.x, r.y), glm::vec2(r.x + r.z, r.y),
                     glm::vec2(r.x + r.z, r.y + r.w), glm::vec2(r.x, r.y + r.w)};
        frame.drawSprite(&s, glm::vec2(r.z, r.w), glm::vec4(0, 0, 1, 1), q, Color{});
    };
    put(arts[0], {-200, -300, 700, 600});
    put(arts[1], {10, 10, 120, 40});
    put(arts[2], {150, 20, 30, 170});
    put(arts[3], {60, 80, 50, 50});
    put(arts[3], {200, 120, 80, 80});
    frame.endFrame();
    auto draw = [&](const std::string& cache, bool ahead) {
        SdlRenderOptions o = SdlRenderOptions::offscreen(300, 200);
        o.rasterCacheDir = cache;
        auto b = SdlRenderBackend::create(o);
        std::vector<std::vector<uint32_t>> shots;
        for (int i = 0; i < 2; ++i) {  // the stand-in's frame, then the exact one's
            if (ahead) b->prefetch(frame);
            b->beginFrame();
            frame.replay(*b);
            b->endFrame();
            shots.push_back(b->pixels());
        }
        return std::pair{shots, b->rasterisations()};
    };
    const std::string cache = (dir / "cache").string();
    for (const auto& [how, dirOf] : {std::pair<const char*, std::string>{"no disk cache", ""},
                                     {"filling the disk cache", cache},
                                     {"from the disk cache", cache}}) {
        SCOPED_TRACE(how);
        const auto plain = draw("", false);
        const auto ahead = draw(dirOf, true);
        EXPECT_EQ(ahead.first, plain.first);
        EXPECT_EQ(ahead.second, plain.second);
    }
}

}  // namespace

namespace {

// What a draw surely paints over (so that nothing under it need be drawn): only opaque art or
// fills drawn at full alpha, and never a pixel the draw leaves alone.
TEST_F(SdlRenderBackendTest, OpaqueAreasAreOnlyWhatADrawPaintsOver) {
    Sprite soft = art;
    soft.ref = "test/soft";
    soft.file = (dir / "soft.svg").string();
    std::ofstream(soft.file) << "<svg xmlns=\"http://www.w3.org/2000/svg\" viewBox=\"0 0 10 10\">"
                                "<rect width=\"10\" height=\"10\" fill=\"#00ff00\" "
                                "fill-opacity=\"0.98\"/></svg>";
    auto square = [](glm::vec4 r) {
        return Quad{glm::vec2(r.x, r.y), glm::vec2(r.x + r.z, r.y), glm::vec2(r.x + r.z, r.y + r.w),
                    glm::vec2(r.x, r.y + r.w)};
    };
    const Color blue{0, 0, 1, 1};
    const struct Case {
        const char* what;
        const Sprite* sprite;
        glm::vec4 rect;
        Color color;
        bool opaque;
        glm::vec2 raster{0.0f};  // the rectangle's size when zero
    } cases[] = {
        {"opaque art copied", &art, glm::vec4(20, 20, 100, 100), Color{}, true},
        {"opaque art scaled", &art, glm::vec4(20.4f, 20.7f, 100.5f, 60.2f), Color{}, true,
         glm::vec2(80, 50)},
        {"tinted, full alpha", &art, glm::vec4(20, 20, 100, 100), Color{0.5f, 1, 1, 1}, true},
        {"tint alpha", &art, glm::vec4(20, 20, 100, 100), Color{1, 1, 1, 0.99f}, false},
        {"translucent art", &soft, glm::vec4(20, 20, 100, 100), Color{}, false},
        {"opaque fill", nullptr, glm::vec4(10, 10, 50, 30), blue, true},
        {"opaque fill, fractional", nullptr, glm::vec4(10.5f, 10.5f, 50.2f, 30.0f), blue, true},
        {"opaque fill, fractional, negative", nullptr, glm::vec4(-3.7f, -0.2f, 40.9f, 30.6f),
         blue, true},
        {"translucent fill", nullptr, glm::vec4(10, 10, 50, 30), Color{0, 0, 1, 0.5f}, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const Quad q = square(c.rect);
        const glm::vec2 px = c.raster.x > 0 ? c.raster : glm::vec2(c.rect.z, c.rect.w);
        // Drawn over red until its raster is made at its size, then known.
        glm::ivec4 a(0);
        for (int i = 0; i < 8; ++i) {
            a = be->opaqueArea(c.sprite, px, glm::vec4(0, 0, 1, 1), q, c.color);
            be->beginFrame();
            be->fillRect(glm::vec4(0, 0, 300, 200), Color{1, 0, 0, 1});
            be->drawSprite(c.sprite, px, glm::vec4(0, 0, 1, 1), q, c.color);
            be->endFrame();
        }
        const bool some = a.z > a.x && a.w > a.y;
        EXPECT_EQ(some, c.opaque);
        if (!some) continue;
        EXPECT_GE(a.z - a.x, int(c.rect.z) - 2);
        EXPECT_GE(a.w - a.y, int(c.rect.w) - 2);
        for (int y = std::max(a.y, 0); y < std::min(a.w, 200); ++y)
            for (int x = std::max(a.x, 0); x < std::min(a.z, 300); ++x)
                ASSERT_LT(be->pixel(x, y)->r, 0.6f) << "red left at " << x << ", " << y;
    }
    // A turned copy is not counted, nor art not yet made at the size asked for.
    const Quad turned{glm::vec2(50, 20), glm::vec2(120, 50), glm::vec2(90, 120),
                      glm::vec2(20, 90)};
    EXPECT_EQ(be->opaqueArea(&art, glm::vec2(76), glm::vec4(0, 0, 1, 1), turned, Color{}),
              glm::ivec4(0));
    EXPECT_EQ(be->opaqueArea(&art, glm::vec2(77), glm::vec4(0, 0, 1, 1),
                             square(glm::vec4(0, 0, 77, 77)), Color{}),
              glm::ivec4(0));
}

}  // namespace
