#pragma once
// The SDL2 drawing backend: a resizable window (F11 toggles fullscreen) or, headless, an
// offscreen software target with no window at all, so screenshots work without a display.
// SDL types stay inside the implementation: this header is safe to include anywhere.
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/render/RenderBackend.h"

namespace platform {

struct SdlRenderOptions {
    int width = 1500;
    int height = 1000;
    bool headless = false;
    std::string title = "Hospital";
    // Smooth (bilinear) scaling of textures drawn at a size other than their raster size.
    bool smoothScaling = false;
    // Where big vector rasters are kept between runs ("" = nowhere; see RasterCache).
    std::string rasterCacheDir;

    static SdlRenderOptions offscreen(int w, int h) {
        SdlRenderOptions o;
        o.width = w;
        o.height = h;
        o.headless = true;
        return o;
    }
};

class SdlRenderBackend : public RenderBackend {
  public:
    // nullptr (with one error line naming SDL's reason) when the window or target cannot be made.
    static std::unique_ptr<SdlRenderBackend> create(const SdlRenderOptions& options);
    ~SdlRenderBackend() override;

    void prepareFrame() override;
    void prefetch(const DrawList& frame) override;
    void beginFrame() override;
    void endFrame() override;
    void setClip(const glm::vec4* rect) override;
    void fillRect(const glm::vec4& rect, Color c) override;
    void drawSprite(const Sprite* sprite, glm::vec2 rasterPx, const glm::vec4& uv,
                    const Quad& corners, Color c) override;
    void drawSliced(const Sprite* sprite, glm::vec2 rasterPx, std::span<const SlicePart> parts,
                    Color c) override;
    void drawTriangles(const Sprite* sprite, glm::vec2 rasterPx, std::span<const Vertex> vertices,
                       Color c) override;
    void drawText(const Font* font, float pxSize, std::string_view text, TextAlign align,
                  const Quad& rect, Color c) override;
    TextLayout fitText(const Font* font, float maxPx, float minPx, std::string_view text,
                       glm::vec2 box) override;
    std::u32string missingGlyphs(const Font* font, std::string_view text) override;
    // Headless: written at once. With a window: written at the end of the next frame, before it
    // is shown (the shown buffer cannot be read back); the return value then says it is queued.
    bool screenshot(const std::string& path) override;
    void setStillFrame(bool still) override;
    bool wantsRedraw() const override;
    bool beginPartialFrame() override;
    void beginArea(const glm::ivec4& area) override;
    bool clipSensitive(const Sprite* sprite, glm::vec2 rasterPx, const glm::vec4& uv,
                       const Quad& corners) override;
    bool slicedClipSensitive(const Sprite* sprite, glm::vec2 rasterPx,
                             std::span<const SlicePart> parts) override;
    glm::ivec4 opaqueArea(const Sprite* sprite, glm::vec2 rasterPx, const glm::vec4& uv,
                          const Quad& corners, Color c) override;
    glm::ivec4 slicedOpaqueArea(const Sprite* sprite, glm::vec2 rasterPx,
                                std::span<const SlicePart> parts, Color c) override;
    std::optional<glm::vec4> textBounds(const Font* font, float pxSize, std::string_view text,
                                        TextAlign align, const Quad& rect) override;
    std::span<const glm::vec4> standInAreas() const override;

    bool headless() const;
    // The colour of one output pixel of the last frame (headless only; nullopt otherwise or
    // outside the output).
    std::optional<Color> pixel(int x, int y) const;
    // Every output pixel of the last frame, row by row, ARGB (headless only; empty otherwise).
    std::vector<uint32_t> pixels() const;
    void toggleFullscreen();
    // The refresh rate of the window's display in Hz; 0 when unknown (or headless).
    int refreshRate() const;
    // A new output size: the window's, or headless a new offscreen target (false when SDL
    // cannot make one; the old target stays).
    bool resize(int width, int height);
    // Textures currently cached, and how many were rasterised since start.
    std::size_t cachedTextures() const;
    std::size_t rasterisations() const;

    // The pixel size a vector sprite drawn at `px` is rasterised at while its size is changing
    // (steady sizes are rasterised exactly).
    static glm::ivec2 rasterBucket(glm::vec2 px);

    struct Impl;

  private:
    explicit SdlRenderBackend(std::unique_ptr<Impl> impl);
    std::unique_ptr<Impl> impl_;
};

}  // namespace platform
