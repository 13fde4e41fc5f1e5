/*
 * Picks a whole-pixel glyph size for a text in a box and breaks the text into lines to suit.
 * layoutText tries the text unwrapped from large to small, then wraps it at each size, and falls
 * back to the minimum size marked as not fitting. Both passes accept a candidate only through
 * fitsBox, which relies on the caller's measuring functions. codepoints stands apart and decodes
 * UTF-8.
 */
#include "platform/render/TextLayout.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace platform {

namespace {

// The views point into `text`, which must outlive them. There is at least one line: "" gives one
// empty line and "a\n" gives "a" and "", so size() - 1 cannot wrap below zero.
std::vector<std::string_view> lines(std::string_view text) {
    std::vector<std::string_view> out;
    for (std::size_t start = 0;;) {
        const std::size_t nl = text.find('\n', start);
        out.push_back(text.substr(start, nl == std::string_view::npos ? nl : nl - start));
        if (nl == std::string_view::npos) return out;
        start = nl + 1;
    }
}

bool fitsBox(std::string_view text, glm::vec2 box, float px, const TextMeasure& m) {
    const std::vector<std::string_view> ls = lines(text);
    // With a height of 20 and a skip of 24, three lines need 68. Half a pixel of overflow is let
    // through on both axes.
    const float h = m.height(px) + float(ls.size() - 1) * m.lineSkip(px);
    if (h > box.y + 0.5f) return false;
    return std::all_of(ls.begin(), ls.end(),
                       [&](std::string_view l) { return m.width(px, l) <= box.x + 0.5f; });
}

}  // namespace

std::string wrapText(std::string_view text, float width,
                     const std::function<float(std::string_view)>& lineWidth) {
    std::string out;
    for (std::string_view para : lines(text)) {
        if (!out.empty()) out.push_back('\n');
        std::string line;
        std::size_t i = 0;
        while (i <= para.size()) {
            std::size_t sp = para.find(' ', i);
            if (sp == std::string_view::npos) sp = para.size();
            const std::string_view word = para.substr(i, sp - i);
            std::string tried = line.empty() ? std::string(word) : line + ' ' + std::string(word);
            // Only a line that already holds something is broken, so a word wider than `width`
            // gets a line of its own and sticks out.
            if (!line.empty() && lineWidth(tried) > width) {
                out += line;
                out.push_back('\n');
                line = std::string(word);
            } else {
                line = std::move(tried);
            }
            i = sp + 1;
        }
        out += line;
    }
    return out;
}

TextLayout layoutText(std::string_view text, glm::vec2 box, float maxPx, float minPx,
                      const TextMeasure& measure) {
    // Whole pixel sizes: the font backend rasterises at those anyway.
    const int hi = std::max(1, int(std::lround(maxPx)));
    // The 0.01 absorbs float error: a minimum of 24.004 gives 24, not 25. The clamp keeps lo at or
    // below hi, so both loops run at least once.
    const int lo = std::clamp(int(std::ceil(minPx - 0.01f)), 1, hi);
    // One line: widths grow about linearly with the size, so start just above the estimate.
    int start = hi;
    // With hi 40, a width of 300 and a box 200 wide, the search starts at 27 (26.67 cut to 26,
    // plus one).
    if (const float w = measure.width(float(hi), text); w > box.x && text.find('\n') == text.npos)
        start = std::clamp(int(float(hi) * box.x / w) + 1, lo, hi);
    for (int px = start; px >= lo; --px)
        if (fitsBox(text, box, float(px), measure)) return {float(px), std::string(text), true};
    // A smaller size may take more words to a line, so the breaks are worked out anew at each
    // size.
    for (int px = hi; px >= lo; --px) {
        std::string wrapped = wrapText(text, box.x, [&](std::string_view l) {
            return measure.width(float(px), l);
        });
        if (fitsBox(wrapped, box, float(px), measure)) return {float(px), std::move(wrapped), true};
    }
    return {float(lo), wrapText(text, box.x, [&](std::string_view l) {
                return measure.width(float(lo), l);
            }),
            false};
}

std::u32string codepoints(std::string_view text) {
    std::u32string out;
    for (std::size_t i = 0; i < text.size();) {
        const auto b = static_cast<unsigned char>(text[i]);
        const std::size_t n = b < 0x80           ? 1
                              : (b & 0xE0) == 0xC0 ? 2
                              : (b & 0xF0) == 0xE0 ? 3
                              : (b & 0xF8) == 0xF0 ? 4
                                                   : 0;
        if (n == 0 || i + n > text.size()) {
            out.push_back(kBadUtf8);
            ++i;
            continue;
        }
        // Keeps the lead byte's payload: for n = 3 the mask is 0x0F, so E2 82 AC becomes 0x20AC.
        char32_t cp = n == 1 ? b : char32_t(b & (0x7F >> n));
        bool ok = true;
        for (std::size_t k = 1; k < n; ++k) {
            const auto c = static_cast<unsigned char>(text[i + k]);
            ok = ok && (c & 0xC0) == 0x80;
            cp = (cp << 6) | (c & 0x3F);
        }
        out.push_back(ok ? cp : kBadUtf8);
        i += ok ? n : 1;
    }
    return out;
}

}  // namespace platform
