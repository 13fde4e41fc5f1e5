// A text drawn through the renderer keeps to its box: too long for one line, it wraps at spaces
// into the box instead of running past its edges.
#include "platform/render/Text.h"
#include "tests/platform/render/RenderFixture.h"

namespace rendertest {
namespace {

class TextFitTest : public RenderFixture {
  protected:
    TextFitTest() {
        width = 1500;  // one pixel to a canvas unit
        height = 1000;
    }
    // Whether any pixel of row `y` (canvas units, y up) between canvas x `x0` and `x1` is inked.
    bool inked(float x0, float x1, float y) const {
        for (float x = x0; x <= x1; x += 1.0f)
            if (!near(backend->pixel(int(750 + x), int(500 - y)).value_or(kWhite), kWhite))
                return true;
        return false;
    }
};

TEST_F(TextFitTest, ALongTextWrapsInsideItsBox) {
    Camera& cam = camera();
    Canvas& ui = canvas(&cam);
    auto& o = rt.createObject("Note", &ui.object());
    o.setHasRect(true);
    o.setRectSize({300, 300});
    auto* t = o.addComponent<Text>();
    t->text = "Hello there friend, again and again";
    t->fontSize = 40;
    draw();
    bool anywhere = false;
    for (float y = -150; y <= 150; y += 4) anywhere = anywhere || inked(-150, 150, y);
    EXPECT_TRUE(anywhere);
    for (float y = -150; y <= 150; y += 4) {
        EXPECT_FALSE(inked(-700, -160, y)) << "left of the box at y " << y;
        EXPECT_FALSE(inked(160, 700, y)) << "right of the box at y " << y;
    }
}

}  // namespace
}  // namespace rendertest
