// Button clicks, selection, tints, scroll dragging and the UI blocking query.
#include "RenderFixture.h"
#include "platform/render/Button.h"
#include "platform/render/Screen.h"
#include "platform/render/ScrollView.h"
#include "platform/render/UiEvents.h"

using namespace rendertest;

namespace {

struct Counter : Component {
    int clicks = 0;
    int last = 0;
    void Hit() { ++clicks; }
    void Add(int n) { last = n; }
};

class UiEventsTest : public RenderFixture {
  protected:
    void SetUp() override {
        RenderFixture::SetUp();
        rt.registry().add<Counter>("Counter", [](KindBuilder<Counter>& k) {
            k.op("Hit", &Counter::Hit);
            k.op("Add", &Counter::Add);
        });
        cam = &camera();
        cv = &canvas(cam);
        ui = rt.addSubsystem(std::make_unique<UiEvents>());
        ui->setPointerSource([this] { return pointer; });
        counter = rt.createObject("Counter").addComponent<Counter>();
    }
    Button& button(const std::string& name, glm::vec2 pos) {
        Image& img = image(name, cv->object(), pos, {200, 200}, kWhite);
        auto* b = img.object().addComponent<Button>();
        b->onClick.push_back(UiCall{ObjectRef(counter->object()), "", "Hit", nullptr, {}});
        return *b;
    }
    // Window pixels of a canvas point (300 x 200 target: 0.2 px per canvas unit).
    static glm::vec2 px(glm::vec2 canvas) { return {150 + canvas.x * 0.2f, 100 - canvas.y * 0.2f}; }
    void hold(glm::vec2 canvas) {
        pointer = {true, px(canvas)};
        draw();
    }
    void lift() {
        pointer.held = false;
        draw();
    }

