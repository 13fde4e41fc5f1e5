#pragma once
// Fitting a text into its box: the largest size from the text's own down to its minimum at
// which it stands on one line; failing that, the largest at which it wraps at spaces into as
// many lines as the box is tall enough for. Sizes and boxes are pixels; the measures come from
// the font backend, so this part needs no font.
#include <functional>
#include <string>
#include <string_view>

#include <glm/glm.hpp>

namespace platform {

struct TextLayout {
    float px = 0.0f;   // glyph size to draw at
    std::string text;  // the text with its line breaks
    bool fits = true;  // false: even the minimum size overflows the box (drawn at it anyway)
};

struct TextMeasure {
    std::function<float(float px, std::string_view line)> width;  // one line's advance
    std::function<float(float px)> height;    // one line's height (ascent + descent)
    std::function<float(float px)> lineSkip;  // baseline to baseline
};

TextLayout layoutText(std::string_view text, glm::vec2 box, float maxPx, float minPx,
                      const TextMeasure& measure);

// `text` broken at spaces (and at its own line breaks) into lines no wider than `width`
// where the words allow.
std::string wrapText(std::string_view text, float width,
                     const std::function<float(std::string_view)>& lineWidth);

// The code points of UTF-8 `text`; each broken sequence gives one kBadUtf8.
inline constexpr char32_t kBadUtf8 = 0xFFFD;
std::u32string codepoints(std::string_view text);

}  // namespace platform
