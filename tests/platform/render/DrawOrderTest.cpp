// What ends up on top: sorting order, creation order, sibling order, canvases, cameras.
#include <filesystem>
#include <functional>
#include <map>
#include <utility>
#include <vector>

#include "RenderFixture.h"
#include "platform/core/Assets.h"
#include "platform/render/LineRenderer.h"
#include "platform/render/Overlay.h"
#include "platform/render/Screen.h"
#include "platform/render/ScrollView.h"
#include "platform/render/Text.h"
#include "platform/render/UiTree.h"

using namespace rendertest;

namespace {

class DrawOrderTest : public RenderFixture {};
class WideTargetTest : public RenderFixture {
  protected:
    WideTargetTest() { width = 500; }  // 2.5:1, wider than the widest shape filled
};

TEST_F(DrawOrderTest, WorldSpritesBySortingOrderThenCreation) {
    camera();
    sprite("high", {0, 0}, kRed, 1);
    sprite("low", {0, 0}, kBlue, 0);  // created later, but lower order
    sprite("first", {3, 0}, kRed, 0);
    sprite("second", {3, 0}, kGreen, 0);  // same order: the later one is on top
    draw();
    EXPECT_TRUE(near(at({0, 0}), kRed));
    EXPECT_TRUE(near(at({3, 0}), kGreen));
    EXPECT_TRUE(near(at({-3, 3}), kWhite));  // background

    rt.find("low")->getComponent<SpriteRenderer>()->sortingOrder = 2;
    draw();
    EXPECT_TRUE(near(at({0, 0}), kBlue));
}

TEST_F(DrawOrderTest, LaterSiblingOnTopAndCanvasOverWorld) {
    Camera& cam = camera();
    sprite("world", {0, 0}, kGreen, 100);  // any sorting order: the screen canvas is above
    Canvas& cv = canvas(&cam);
    image("a", cv.object(), {0, 0}, {200, 200}, kRed);
    image("b", cv.object(), {0, 0}, {100, 100}, kBlue);
    draw();
    EXPECT_TRUE(near(atCanvas({0, 0}), kBlue));
    EXPECT_TRUE(near(atCanvas({80, 80}), kRed));
    EXPECT_TRUE(near(atCanvas({0, 200}), kWhite));

    rt.find("b")->setSiblingIndex(0);
    draw();
    EXPECT_TRUE(near(atCanvas({0, 0}), kRed));

    // Canvases among themselves by sorting order.
    Canvas& top = canvas(&cam, 5);
    image("c", top.object(), {0, 0}, {50, 50}, kGreen);
    cv.sortingOrder = 10;
    draw();
    EXPECT_TRUE(near(atCanvas({0, 0}), kRed));
    cv.sortingOrder = 0;
    draw();
    EXPECT_TRUE(near(atCanvas({0, 0}), kGreen));
}

TEST_F(DrawOrderTest, CamerasByDepthEachWithItsClear) {
    Camera& back = camera("Back", kBlue);
    back.depth = 0;
    Camera& front = camera("Front", kGreen);
    front.depth = 1;
    front.viewport = glm::vec4(0.5f, 0.0f, 0.5f, 1.0f);  // right half
    front.object().setPosition(glm::vec3(100, 0, 0));    // looks at an empty place
    sprite("s", {0, 0}, kRed);
    draw();
    EXPECT_TRUE(near(at({-4, 0}), kBlue));  // left half: the back camera
    EXPECT_TRUE(near(at({4, 0}), kGreen));  // right half: cleared by the front camera
    front.clear = CameraClear::DepthOnly;
    draw();
    // Without a clear, the back camera's picture stays under the front camera's half.
    EXPECT_TRUE(near(at({4, 0}), kBlue));
    front.depth = -1;  // now drawn first, then covered by the back camera
    front.clear = CameraClear::SolidColor;
    draw();
    EXPECT_TRUE(near(at({4, 0}), kBlue));
}

TEST_F(DrawOrderTest, TiltAboutXSquashesAndTurnAboutZRotates) {
    camera();
    SpriteRenderer& s = sprite("s", {0, 0}, kRed);
    s.object().setLocalScale(glm::vec3(4, 4, 1));  // 4 x 4 world units
    s.object().setEuler(glm::vec3(60, 0, 0));      // cos 60 = 0.5: 4 x 2 on screen
    draw();
    EXPECT_TRUE(near(at({1.8f, 0.8f}), kRed));
    EXPECT_TRUE(near(at({0, 1.3f}), kWhite));
    s.object().setEuler(glm::vec3(0, 0, 45));
    draw();
    EXPECT_TRUE(near(at({0, 2.6f}), kRed));  // a diamond: the corner points up
    EXPECT_TRUE(near(at({1.8f, 1.8f}), kWhite));
}

struct Fader : Component {
    int passes = 0;
    void onOverlay() override {
        ++passes;
        const glm::vec2 size = Overlay::screenSize();
        Overlay::drawRect({0, 0, size.x, size.y}, Color{0, 0, 1, 1}, -1000);  // lowest: on top
        Overlay::drawRect({0, 0, size.x / 2, size.y}, Color{1, 0, 0, 1}, 0);
    }
};

TEST_F(DrawOrderTest, OverlayPassDrawsLastLowestDepthOnTop) {
    Camera& cam = camera();
    Canvas& cv = canvas(&cam);
    image("ui", cv.object(), {0, 0}, {1500, 1000}, kGreen);
    auto* f = rt.createObject("Fader").addComponent<Fader>();
    draw();
    EXPECT_EQ(f->passes, 1);
    EXPECT_TRUE(near(at({-4, 0}), kBlue));
    EXPECT_TRUE(near(at({4, 0}), kBlue));
    Overlay::drawRect({0, 0, 10, 10}, kRed, 0);  // outside the pass: ignored
    f->setEnabled(false);
    draw();
    EXPECT_TRUE(near(at({-4, 0}), kGreen));
}

TEST_F(DrawOrderTest, DrawOrderKeyFollowsWhatDrawsOnTop) {
    Camera& cam = camera();
    auto& low = sprite("low", {0, 0}, kRed, 0).object();
    auto& high = sprite("high", {0, 0}, kRed, 3).object();
    auto& later = sprite("later", {0, 0}, kRed, 0).object();
    auto& holder = rt.createObject("holder");  // no renderer of its own; a child draws
    sprite("child", {0, 0}, kRed, 5, &holder);
    Canvas& cv = canvas(&cam);
    auto& ui1 = image("ui1", cv.object(), {0, 0}, {10, 10}, kRed).object();
    auto& ui2 = image("ui2", cv.object(), {0, 0}, {10, 10}, kRed).object();
    EXPECT_LT(drawOrderKey(low), drawOrderKey(later));
    EXPECT_LT(drawOrderKey(later), drawOrderKey(high));
    EXPECT_LT(drawOrderKey(high), drawOrderKey(holder));
    EXPECT_LT(drawOrderKey(holder), drawOrderKey(ui1));
    EXPECT_LT(drawOrderKey(ui1), drawOrderKey(ui2));
    ui2.setSiblingIndex(0);
    EXPECT_LT(drawOrderKey(ui2), drawOrderKey(ui1));
}

struct InFrame : Component {
    std::function<void()> fn;
    void onFrame() override {
        if (fn) std::exchange(fn, nullptr)();
    }
};

// Keys come from a counting walk that stops early, and many at once from one walk: both must
// give each element the position the drawing walk gives it, whatever is hidden or switched off.
TEST_F(DrawOrderTest, DrawOrderKeysMatchTheDrawingWalk) {
    Camera& cam = camera();
    sprite("world", {0, 0}, kRed, 2);
    Canvas& cv = canvas(&cam);
    SceneObject& root = cv.object();
    image("bg", root, {0, 0}, {1500, 1000}, kWhite);
    SceneObject& panel = rt.createObject("panel", &root);  // draws nothing itself
    image("a", panel, {0, 0}, {10, 10}, kRed);
    SceneObject& hidden = image("hidden", panel, {0, 0}, {10, 10}, kRed).object();
    image("underHidden", hidden, {0, 0}, {10, 10}, kRed);
    hidden.setActive(false);
    image("off", panel, {0, 0}, {10, 10}, kRed).setEnabled(false);
    SceneObject& list = rt.createObject("list", &panel);
    list.addComponent<ScrollView>();
    list.addComponent<Image>();  // the object's key is its first element's
    image("row", list, {0, 0}, {10, 10}, kRed);
    rt.createObject("label", &panel).addComponent<Text>();
    SceneObject& inner = rt.createObject("inner", &panel);
    inner.addComponent<Canvas>();  // nested: still the root canvas's order
    image("innerImage", inner, {0, 0}, {10, 10}, kRed);
    SceneObject& holder = rt.createObject("holder", &root);
    for (int i = 0; i < 40; ++i) image("dot", holder, {0, 0}, {10, 10}, kRed);
    SceneObject& going = image("going", root, {0, 0}, {10, 10}, kRed).object();
    image("last", root, {0, 0}, {10, 10}, kRed);
    Canvas& other = canvas(&cam, 1);
    image("otherImage", other.object(), {0, 0}, {10, 10}, kRed);

    // Inside a frame, so that a destroyed object stays until the frame ends, no longer drawn.
    bool checked = false;
    rt.createObject("check").addComponent<InFrame>()->fn = [&] {
        rt.destroy(going);
        std::map<const SceneObject*, uint64_t> drawn;
        walkCanvas(cv, cv.view(),
                   [&](const UiVisit& v) { drawn.try_emplace(&v.element->object(), v.index); });
        ASSERT_EQ(drawn.size(), 47u);
        for (const auto& [o, index] : drawn)
            if (o->childCount() == 0) {
                const DrawOrderKey k = drawOrderKey(*o);
                EXPECT_EQ(k.band, 2) << o->name();
                EXPECT_EQ(k.tie, index) << o->name();
            }
        // A subtree's key is its topmost element's: the holder's is its last dot's.
        EXPECT_EQ(drawOrderKey(holder), drawOrderKey(*holder.children().back()));
        EXPECT_EQ(drawOrderKey(panel), drawOrderKey(*inner.child(0)));

        std::vector<const SceneObject*> all;
        rt.forEachObject([&](SceneObject& o) { all.push_back(&o); });
        all.push_back(&holder);  // asked twice
        all.push_back(nullptr);
        std::vector<DrawOrderKey> keys(all.size());
        drawOrderKeys(all, keys);
        for (std::size_t i = 0; i + 1 < all.size(); ++i)
            EXPECT_EQ(keys[i], drawOrderKey(*all[i])) << all[i]->name();
        EXPECT_EQ(keys.back(), DrawOrderKey{});
        // A few scopes inside the canvas, not the whole of it: one walk must reach them all.
        const SceneObject* some[] = {holder.child(20), rt.find("last"), inner.child(0),
                                     holder.child(3), &hidden};
        std::vector<DrawOrderKey> someKeys(std::size(some));
        drawOrderKeys(some, someKeys);
        for (std::size_t i = 0; i < std::size(some); ++i)
            EXPECT_EQ(someKeys[i], drawOrderKey(*some[i])) << some[i]->name();
        checked = true;
    };
    draw();
    EXPECT_TRUE(checked);
}

TEST_F(DrawOrderTest, MissingSpriteShowsPlaceholderWithOneErrorLine) {
    camera();
    Sprite broken;
    broken.ref = "test/broken";
    broken.file = "/nonexistent/broken.png";
    SpriteRenderer& s = sprite("s", {0, 0}, kWhite);
    s.sprite = &broken;
    s.object().setLocalScale(glm::vec3(3, 3, 1));
    draw();
    draw();
    int lines = 0;
    for (const auto& l : rt.log().lines())
        lines +=
            l.level == LogLevel::Error && l.text.starts_with("Sprite test/broken cannot be drawn");
    EXPECT_EQ(lines, 1);
    // The placeholder is a magenta and black checker: some magenta shows near the centre.
    bool magenta = false;
    for (int i = 0; i < 8 && !magenta; ++i)
        magenta = near(at({0.1f * float(i), 0.1f * float(i)}), Color{1, 0, 1, 1});
    EXPECT_TRUE(magenta);
}

TEST_F(WideTargetTest, HeadlessScreenshotOfTheLetterboxedView) {
    // Beyond 21:9: bars at the sides, the shot holds only the 21:9 view.
    Camera& cam = camera("Camera", Color{0.55f, 0.85f, 1.0f, 1.0f});
    EXPECT_NEAR(screen().view.x, 500.0f / 2 - 200.0f * 7 / 6, 1e-3f);
    EXPECT_NEAR(screen().view.z, 200.0f * 7 / 3, 1e-3f);
    EXPECT_EQ(screen().design, glm::vec4(100, 0, 300, 200));
    Canvas& cv = canvas(&cam);
    Image& coin = image("coin", cv.object(), {-300, 0}, {300, 300}, kWhite);
    coin.sprite = rt.assets().sprite("ui/coin");
    ASSERT_NE(coin.sprite, nullptr);
    auto& label = rt.createObject("label", &cv.object());
    label.setHasRect(true);
    label.setRectSize({600, 200});
    label.setLocalPosition({300, 0, 0});
    label.addComponent<Text>()->text = "Hello";
    draw();
    const std::string file = ::testing::TempDir() + "render_shot.png";
    ASSERT_TRUE(renderer->screenshot(file));
    EXPECT_EQ(readImageSize(file), glm::vec2(467, 200));
    // Not blank: the sky, the coin's yellow and the dark text all show.
    EXPECT_TRUE(near(*backend->pixel(20, 10), Color{0.55f, 0.85f, 1.0f, 1}));
    EXPECT_TRUE(near(*backend->pixel(5, 100), Color{0, 0, 0, 1}));  // bar
    int coinish = 0, dark = 0;
    for (int x = 17; x < 483; ++x)
        for (int y = 80; y < 120; ++y) {
            const Color c = *backend->pixel(x, y);
            coinish += c.r > 0.9f && c.g > 0.7f && c.b < 0.5f;
            dark += c.r < 0.3f && c.g < 0.3f && c.b < 0.4f;
        }
    EXPECT_GT(coinish, 100);
    EXPECT_GT(dark, 20);

    // Frames may go undrawn; a screenshot then draws what is current.
    renderer->setDrawEveryFrame(false);
    coin.object().setActive(false);
    draw();
    EXPECT_TRUE(near(*backend->pixel(175, 100), Color{1, 0.82f, 0.4f, 1}));  // stale: the coin
    ASSERT_TRUE(renderer->screenshot(file));
    EXPECT_TRUE(near(*backend->pixel(175, 100), Color{0.55f, 0.85f, 1.0f, 1}));
    std::filesystem::remove(file);
}

}  // namespace

namespace rendertest {

// Effects placed inside a screen canvas (bath-tap water, chalk strokes) draw with the UI in
// hierarchy order: above the backdrop before them, below what follows.
TEST_F(DrawOrderTest, LinesInsideACanvasDrawInHierarchyOrder) {
    Camera& cam = camera();
    Canvas& cv = canvas(&cam);
    image("Backdrop", cv.object(), {0, 0}, {1500, 1000}, kBlue);
    auto& lineObj = rt.createObject("Stroke", &cv.object());
    lineObj.setHasRect(true);
    auto* line = lineObj.addComponent<LineRenderer>();
    line->useWorldSpace = true;
    line->points = {glm::vec3(-4, 0, 0), glm::vec3(4, 0, 0)};
    line->width = 0.6f;
    line->color = kRed;
    image("Cover", cv.object(), {300, 0}, {200, 200}, kGreen);
    draw();
    EXPECT_TRUE(near(at({-2, 0}), kRed));   // over the backdrop
    EXPECT_TRUE(near(at({3, 0}), kGreen));  // under the later sibling
    EXPECT_TRUE(near(at({-2, 3}), kBlue));
}

}  // namespace rendertest
