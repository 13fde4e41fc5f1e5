// Sliced drawn sizes and fill amounts, seen in pixels.
#include "RenderFixture.h"

using namespace rendertest;

namespace {

// Draws a sprite or canvas image, then samples pixels on both sides of the edge where the picture
// should end. Sizes and fills are changed on a live object between draws, so the tests also show
// that the next frame picks up new values. World points are read for the sprite and canvas points
// for the images.
class ImageFillTest : public RenderFixture {};

TEST_F(ImageFillTest, SlicedSpriteDrawsAtItsSizeAndCodeCanResizeIt) {
    camera();
    SpriteRenderer& bar = sprite("bar", {0, 0}, kRed);
    bar.drawMode = SpriteDrawMode::Sliced;
    bar.border = glm::vec4(10);
    bar.size = {2.0f, 1.0f};
    draw();
    // A width of 2 centred on 0 ends at x = 1, so 0.9 is inside and 1.1 outside.
    EXPECT_TRUE(near(at({0.9f, 0}), kRed));
    EXPECT_TRUE(near(at({1.1f, 0}), kWhite));
    bar.size.x = 5.39f;  // a full bar
    draw();
    // Half of 5.39 is 2.695, which puts the edge between the two samples.
    EXPECT_TRUE(near(at({2.6f, 0.4f}), kRed));
    EXPECT_TRUE(near(at({2.8f, 0}), kWhite));
    EXPECT_EQ(bar.drawnSize(), glm::vec2(5.39f, 1.0f));
}

// One fill setting with the points to sample; true means the point must show the image's colour.
struct FillCase {
    FillMethod method;
    int origin;
    float amount;
    std::vector<std::pair<glm::vec2, bool>> covered;  // canvas points inside a 400 x 400 image
};

TEST_F(ImageFillTest, FillAmountShowsThatPartOfTheImage) {
    Camera& cam = camera();
    Canvas& cv = canvas(&cam);
    Image& img = image("img", cv.object(), {0, 0}, {400, 400}, kBlue);
    img.imageType = ImageType::Filled;
    // The image spans -200 to 200 on both axes, with y up. Horizontal origin 0 fills from the left
    // and 1 from the right: a quarter from the right covers x from 100 to 200, so 150 is filled
    // and 50 is not. Vertical origin 0 fills from the bottom, 1 from the top.
    const std::vector<FillCase> cases = {
        {FillMethod::Horizontal, 0, 0.5f, {{{-100, 0}, true}, {{100, 0}, false}}},
        {FillMethod::Horizontal, 1, 0.25f, {{{150, 0}, true}, {{50, 0}, false}}},
        {FillMethod::Vertical, 0, 0.5f, {{{0, -100}, true}, {{0, 100}, false}}},
        {FillMethod::Vertical, 1, 0.5f, {{{0, 100}, true}, {{0, -100}, false}}},
        {FillMethod::Horizontal, 0, 0.0f, {{{-150, 0}, false}}},
        {FillMethod::Horizontal, 0, 1.7f, {{{150, 0}, true}}},  // clamped to full
        // Clockwise from the top: a quarter is the upper right.
        {FillMethod::Radial360,
         0,
         0.25f,
         {{{100, 100}, true}, {{100, -100}, false}, {{-100, 100}, false}}},
        {FillMethod::Radial360,
         0,
         0.75f,
         {{{100, -100}, true}, {{-100, -100}, true}, {{-100, 100}, false}}},
    };
    // All cases share one image, so each sets all three fill fields and inherits nothing from the
    // case before.
    for (const auto& c : cases) {
        img.fillMethod = c.method;
        img.fillOrigin = c.origin;
        img.fillAmount = c.amount;
        draw();
        for (const auto& [p, inside] : c.covered)
            EXPECT_EQ(near(atCanvas(p), kBlue), inside)
                << "method " << int(c.method) << " origin " << c.origin << " amount " << c.amount
                << " at " << p.x << "," << p.y;
    }
}

TEST_F(ImageFillTest, ColourAlphaAndEnabledFlag) {
    Camera& cam = camera("Camera", Color{0, 0, 0, 1});
    Canvas& cv = canvas(&cam);
    Image& img = image("img", cv.object(), {0, 0}, {400, 400}, Color{1, 1, 1, 0.5f});
    draw();
    // White at half alpha over a black background blends to 0.5 in each channel.
    EXPECT_TRUE(near(atCanvas({0, 0}), Color{0.5f, 0.5f, 0.5f, 1}));
    img.setEnabled(false);
    draw();
    EXPECT_TRUE(near(atCanvas({0, 0}), Color{0, 0, 0, 1}));
}

}  // namespace
