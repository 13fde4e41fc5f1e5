// A scene at rest is neither drawn nor presented again; every kind of visible change is drawn in
// the frame it happens.
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <functional>

#include "platform/render/LineRenderer.h"
#include "platform/render/ParticleSystem.h"
#include "platform/render/Text.h"
#include "tests/platform/render/RenderFixture.h"

namespace rendertest {
namespace {

struct RedrawTest : RenderFixture {
    using RenderFixture::rt;
    using RenderFixture::sprite;
    Camera* cam = nullptr;
    SpriteRenderer* back = nullptr;
    SpriteRenderer* front = nullptr;
    Image* img = nullptr;
    Text* label = nullptr;
    LineRenderer* line = nullptr;
    ParticleSystem* snow = nullptr;
    const Sprite* other = nullptr;

    void build() {
        cam = &camera();
        back = &sprite("Back", glm::vec2(-1, 0), kRed, 0);
        front = &sprite("Front", glm::vec2(-0.5f, 0), kBlue, 1);
        Canvas& cv = canvas(cam);
        img = &image("Bar", cv.object(), glm::vec2(300, -300), glm::vec2(200, 60), kGreen);
        img->imageType = ImageType::Filled;
        img->fillAmount = 0.5f;
        auto& t = rt.createObject("Label", &cv.object());
        t.setHasRect(true);
        t.setRectSize(glm::vec2(400, 100));
        t.setLocalPosition(glm::vec3(0, 300, 0));
        label = t.addComponent<Text>();
        label->text = "Hello";
        auto& l = rt.createObject("Line");
        line = l.addComponent<LineRenderer>();
        line->points = {glm::vec3(2, -2, 0), glm::vec3(4, -1, 0)};
        auto& p = rt.createObject("Snow");
        p.setPosition(glm::vec3(3, 3, 0));
        snow = p.addComponent<ParticleSystem>();
        snow->Stop();
        snow->Clear();
        snow->burst = 5;
        other = rt.assets().virtualSprite("test/other", glm::vec2(50, 50));
    }
    // Frames drawn over `n` frames.
    uint64_t drawnOver(int n) {
        const uint64_t before = renderer->framesDrawn();
        for (int i = 0; i < n; ++i) draw();
        return renderer->framesDrawn() - before;
    }
};

TEST_F(RedrawTest, ASceneAtRestIsNotDrawnAgain) {
    build();
    EXPECT_GE(drawnOver(3), 1u);
    EXPECT_EQ(drawnOver(30), 0u);
    EXPECT_FALSE(renderer->presentedLastFrame());
    // Asked for, a picture is drawn, and the screen keeps it.
    renderer->invalidate();
    EXPECT_EQ(drawnOver(1), 1u);
    EXPECT_EQ(drawnOver(10), 0u);
}

TEST_F(RedrawTest, EveryKindOfVisibleChangeDrawsInTheSameFrame) {
    struct Case {
        const char* what;
        std::function<void(RedrawTest&)> change;
    };
    const Case cases[] = {
        {"sprite colour", [](RedrawTest& t) { t.back->color = kGreen; }},
        {"sprite alpha", [](RedrawTest& t) { t.front->color.a = 0.5f; }},
        {"sprite moved", [](RedrawTest& t) { t.back->object().setPosition({-1.2f, 0, 0}); }},
        {"sprite scaled", [](RedrawTest& t) { t.front->object().setLocalScale({1.5f, 1, 1}); }},
        {"sprite turned",
         [](RedrawTest& t) {
             t.front->object().setRotation(glm::angleAxis(0.3f, glm::vec3(0, 0, 1)));
         }},
        {"sprite picture", [](RedrawTest& t) { t.back->sprite = t.other; }},
        {"sprite flipped", [](RedrawTest& t) { t.back->flipX = !t.back->flipX; }},
        {"draw order", [](RedrawTest& t) { t.back->sortingOrder = 5; }},
        {"sprite disabled", [](RedrawTest& t) { t.front->setEnabled(false); }},
        {"sprite enabled", [](RedrawTest& t) { t.front->setEnabled(true); }},
        {"object deactivated", [](RedrawTest& t) { t.back->object().setActive(false); }},
        {"object activated", [](RedrawTest& t) { t.back->object().setActive(true); }},
        {"object created", [](RedrawTest& t) { t.sprite("New", glm::vec2(1, 1), kWhite); }},
        {"object destroyed", [](RedrawTest& t) { t.rt.destroy(*t.rt.find("New")); }},
        {"image fill", [](RedrawTest& t) { t.img->fillAmount = 0.8f; }},
        {"image colour", [](RedrawTest& t) { t.img->color = kBlue; }},
        {"image resized", [](RedrawTest& t) { t.img->object().setRectSize({250, 60}); }},
        {"text", [](RedrawTest& t) { t.label->text = "Hello again"; }},
        {"text colour", [](RedrawTest& t) { t.label->color = kRed; }},
        {"line point", [](RedrawTest& t) { t.line->setPosition(1, {4, 0, 0}); }},
        {"line width", [](RedrawTest& t) { t.line->width = 0.3f; }},
        {"particles", [](RedrawTest& t) { t.snow->Play(); }},
        {"particles stopped", [](RedrawTest& t) { t.snow->Stop(); }},
        {"camera moved", [](RedrawTest& t) { t.cam->object().setPosition({0.5f, 0, 0}); }},
        {"camera zoom", [](RedrawTest& t) { t.cam->orthographicSize = 4.0f; }},
        {"camera background", [](RedrawTest& t) { t.cam->background = kBlue; }},
    };
    build();
    drawnOver(3);
    int inParts = 0;
    for (const Case& c : cases) {
        // Falling snow keeps changing until it is stopped and its last flakes have gone.
        if (!snow->isPlaying()) {
            EXPECT_EQ(drawnOver(40), 0u) << "not at rest before: " << c.what;
        }
        c.change(*this);
        draw();
        EXPECT_TRUE(renderer->presentedLastFrame()) << c.what;
        inParts += renderer->lastFramePartial() ? 1 : 0;
        // Drawn in parts or whole, the picture is the one a full redraw of it makes.
        if (!snow->isPlaying()) {
            const std::vector<uint32_t> shown = backend->pixels();
            renderer->invalidate();
            draw();
            EXPECT_TRUE(shown == backend->pixels()) << c.what;
        }
        drawnOver(90);
    }
    // Small changes are drawn in parts, so the comparisons above compare partial frames.
    EXPECT_GT(std::size_t(inParts), std::size(cases) / 2);
}

}  // namespace
}  // namespace rendertest

