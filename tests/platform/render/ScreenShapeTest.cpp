// The view at every screen shape: what fills the window, where the designed 3:2 area sits,
// how the canvas grows and how anchored UI keeps to its corners through a resize.
#include <gtest/gtest.h>

#include "RenderFixture.h"
#include "platform/render/RectAnchor.h"
#include "platform/render/Screen.h"

using namespace rendertest;

namespace {

struct Shape {
    const char* name;
    glm::vec2 window;
    glm::vec4 view;    // expected drawn view
    glm::vec2 canvas;  // expected canvas size in canvas units
};

const Shape kShapes[] = {
    {"4:3", {1200, 900}, {0, 0, 1200, 900}, {1500, 1125}},
    {"16:10", {1440, 900}, {0, 0, 1440, 900}, {1600, 1000}},
    {"3:2", {1500, 1000}, {0, 0, 1500, 1000}, {1500, 1000}},
    {"16:9", {1600, 900}, {0, 0, 1600, 900}, {1777.78f, 1000}},
    {"19.5:9", {1950, 900}, {0, 0, 1950, 900}, {2166.67f, 1000}},
    {"21:9", {2100, 900}, {0, 0, 2100, 900}, {2333.33f, 1000}},
    // Beyond the range: bars, the view held at the widest or tallest shape.
    {"3:1", {2700, 900}, {300, 0, 2100, 900}, {2333.33f, 1000}},
    {"1:1", {900, 900}, {0, 112.5f, 900, 675}, {1500, 1125}},
};

void expectNear(glm::vec4 a, glm::vec4 b, const char* what) {
    for (int i = 0; i < 4; ++i) EXPECT_NEAR(a[i], b[i], 0.02f) << what << " component " << i;
}

TEST(ScreenShapes, ViewFillsTheWindowAndTheDesignedAreaStaysWholeAndCentred) {
    Screen s;
    for (const Shape& sh : kShapes) {
        SCOPED_TRACE(sh.name);
        s.setWindow(sh.window);
        expectNear(s.view, sh.view, "view");
        // The designed area: 3:2, wholly inside the view, centred, touching two of its sides.
        EXPECT_NEAR(s.design.z / s.design.w, 1.5f, 1e-4f);
        EXPECT_NEAR(s.design.x + s.design.z / 2, s.view.x + s.view.z / 2, 0.01f);
        EXPECT_NEAR(s.design.y + s.design.w / 2, s.view.y + s.view.w / 2, 0.01f);
        EXPECT_TRUE(std::abs(s.design.z - s.view.z) < 0.01f ||
                    std::abs(s.design.w - s.view.w) < 0.01f);
        // Reference points land on the designed area.
        EXPECT_NEAR(s.fromReference({0, 0}).x, s.design.x, 0.01f);
        EXPECT_NEAR(s.toReference(s.fromReference({1500, 1000})).y, 1000.0f, 0.01f);
    }
}

TEST(ScreenShapes, SafeAreaIsTheViewLessTheInsets) {
    Screen s;
    s.setWindow({2100, 900});
    s.setSafeArea({90, 0, 60, 30});
    expectNear(s.safe(), {90, 0, 2100 - 150, 870}, "safe");
    s.setSafeArea({-5, 0, 0, 0});  // nonsense insets count as none
    expectNear(s.safe(), s.view, "no insets");
    s.setWindow({2700, 900});       // bars already wider than the inset
    s.setSafeArea({100, 0, 0, 0});
    EXPECT_NEAR(s.safe().x, 300.0f, 0.01f);
}

// A top or bottom unsafe strip: the designed area keeps out of it where the art around it still
// covers the whole view, and never leaves the view; side strips leave it alone.
TEST(ScreenShapes, TheDesignedAreaKeepsOutOfTopAndBottomStripsAsFarAsTheArtAllows) {
    struct Case {
        const char* name;
        glm::vec2 window;
        glm::vec4 insets;
        bool clear;  // wholly out of the strips
    };
    const Case cases[] = {
        {"19.5:9 home bar", {2340, 1080}, {0, 0, 0, 60}, true},
        {"16:9 notch and bar", {1920, 1080}, {0, 40, 0, 40}, true},
        {"3:2 home bar", {1500, 1000}, {0, 0, 0, 50}, true},
        {"4:3 small bar", {1024, 768}, {0, 0, 0, 2}, true},
        {"side notch only", {2340, 1080}, {90, 0, 60, 0}, true},
        {"4:3 deep bar", {1024, 768}, {0, 0, 0, 60}, false},
        {"21:9 home bar", {2520, 1080}, {0, 0, 0, 60}, false},
    };
    const glm::vec2 art = glm::vec2(1500, 1000) + 2.0f * Screen::kArtOverscan;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Screen s;
        s.setWindow(c.window);
        const glm::vec4 plain = s.design;
        s.setSafeArea(c.insets);
        const glm::vec4 d = s.design, v = s.view, safe = s.safe();
        EXPECT_NEAR(d.z / d.w, 1.5f, 1e-4f);
        EXPECT_NEAR(d.x + d.z / 2, v.x + v.z / 2, 0.01f);
        EXPECT_GE(d.y, v.y - 0.01f);
        EXPECT_LE(d.y + d.w, v.y + v.w + 0.01f);
        EXPECT_LE(d.w, plain.w + 0.01f);
        // The art drawn around it still reaches every edge of the view.
        const float k = d.w / 1000.0f;
        EXPECT_LE(v.z, art.x * k + 0.01f);
        EXPECT_LE(d.y - Screen::kArtOverscan.y * k, v.y + 0.01f);
        EXPECT_GE(d.y + d.w + Screen::kArtOverscan.y * k, v.y + v.w - 0.01f);
        if (c.clear) {
            EXPECT_GE(d.y, safe.y - 0.01f);
            EXPECT_LE(d.y + d.w, safe.y + safe.w + 0.01f);
        }
        // Reference points follow it.
        EXPECT_NEAR(s.fromReference({750, 1000}).y, d.y + d.w, 0.01f);
    }
}

