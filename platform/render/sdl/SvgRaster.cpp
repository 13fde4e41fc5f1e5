/*
 * Rewrites the root tag of an SVG text to ask for an exact pixel size, then has SDL_image draw it.
 * A small scanner finds the root and splits its start tag into attributes; svgSizedTo rebuilds
 * that one tag and copies the text around it unchanged. rasteriseSvg runs the same scanner first
 * as a gate, and reports failures through SDL's error.
 */
#include "platform/render/sdl/SvgRaster.h"

#include <SDL.h>
#include <SDL_image.h>

#include <cctype>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <optional>
#include <vector>

namespace platform {

namespace {

struct Attribute {
    // Views into the scanned text, so they are valid only while that text lives.
    std::string_view name, value, text;  // text: the whole attribute as written
};

bool space(char c) {
    return std::isspace(static_cast<unsigned char>(c)) != 0;
}

// Where the root element's name ends ("<svg" followed by a space, '/' or '>'), or npos.
std::size_t rootStart(std::string_view svg) {
    for (std::size_t at = svg.find("<svg"); at != std::string_view::npos;
         at = svg.find("<svg", at + 1)) {
        const std::size_t end = at + 4;
        if (end < svg.size() && (space(svg[end]) || svg[end] == '/' || svg[end] == '>')) return end;
    }
    return std::string_view::npos;
}

// The attributes of a start tag from `at` (just after its name) to its closing '/' or '>';
// `at` is left there. nullopt when the tag does not close.
std::optional<std::vector<Attribute>> attributes(std::string_view s, std::size_t& at) {
    std::vector<Attribute> out;
    for (;;) {
        while (at < s.size() && space(s[at])) ++at;
        if (at >= s.size()) return std::nullopt;
        if (s[at] == '>' || s[at] == '/') return out;
        // The character here is no space, '>' or '/'. If it is '=', the name comes out empty but
        // the value branch below still moves on, so each pass advances and the loop ends.
        const std::size_t begin = at;
        while (at < s.size() && !space(s[at]) && s[at] != '=' && s[at] != '>' && s[at] != '/') ++at;
        Attribute a;
        a.name = s.substr(begin, at - begin);
        // Looks past spaces without moving `at`: they belong to the attribute only when '='
        // follows.
        std::size_t look = at;
        while (look < s.size() && space(s[look])) ++look;
        if (look < s.size() && s[look] == '=') {
            at = look + 1;
            while (at < s.size() && space(s[at])) ++at;
            if (at >= s.size()) return std::nullopt;
            const char quote = s[at];
            if (quote != '"' && quote != '\'') return std::nullopt;
            // Looking for the same quote lets a value hold '>', '/' or the other quote.
            const std::size_t close = s.find(quote, at + 1);
            if (close == std::string_view::npos) return std::nullopt;
            a.value = s.substr(at + 1, close - at - 1);
            at = close + 1;
        }
        a.text = s.substr(begin, at - begin);
        out.push_back(a);
    }
}

std::optional<double> number(std::string_view v) {
    // strtod needs a terminated string, which a view need not be. It stops at the first character
    // it cannot use, so "64px" gives 64; !(d > 0) also refuses NaN.
    const std::string text(v);
    char* end = nullptr;
    const double d = std::strtod(text.c_str(), &end);
    if (end == text.c_str() || !(d > 0)) return std::nullopt;
    return d;
}

}  // namespace

std::string svgSizedTo(std::string_view svg, int w, int h) {
    std::size_t at = rootStart(svg);
    if (at == std::string_view::npos) return std::string(svg);
    const std::size_t nameEnd = at;
    const auto attrs = attributes(svg, at);
    if (!attrs) return std::string(svg);
    std::string kept;
    bool viewBox = false;
    std::optional<double> ownW, ownH;
    for (const Attribute& a : *attrs) {
        if (a.name == "width") {
            ownW = number(a.value);
        } else if (a.name == "height") {
            ownH = number(a.value);
        } else if (a.name != "preserveAspectRatio") {
            viewBox = viewBox || a.name == "viewBox";
            kept += ' ';
            kept += a.text;
        }
    }
    if (!viewBox) {
        if (!ownW || !ownH) return std::string(svg);
        // With width="64" and height="32" this adds viewBox="0 0 64.000000 32.000000", so the art
        // keeps its own coordinates while the root's size changes.
        kept += " viewBox=\"0 0 " + std::to_string(*ownW) + ' ' + std::to_string(*ownH) + '"';
    }
    kept += " width=\"" + std::to_string(w) + "\" height=\"" + std::to_string(h) +
            "\" preserveAspectRatio=\"none\"";
    std::string out(svg.substr(0, nameEnd));
    out += kept;
    // `at` stands on the closing '/' or '>', so a self-closing root stays one.
    out += svg.substr(at);
    return out;
}

SDL_Surface* rasteriseSvg(const std::string& file, int w, int h) {
    std::ifstream in(file, std::ios::binary);
    if (!in) {
        SDL_SetError("cannot read %s", file.c_str());
        return nullptr;
    }
    const std::string text{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    // Text with no closed <svg> root is refused here: SDL_image's parser leaks a little on it,
    // and a bad file must cost nothing but its one error line.
    std::size_t at = rootStart(text);
    if (at == std::string_view::npos || !attributes(text, at)) {
        SDL_SetError("%s is no SVG picture (no <svg> root)", file.c_str());
        return nullptr;
    }
    const std::string sized = svgSizedTo(text, w, h);
    // The stream reads `sized` in place, so the string must outlive it.
    SDL_RWops* rw = SDL_RWFromConstMem(sized.data(), int(sized.size()));
    if (!rw) return nullptr;
    SDL_Surface* s = IMG_LoadSizedSVG_RW(rw, w, h);
    SDL_RWclose(rw);
    return s;
}

}  // namespace platform