    Camera* cam = nullptr;
    Canvas* cv = nullptr;
    UiEvents* ui = nullptr;
    Counter* counter = nullptr;
    PointerSample pointer;
};

TEST_F(UiEventsTest, ClickNeedsPressAndReleaseOverTheSameButton) {
    Button& a = button("A", {-300, 0});
    button("B", {300, 0});
    struct Case {
        const char* what;
        std::vector<glm::vec2> path;  // held positions, then release at the last one
        int clicks;
    };
    const std::vector<Case> cases = {
        {"tap", {{-300, 0}}, 1},
        {"small wobble inside", {{-300, 0}, {-250, 40}}, 1},
        {"slides off", {{-300, 0}, {0, 0}}, 0},
        {"slides off and back", {{-300, 0}, {0, 0}, {-300, 20}}, 1},
        {"press on A, release on B", {{-300, 0}, {300, 0}}, 0},
        {"press outside, release on A", {{0, 300}, {-300, 0}}, 0},
    };
    for (const auto& c : cases) {
        counter->clicks = 0;
        for (glm::vec2 p : c.path) hold(p);
        lift();
        EXPECT_EQ(counter->clicks, c.clicks) << c.what;
    }
    EXPECT_EQ(ui->currentSelected(), &a.object());
}

TEST_F(UiEventsTest, PressedTintShowsWhileHeldOverTheButton) {
    Button& a = button("A", {0, 0});
    a.pressedColor = kRed;
    hold({0, 0});
    EXPECT_TRUE(a.pressed());
    EXPECT_TRUE(near(atCanvas({0, 0}), kRed));
    hold({0, 400});  // off the button
    EXPECT_FALSE(a.pressed());
    lift();
    EXPECT_TRUE(near(atCanvas({0, 0}), kWhite));
}

TEST_F(UiEventsTest, NonInteractableButtonIsTintedAndNeverClicks) {
    Button& a = button("A", {0, 0});
    a.interactable = false;
    a.disabledColor = kBlue;
    hold({0, 0});
    lift();
    EXPECT_EQ(counter->clicks, 0);
    EXPECT_EQ(ui->currentSelected(), nullptr);
    EXPECT_TRUE(near(atCanvas({0, 0}), kBlue));
    EXPECT_TRUE(ui->blocksPointer(px({0, 0})));  // still UI on top
    a.interactable = true;
    hold({0, 0});
    lift();
    EXPECT_EQ(counter->clicks, 1);
}

TEST_F(UiEventsTest, ClickCallsRunThroughTheRegistryInOrder) {
    Button& a = button("A", {0, 0});
    auto& panel = rt.createObject("Panel");
    a.onClick.push_back(UiCall{ObjectRef(counter->object()), "Counter", "Add", 7, {}});
    a.onClick.push_back(UiCall{ObjectRef(panel), "SceneObject", "SetActive", false, {}});
    a.onClick.push_back(UiCall{ObjectRef(counter->object()), "", "Missing", nullptr, {}});
    a.onClick.push_back(UiCall{ObjectRef(counter->object()), "", "Add", "seven", {}});
    // Arguments an int cannot hold are refused as a field's would be, never converted.
    a.onClick.push_back(UiCall{ObjectRef(counter->object()), "", "Add", 1e20, {}});
    a.onClick.push_back(UiCall{ObjectRef(counter->object()), "", "Add", int64_t(1) << 40, {}});
    a.onClick.push_back(UiCall{ObjectRef(counter->object()), "", "Add", 2.5, {}});
    int listened = 0;
    a.addListener([&] { ++listened; });
    hold({0, 0});
    lift();
    EXPECT_EQ(counter->clicks, 1);
    EXPECT_EQ(counter->last, 7);
    EXPECT_FALSE(panel.activeSelf());
    EXPECT_EQ(listened, 1);
    // The five bad calls each leave one error line; nothing else breaks.
    int errors = 0;
    for (const auto& l : rt.log().lines()) errors += l.level == LogLevel::Error;
    EXPECT_EQ(errors, 5);
}

TEST_F(UiEventsTest, BlockingFollowsWhatIsDrawnOnTop) {
    Image& img = image("Panel", cv->object(), {0, 0}, {400, 400}, kWhite);
    EXPECT_TRUE(ui->blocksPointer(px({0, 0})));
    EXPECT_FALSE(ui->blocksPointer(px({500, 0})));
    img.raycastTarget = false;
    EXPECT_FALSE(ui->blocksPointer(px({0, 0})));
    img.raycastTarget = true;
    img.object().setActive(false);
    EXPECT_FALSE(ui->blocksPointer(px({0, 0})));
    img.object().setActive(true);
    cam->setEnabled(false);  // its canvas no longer draws, so it no longer blocks
    EXPECT_FALSE(ui->blocksPointer(px({0, 0})));
    cam->setEnabled(true);
    // A raycast-free image on top lets the press through to the one below.
    Image& veil = image("Veil", cv->object(), {0, 0}, {400, 400}, kWhite);
    veil.raycastTarget = false;
    EXPECT_EQ(ui->hitGraphic(px({0, 0})), &img);
}

// Asked over a camera, only UI drawn over that camera's world counts: the room's panel under a
// mini-game's camera does not, the game's own canvas and later cameras' do.
TEST_F(UiEventsTest, BlockingOverACameraIgnoresUiOfCamerasDrawnBefore) {
    Image& roomPanel = image("RoomPanel", cv->object(), {0, 0}, {400, 400}, kWhite);
    Camera& game = camera("Game Camera");
    game.depth = 1.0f;
    Canvas& gameCanvas = canvas(&game);
    EXPECT_EQ(ui->hitGraphic(px({0, 0}), cam), &roomPanel);
    EXPECT_EQ(ui->hitGraphic(px({0, 0}), &game), nullptr);
    EXPECT_TRUE(ui->blocksPointer(px({0, 0})));  // unasked: any UI
    Image& gamePanel = image("GamePanel", gameCanvas.object(), {0, 0}, {400, 400}, kWhite);
    EXPECT_EQ(ui->hitGraphic(px({0, 0}), &game), &gamePanel);
    EXPECT_EQ(ui->hitGraphic(px({0, 0}), cam), &gamePanel);  // drawn over the room too
}

TEST_F(UiEventsTest, ScrollViewDragsContentAndCancelsTheClick) {
    Image& view = image("Scroll", cv->object(), {0, 0}, {600, 200}, kWhite);
    auto* sv = view.object().addComponent<ScrollView>();
    auto& content = rt.createObject("Content", &view.object());
    content.setHasRect(true);
    content.setRectSize({1800, 200});
    content.setLocalPosition({600, 0, 0});  // left edges aligned: scrolled to the start
    sv->content = ObjectRef(content);
    sv->inertia = false;
    Image& item = image("Item", content, {-800, 0}, {150, 150}, kRed);
    auto* b = item.object().addComponent<Button>();
    b->onClick.push_back(UiCall{ObjectRef(counter->object()), "", "Hit", nullptr, {}});

    EXPECT_FLOAT_EQ(sv->normalizedPosition(), 0.0f);
    hold({-200, 0});
    hold({-300, 0});  // 100 canvas units left = 20 px, past the drag threshold
    hold({-400, 0});
    lift();
    EXPECT_NEAR(content.localPosition().x, 400.0f, 1.0f);
    EXPECT_EQ(counter->clicks, 0);

    sv->horizontal = false;  // frozen: a drag moves nothing
    hold({-200, 0});
    hold({-500, 0});
    lift();
    EXPECT_NEAR(content.localPosition().x, 400.0f, 1.0f);

    sv->horizontal = true;  // clamped at the end
    hold({250, 0});
    hold({-290, 0});
    hold({-290, 0});
    for (int i = 0; i < 14; ++i) hold({-290.0f - 50.0f * float(i), 0});
    lift();
    EXPECT_NEAR(content.localPosition().x, -600.0f, 1.0f);
    EXPECT_FLOAT_EQ(sv->normalizedPosition(), 1.0f);
    // Content outside the view is clipped: it neither draws nor takes hits there.
    EXPECT_FALSE(ui->blocksPointer(px({0, 150})));
}

}  // namespace