class AnchorTest : public RenderFixture {
  protected:
    void TearDown() override {
        screen().setSafeArea({0, 0, 0, 0});
        screen().setWindow({1500, 1000});
    }
    void resize(int w, int h) {
        ASSERT_TRUE(backend->resize(w, h));
        draw();
    }
    RectAnchor& anchored(Image& img, glm::vec2 anchor, glm::vec2 offset) {
        auto* a = img.object().addComponent<RectAnchor>();
        a->anchor = anchor;
        a->offset = offset;
        a->layout();
        return *a;
    }
};

TEST_F(AnchorTest, CornersKeepTheirOffsetsCanvasGrowsAndTheCentreStays) {
    Camera& cam = camera();
    Canvas& cv = canvas(&cam);
    Image& veil = image("veil", cv.object(), {0, 0}, {1500, 1000}, kWhite);  // drawn below
    veil.object().addComponent<RectAnchor>()->stretch = true;
    veil.object().getComponent<RectAnchor>()->layout();
    Image& home = image("home", cv.object(), {0, 0}, {100, 100}, kRed);
    anchored(home, {0, 1}, {70, -70});  // top left, 20 units in from both edges
    Image& coins = image("coins", cv.object(), {0, 0}, {200, 100}, kBlue);
    anchored(coins, {1, 1}, {-120, -70});
    Image& room = image("room", cv.object(), {300, -200}, {50, 50}, kGreen);  // no anchor
    const int sizes[][2] = {{300, 200}, {400, 300}, {700, 300}, {320, 200}, {300, 200}};
    for (const auto& wh : sizes) {
        SCOPED_TRACE(std::to_string(wh[0]) + "x" + std::to_string(wh[1]));
        resize(wh[0], wh[1]);
        const glm::vec2 size = cv.object().rectSize(), h = size * 0.5f;
        EXPECT_NEAR(std::min(size.x / 1500, size.y / 1000), 1.0f, 1e-3f);
        EXPECT_NEAR(home.object().localPosition().x, -h.x + 70, 0.01f);
        EXPECT_NEAR(home.object().localPosition().y, h.y - 70, 0.01f);
        EXPECT_NEAR(coins.object().localPosition().x, h.x - 120, 0.01f);
        EXPECT_NEAR(room.object().localPosition().x, 300.0f, 1e-4f);
        EXPECT_EQ(veil.object().rectSize(), size);
        // What is drawn follows: the home corner is red on screen.
        const glm::vec2 px = objectToPx(home.object(), cv.view()).apply({0, 0});
        EXPECT_TRUE(near(*backend->pixel(int(px.x), int(px.y)), kRed));
    }
}

TEST_F(AnchorTest, AMovedElementKeepsItsMoveThroughAResizeAndFitKeepsPanelsInside) {
    Camera& cam = camera();
    Canvas& cv = canvas(&cam);
    Image& btn = image("btn", cv.object(), {0, 0}, {100, 100}, kRed);
    anchored(btn, {1, 0}, {-100, 100});
    btn.object().setLocalPosition({btn.object().localPosition().x - 40, -400, 0});  // a tween
    resize(700, 300);
    EXPECT_NEAR(btn.object().localPosition().x, cv.object().rectSize().x / 2 - 140, 0.01f);
    EXPECT_NEAR(btn.object().localPosition().y, -400.0f, 0.01f);

    // A panel wider than the safe part shrinks to fit, and grows back when there is room.
    screen().setSafeArea({100, 0, 100, 0});
    resize(300, 200);
    Image& panel = image("panel", cv.object(), {0, 0}, {1400, 600}, kBlue);
    panel.object().addComponent<RectAnchor>()->fit = true;
    panel.object().getComponent<RectAnchor>()->layout();
    const glm::vec4 safe = cv.safeRect();
    EXPECT_NEAR(safe.z - safe.x, 1500.0f * 100 / 300, 0.5f);
    EXPECT_NEAR(panel.object().localScale().x * 1400, safe.z - safe.x, 0.5f);
    screen().setSafeArea({0, 0, 0, 0});
    draw();
    EXPECT_NEAR(panel.object().localScale().x, 1.0f, 1e-5f);
}

