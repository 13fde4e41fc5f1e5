#pragma once
// Vector art rasterised at exactly the size it is drawn. The rasteriser's sized load keeps the
// art's own aspect ratio: a 64 x 64 veil asked for at 1500 x 1000 came back 1000 x 1000 and was
// stretched through the slow scaled path on every frame. The art's root is given the asked size
// and told to keep no aspect instead, so the view box fills the raster.
#include <string>
#include <string_view>

struct SDL_Surface;

namespace platform {

// `svg` with its root sized w x h pixels and its view box stretched to fill it (a root without
// a view box gets one from its own width and height). Unchanged when it has no root element or
// neither a view box nor a numeric size to make one from.
std::string svgSizedTo(std::string_view svg, int w, int h);

// The raster of the SVG file `file` at exactly w x h (both > 0), RGBA bytes as the rasteriser
// writes them; the caller frees it. nullptr, with SDL's error set, when the file cannot be read
// or parsed.
SDL_Surface* rasteriseSvg(const std::string& file, int w, int h);

}  // namespace platform
