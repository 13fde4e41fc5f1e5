#pragma once
// A colour for drawing, and how scene data writes one.
#include "platform/core/Fields.h"

namespace platform {

// A colour, components 0..1. Scene data gives "#RRGGBB", "#RRGGBBAA" or [r, g, b(, a)].
struct Color {
    float r = 1, g = 1, b = 1, a = 1;
    friend bool operator==(const Color&, const Color&) = default;
};

template <>
struct FieldCodec<Color> {
    static std::string typeName() { return "colour"; }
    static void read(const Json& v, Color& out, ReadContext&);
    static Json write(const Color& c);
    static void copy(const Color& s, Color& d, const CopyContext&) { d = s; }
};

}  // namespace platform