// With the designed area moved up out of a home bar, a veil still covers the whole view, an edge
// anchor keeps out of the bar, and the room's own things move with the designed area.
TEST_F(AnchorTest, AboveAHomeBarVeilsCoverTheViewAndTheRoomMovesWithTheDesignedArea) {
    Camera& cam = camera("Camera", kBlue);
    Canvas& cv = canvas(&cam);
    Image& veil = image("veil", cv.object(), {0, 0}, {1500, 1000}, kGreen);
    veil.object().addComponent<RectAnchor>()->stretch = true;
    Image& strip = image("strip", cv.object(), {0, 0}, {400, 100}, kRed);
    anchored(strip, {0.5f, 0}, {0, 50});  // on the bottom edge
    screen().setSafeArea({0, 0, 0, 10});
    resize(300, 200);
    for (glm::ivec2 px : {glm::ivec2(0, 0), glm::ivec2(299, 0), glm::ivec2(0, 199), glm::ivec2(299, 199)})
        EXPECT_TRUE(near(*backend->pixel(px.x, px.y), kGreen)) << px.x << "," << px.y;
    Image& floor = image("floor", cv.object(), {0, -500}, {10, 10}, kWhite);  // no anchor
    draw();
    const glm::vec4 r = quadBounds(mapRect(objectToPx(strip.object(), cv.view()), {0, 0}, {400, 100}));
    EXPECT_NEAR(r.y + r.w, 190.0f, 0.5f);  // on the bar, not under it
    EXPECT_NEAR(objectToPx(floor.object(), cv.view()).apply({0, 0}).y,
                screen().design.y + screen().design.w, 0.01f);
    EXPECT_NEAR(screen().design.y + screen().design.w, 190.0f, 0.01f);
}

// A notch on one side only: edge anchors keep out of it, but an element centred on an axis stays
// on the screen's centre, not the safe part's (a title would look off-centre otherwise).
TEST_F(AnchorTest, WithANotchOnOneSideCentredElementsStayOnTheScreensCentre) {
    Camera& cam = camera();
    Canvas& cv = canvas(&cam);
    Image& title = image("title", cv.object(), {0, 0}, {300, 80}, kRed);
    anchored(title, {0.5f, 1}, {0, -60});  // top centre
    Image& home = image("home", cv.object(), {0, 0}, {100, 100}, kBlue);
    anchored(home, {0, 1}, {70, -70});  // top left
    resize(600, 300);
    const float w = cv.object().rectSize().x;
    const float notch = w * 60.0f / 600.0f;  // 60 window pixels, in canvas units
    screen().setSafeArea({60, 0, 0, 0});
    draw();
    EXPECT_NEAR(title.object().localPosition().x, 0.0f, 0.01f);
    EXPECT_NEAR(home.object().localPosition().x, -w / 2 + notch + 70, 0.5f);
    screen().setSafeArea({0, 0, 60, 0});  // the other side
    draw();
    EXPECT_NEAR(title.object().localPosition().x, 0.0f, 0.01f);
    EXPECT_NEAR(home.object().localPosition().x, -w / 2 + 70, 0.5f);
}

// A corner pivot puts that corner of the element, drawn size and all, at the anchor point.
TEST_F(AnchorTest, ACornerPivotPlacesThatCornerAtTheAnchorPoint) {
    Camera& cam = camera();
    Canvas& cv = canvas(&cam);
    Image& tag = image("tag", cv.object(), {0, 0}, {200, 100}, kRed);
    tag.object().setLocalScale({0.5f, 0.5f, 1});  // drawn 100 x 50
    RectAnchor& a = anchored(tag, {1, 0}, {-20, 30});  // bottom right
    a.pivot = {1, 0};
    resize(600, 300);
    const glm::vec2 h = cv.object().rectSize() * 0.5f;
    // Its bottom-right corner is 20 in from the right edge and 30 up from the bottom.
    EXPECT_NEAR(tag.object().localPosition().x + 50, h.x - 20, 0.01f);
    EXPECT_NEAR(tag.object().localPosition().y - 25, -h.y + 30, 0.01f);
    const glm::vec2 px = objectToPx(tag.object(), cv.view()).apply({95, -45});  // near that corner
    EXPECT_TRUE(near(*backend->pixel(int(px.x), int(px.y)), kRed));
}

}  // namespace