namespace rendertest {
namespace {

// A camera whose viewport a later camera clears opaque draws nothing that stays: it is skipped.
TEST_F(RenderFixture, ACameraCoveredByALaterOpaqueCameraIsNotDrawn) {
    camera("Room", kWhite);
    sprite("Right", glm::vec2(3, 0), kRed);
    Camera& game = camera("Game", kBlue);
    game.depth = 1;
    game.object().setPosition(glm::vec3(50, 0, 0));  // looks elsewhere
    // Every camera draws every sprite (off its view or not): one call is the game camera's.
    draw();
    EXPECT_EQ(renderer->lastDrawCount(), 1);
    EXPECT_TRUE(near(at(glm::vec2(3, 0)), kBlue));
    // Half covered: the room shows in the other half.
    game.viewport = glm::vec4(0, 0, 0.5f, 1);
    draw();
    EXPECT_EQ(renderer->lastDrawCount(), 2);
    EXPECT_TRUE(near(at(glm::vec2(3, 0)), kRed));
    EXPECT_TRUE(near(at(glm::vec2(-3, 0)), kBlue));
}

}  // namespace
}  // namespace rendertest

namespace rendertest {
namespace {

// Things move under a panel and across its edges: drawn in parts (where what lies under an
// opaque panel is left out) or whole, every frame is the same picture.
TEST_F(RenderFixture, PartsRedrawnUnderPanelsEqualAFullRedraw) {
    namespace fs = std::filesystem;
    const fs::path dir =
        fs::temp_directory_path() / ("redraw-panels-" + std::to_string(::getpid()));
    fs::create_directories(dir);
    auto art = [&](const std::string& name, const std::string& body) {
        Sprite s;
        s.ref = "test/" + name;
        s.file = (dir / (name + ".svg")).string();
        s.isSvg = true;
        s.size = glm::vec2(60, 40);
        std::ofstream(s.file) << "<svg xmlns=\"http://www.w3.org/2000/svg\" viewBox=\"0 0 60 40\">"
                              << body << "</svg>";
        return s;
    };
    const Sprite opaque = art("opaque", "<rect width=\"60\" height=\"40\" fill=\"#3080c0\"/>");
    const Sprite soft = art("soft", "<rect width=\"60\" height=\"40\" fill=\"#3080c0\" "
                                    "fill-opacity=\"0.9\"/>");
    const Sprite rounded =
        art("rounded", "<rect width=\"60\" height=\"40\" rx=\"12\" fill=\"#3080c0\"/>");
    const struct Case {
        const char* what;
        const Sprite* sprite;
        Color tint;
        glm::vec2 pos;
    } cases[] = {
        {"opaque panel", &opaque, kWhite, glm::vec2(0, 0)},
        {"opaque panel off the pixel grid", &opaque, kWhite, glm::vec2(13.3f, -7.6f)},
        {"opaque panel, tinted", &opaque, Color{0.5f, 1, 0.5f, 1}, glm::vec2(0, 0)},
        {"translucent tint", &opaque, Color{1, 1, 1, 0.6f}, glm::vec2(0, 0)},
        {"translucent art", &soft, kWhite, glm::vec2(0, 0)},
        {"rounded corners", &rounded, kWhite, glm::vec2(0, 0)},
    };
    camera("Camera", kWhite);
    SpriteRenderer& under = sprite("Under", glm::vec2(0, 0), kRed);
    SpriteRenderer& edge = sprite("Edge", glm::vec2(0, 2), kGreen);
    Canvas& cv = canvas(nullptr);
    Image& panel = image("Panel", cv.object(), glm::vec2(0, 0), glm::vec2(600, 400), kWhite);
    // A plain block over the panel moves too.
    Image& over = image("Over", cv.object(), glm::vec2(0, 0), glm::vec2(100, 100), kBlue);
    int inParts = 0, frames = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        panel.sprite = c.sprite;
        panel.color = c.tint;
        panel.object().setLocalPosition(glm::vec3(c.pos, 0));
        for (int i = 0; i < 8; ++i) draw();  // the panel's exact raster is made
        for (int i = 0; i < 24; ++i) {
            const float t = float(i) / 23.0f;
            under.object().setPosition(glm::vec3(-2.0f + 4.0f * t, 0.5f - t, 0));
            edge.object().setPosition(glm::vec3(-4.0f + 8.0f * t, 2.0f, 0));
            over.object().setLocalPosition(glm::vec3(300.0f - 600.0f * t, -100.0f, 0));
            draw();
            ASSERT_TRUE(renderer->presentedLastFrame());
            inParts += renderer->lastFramePartial() ? 1 : 0;
            ++frames;
            const std::vector<uint32_t> shown = backend->pixels();
            renderer->invalidate();
            draw();
            ASSERT_TRUE(shown == backend->pixels()) << "frame " << i;
        }
    }
    EXPECT_GT(inParts, frames / 2);
    fs::remove_all(dir);
}

}  // namespace
}  // namespace rendertest