// Hit-testing never waits for a drawn frame: with no renderer at all and time frozen, a panel
// shown after its camera moved takes a click at the place it would be drawn.
TEST(UiEventsWithoutDrawing, AButtonShownWhileTimeIsFrozenTakesAClick) {
    Runtime rt;
    registerRenderKinds(rt.registry());
    rt.registry().add<Counter>("Counter",
                               [](KindBuilder<Counter>& k) { k.op("Hit", &Counter::Hit); });
    rt.createScene("Test");
    screen().setWindow({1500.0f, 1000.0f});
    auto& camObj = rt.createObject("Camera");
    auto* cam = camObj.addComponent<Camera>();
    auto& cvObj = rt.createObject("Canvas");
    cvObj.addComponent<Canvas>()->camera = CompRef<Camera>(cam);
    auto* counter = rt.createObject("Counter").addComponent<Counter>();
    auto& panel = rt.createObject("FailPanel", &cvObj);
    auto& retry = rt.createObject("RetryBtn", &panel);
    retry.setHasRect(true);
    retry.setRectSize({300, 200});
    retry.addComponent<Image>();
    retry.addComponent<Button>()->onClick.push_back(
        UiCall{ObjectRef(counter->object()), "", "Hit", nullptr, {}});
    panel.setActive(false);
    PointerSample pointer;
    auto* ui = rt.addSubsystem(std::make_unique<UiEvents>());
    ui->setPointerSource([&pointer] { return pointer; });
    rt.runFrames(2);

    // The blast: time stops, the game's camera has moved on, the fail panel shows.
    rt.time().setTimeScale(0.0f);
    camObj.setPosition({40.0f, 3.0f, -10.0f});
    panel.setActive(true);
    pointer = {true, {750.0f, 500.0f}};  // the window's centre, where the panel is drawn
    rt.frame(1.0f / 60.0f);
    pointer.held = false;
    rt.frame(1.0f / 60.0f);
    EXPECT_EQ(counter->clicks, 1);
}
