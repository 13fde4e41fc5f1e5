// Fitting a text into its box with a made-up font (every character half its size wide, lines
// 1.2 sizes tall): shrinking first, then wrapping, then reporting the overflow.
#include <gtest/gtest.h>

#include "platform/render/TextLayout.h"

using namespace platform;

namespace {

const TextMeasure kFont{
    [](float px, std::string_view line) { return float(codepoints(line).size()) * px * 0.5f; },
    [](float px) { return px * 1.2f; },
    [](float px) { return px * 1.2f; },
};

TEST(TextLayoutTest, ShrinksThenWrapsThenOverflows) {
    struct Case {
        const char* text;
        glm::vec2 box;
        float px;
        const char* laidOut;
        bool fits;
    };
    const Case cases[] = {
        {"Hello", {200, 50}, 40, "Hello", true},             // 100 wide at 40: as it is
        {"Hello there", {200, 50}, 36, "Hello there", true},  // 11 chars: shrinks to 36
        {"Hello there", {200, 120}, 36, "Hello there", true},   // shrinking comes first
        {"Hello there", {100, 120}, 40, "Hello\nthere", true},  // one line needs 18: wraps
        {"Hello there friend", {120, 200}, 40, "Hello\nthere\nfriend", true},
        {"Antidisestablishment", {200, 200}, 24, "Antidisestablishment", false},  // no space
        {"Hello there", {100, 30}, 24, "Hello\nthere", false},
    };
    for (const auto& c : cases) {
        const TextLayout l = layoutText(c.text, c.box, 40, 24, kFont);
        EXPECT_EQ(l.px, c.px) << c.text;
        EXPECT_EQ(l.text, c.laidOut) << c.text;
        EXPECT_EQ(l.fits, c.fits) << c.text;
    }
}

TEST(TextLayoutTest, KeepsSpacesAndOwnLineBreaks) {
    EXPECT_EQ(layoutText("Loading...  ", {400, 60}, 40, 24, kFont).text, "Loading...  ");
    const TextLayout two = layoutText("a\nb", {100, 100}, 40, 24, kFont);
    EXPECT_EQ(two.text, "a\nb");
    EXPECT_TRUE(two.fits);
}

TEST(TextLayoutTest, DecodesUtf8AndMarksBrokenBytes) {
    EXPECT_EQ(codepoints("Ёж ç €"), (std::u32string{U'Ё', U'ж', U' ', U'ç', U' ', U'€'}));
    EXPECT_EQ(codepoints("a\xC3"), (std::u32string{U'a', kBadUtf8}));
    EXPECT_EQ(codepoints("\xE2\x28\xA1"), (std::u32string{kBadUtf8, U'(', kBadUtf8}));
}

}  // namespace
