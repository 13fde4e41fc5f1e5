#pragma once
// What the renderer asks of a drawing backend. Coordinates are window pixels, y down. The
// backend owns textures: it rasterises vector sprites at the pixel size asked for (it may
// round a size that changes every frame up, to limit re-rasterising) and caches them.
#include <glm/glm.hpp>

#include <span>
#include <string>
#include <string_view>

#include "platform/core/Assets.h"
#include "platform/core/Fields.h"
#include "platform/render/Color.h"
#include "platform/render/Geometry.h"
#include "platform/render/TextLayout.h"

namespace platform {

enum class TextAlign {
    UpperLeft,
    UpperCenter,
    UpperRight,
    MiddleLeft,
    MiddleCenter,
    MiddleRight,
    LowerLeft,
    LowerCenter,
    LowerRight
};

struct Vertex {
    glm::vec2 pos;
    glm::vec2 uv;
};

class RenderBackend {
  public:
    virtual ~RenderBackend() = default;

    // Updates screen() from the output size (drawing is laid out in it) without drawing.
    virtual void prepareFrame() {}
    // Starts a frame: prepares it and clears the output to the bar colour.
    virtual void beginFrame() = 0;
    // Shows the frame (a window presents; an offscreen target keeps it for screenshots).
    virtual void endFrame() = 0;

    // Limits drawing to a pixel rectangle (x, y, w, h); nullptr lifts the limit.
    virtual void setClip(const glm::vec4* rect) = 0;
    virtual void fillRect(const glm::vec4& rect, Color c) = 0;
    // Draws the part `uv` (u0, v0, u1, v1; v down) of `sprite` onto `corners`, tinted by `c`.
    // `rasterPx` is the pixel size of the whole sprite as drawn (vector sprites are rasterised
    // near it). A null sprite fills the quad with `c`.
    virtual void drawSprite(const Sprite* sprite, glm::vec2 rasterPx, const glm::vec4& uv,
                            const Quad& corners, Color c) = 0;
    // Triangles (three vertices each) textured by `sprite` (or filled when null).
    virtual void drawTriangles(const Sprite* sprite, glm::vec2 rasterPx,
                               std::span<const Vertex> vertices, Color c) = 0;
    // Text inside `rect`, `pxSize` pixels high glyphs, its lines broken where `text` has line
    // breaks (fitText lays a text out for its box).
    virtual void drawText(const Font* font, float pxSize, std::string_view text, TextAlign align,
                          const Quad& rect, Color c) = 0;

    // Fits `text` into a box of `box` pixels, from `maxPx` down to `minPx` (see TextLayout.h).
    // A backend without fonts keeps the text and its size.
    virtual TextLayout fitText(const Font* /*font*/, float maxPx, float /*minPx*/,
                               std::string_view text, glm::vec2 /*box*/) {
        return {maxPx, std::string(text), true};
    }
    // The characters of `text` (UTF-8) that `font` has no glyph for, in order of appearance;
    // empty when every one is drawn.
    virtual std::u32string missingGlyphs(const Font* /*font*/, std::string_view /*text*/) {
        return {};
    }

    // The frames that follow are still pictures (a screenshot of a state nobody watched move):
    // every sprite is drawn from a raster of the exact size asked for.
    virtual void setStillFrame(bool /*still*/) {}
    // The last frame is not yet the best picture of what it drew (a sprite was drawn from a
    // stand-in raster while its size moved): drawing the same again would improve it.
    virtual bool wantsRedraw() const { return false; }

    // Writes a PNG of the game view (the letterboxed part of the output); false on failure.
    virtual bool screenshot(const std::string& path) = 0;
};

}  // namespace platform
