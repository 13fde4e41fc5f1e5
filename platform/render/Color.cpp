/*
 * Reads a colour from scene JSON, given as a hex string or an array of numbers, and writes one
 * back as an array.
 */
#include "platform/render/Color.h"

#include <algorithm>
#include <cstdio>

namespace platform {

void FieldCodec<Color>::read(const Json& v, Color& out, ReadContext&) {
    if (v.is_string()) {
        const std::string s = v.get<std::string>();
        auto hex = [&](std::size_t at) -> int {
            unsigned x = 0;
            if (std::sscanf(s.c_str() + at, "%2x", &x) != 1) return -1;
            return int(x);
        };
        // Length and digits are checked before hex() runs, so each pair it reads is valid and its
        // -1 is not stored.
        if ((s.size() == 7 || s.size() == 9) && s[0] == '#' &&
            s.find_first_not_of("0123456789abcdefABCDEF", 1) == std::string::npos) {
            // "#FF8000" gives r = 255/255 = 1, g = 128/255, about 0.502, b = 0, and alpha 1.
            out.r = float(hex(1)) / 255.0f;
            out.g = float(hex(3)) / 255.0f;
            out.b = float(hex(5)) / 255.0f;
            out.a = s.size() == 9 ? float(hex(7)) / 255.0f : 1.0f;
            return;
        }
    } else if (v.is_array() && (v.size() == 3 || v.size() == 4) &&
               std::all_of(v.begin(), v.end(), [](const Json& e) { return e.is_number(); })) {
        out.r = readFinite<float>(v[0]);
        out.g = readFinite<float>(v[1]);
        out.b = readFinite<float>(v[2]);
        out.a = v.size() == 4 ? readFinite<float>(v[3]) : 1.0f;
        return;
    }
    // A string with a wrong length or a bad digit ends here too.
    throw DataError("expected a colour \"#RRGGBB\", \"#RRGGBBAA\" or [r, g, b, a], got " +
                    describeJson(v));
}

Json FieldCodec<Color>::write(const Color& c) {
    // Numbers keep fractions that two hex digits would round.
    return Json::array({c.r, c.g, c.b, c.a});
}

}  // namespace platform
