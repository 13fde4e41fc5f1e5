#pragma once
// What the renderer asks of a drawing backend. Coordinates are window pixels, y down. The
// backend owns textures: it rasterises vector sprites at the pixel size asked for (it may
// round a size that changes every frame up, to limit re-rasterising) and caches them.
#include <glm/glm.hpp>

#include <optional>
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

// One part of a nine-sliced sprite: the part `uv` of the sprite drawn onto `quad`.
struct SlicePart {
    glm::vec4 uv;
    Quad quad;
    bool operator==(const SlicePart&) const = default;
};

class DrawList;

class RenderBackend {
  public:
    virtual ~RenderBackend() = default;

    // Updates screen() from the output size (drawing is laid out in it) without drawing.
    virtual void prepareFrame() {}
    // The whole frame about to be drawn, before any of it is: a backend may make what it needs
    // ahead (rasters, on other cores). Drawing afterwards gives the same pixels as without.
    virtual void prefetch(const DrawList& /*frame*/) {}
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
    // The parts of one nine-sliced sprite, each as drawSprite() would draw it. A backend may
    // draw them as one picture made at the drawn size (one copy instead of nine scaled ones).
    virtual void drawSliced(const Sprite* sprite, glm::vec2 rasterPx,
                            std::span<const SlicePart> parts, Color c) {
        for (const SlicePart& p : parts) drawSprite(sprite, rasterPx, p.uv, p.quad, c);
    }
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

    // Partial frames: the output keeps the last presented frame, so a frame may redraw only the
    // parts that changed. beginPartialFrame() starts one (false when the output did not keep the
    // last frame whole: the caller draws everything with beginFrame()); then beginArea() for
    // each part, which clears it to the bar colour and limits all drawing to it (clips are
    // intersected with it) until the next beginArea() or endFrame().
    virtual bool beginPartialFrame() { return false; }
    virtual void beginArea(const glm::ivec4& /*x0y0x1y1*/) {}
    // Whether drawing this sprite through a clip could change pixels inside the clip, so that a
    // part drawn on its own would not match the whole (a resampled copy sampling from the clip's
    // edge). A backend that cannot tell says true.
    virtual bool clipSensitive(const Sprite* /*sprite*/, glm::vec2 /*rasterPx*/,
                               const glm::vec4& /*uv*/, const Quad& /*corners*/) {
        return true;
    }
    // As clipSensitive(), for drawSliced().
    virtual bool slicedClipSensitive(const Sprite* sprite, glm::vec2 rasterPx,
                                     std::span<const SlicePart> parts) {
        for (const SlicePart& p : parts)
            if (clipSensitive(sprite, rasterPx, p.uv, p.quad)) return true;
        return false;
    }
    // The whole pixels (x0, y0, x1, y1, the ends excluded) that drawSprite() would set to the
    // same values whatever lay below them: an opaque raster copied unblended at full alpha (a
    // null sprite on an upright quad: an opaque fill). Empty when none, or when the backend
    // cannot tell; drawing later may not change the answer.
    virtual glm::ivec4 opaqueArea(const Sprite* /*sprite*/, glm::vec2 /*rasterPx*/,
                                  const glm::vec4& /*uv*/, const Quad& /*corners*/, Color /*c*/) {
        return glm::ivec4(0);
    }
    // As opaqueArea(), for drawSliced().
    virtual glm::ivec4 slicedOpaqueArea(const Sprite* /*sprite*/, glm::vec2 /*rasterPx*/,
                                        std::span<const SlicePart> /*parts*/, Color /*c*/) {
        return glm::ivec4(0);
    }
    // The pixel bounds (x, y, w, h) drawText() would cover; w == 0 when it draws nothing;
    // nullopt when the backend cannot tell.
    virtual std::optional<glm::vec4> textBounds(const Font* /*font*/, float /*pxSize*/,
                                                std::string_view /*text*/, TextAlign /*align*/,
                                                const Quad& /*rect*/) {
        return std::nullopt;
    }
    // Bounds (x, y, w, h) of what the last frame drew from stand-in rasters (see wantsRedraw).
    virtual std::span<const glm::vec4> standInAreas() const { return {}; }

    // Writes a PNG of the game view (the letterboxed part of the output); false on failure.
    virtual bool screenshot(const std::string& path) = 0;
};

}  // namespace platform
