#pragma once
// A frame's drawing as a list of backend calls, kept so that the next frame can be compared with
// it: a frame whose list equals the one last shown would put the same pixels on the screen, so
// it need not be drawn or presented. It records through the RenderBackend interface and plays
// back into a real backend.
#include <string>
#include <vector>

#include "platform/render/RenderBackend.h"

namespace platform {

class DrawList : public RenderBackend {
  public:
    // Recording forwards prepareFrame() to `target` (the screen size the calls are made in).
    explicit DrawList(RenderBackend* target = nullptr) : target_(target) {}

    void clear();
    void replay(RenderBackend& be) const;
    // Replays command `i` alone.
    void replay(RenderBackend& be, std::size_t i) const;
    bool operator==(const DrawList& other) const;
    bool empty() const { return cmds_.empty(); }

    enum class Kind : uint8_t { Clip, NoClip, Fill, Sprite, Sliced, Triangles, Text };
    struct Cmd {
        Kind kind{};
        TextAlign align{};
        const void* asset = nullptr;  // the sprite or font
        glm::vec2 raster{0.0f};
        glm::vec4 rect{0.0f};  // clip and fill rectangle, or uv
        Quad quad{};
        Color color;
        float px = 0.0f;
        uint32_t first = 0, count = 0;  // vertices, slice parts or text characters
        bool operator==(const Cmd&) const = default;
    };
    // The calls as recorded (benchmarks replay them through other code).
    const std::vector<Cmd>& commands() const { return cmds_; }

    // Who made a draw: the drawable (or camera) that was drawing, and which of its draws in
    // the frame it was. Two frames are compared draw by draw through it, so a draw that appears
    // or vanishes leaves the others paired. Not part of ==: it changes no pixel.
    struct Source {
        const void* who = nullptr;
        uint32_t sub = 0;
    };
    // Draws recorded from here on are `who`'s (nullptr: nobody's), counted from 0.
    void setSource(const void* who) {
        source_ = who;
        sub_ = 0;
    }
    // One per command, as commands().
    const std::vector<Source>& sources() const { return sources_; }
    std::span<const Vertex> vertices(const Cmd& c) const {
        return std::span<const Vertex>(vertices_.data() + c.first, c.count);
    }
    std::span<const SlicePart> parts(const Cmd& c) const {
        return std::span<const SlicePart>(parts_.data() + c.first, c.count);
    }
    std::string_view text(const Cmd& c) const {
        return std::string_view(text_.data() + c.first, c.count);
    }

    void prepareFrame() override;
    void beginFrame() override {}
    void endFrame() override {}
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
    // Texts are laid out with the target's fonts as they are recorded.
    TextLayout fitText(const Font* font, float maxPx, float minPx, std::string_view text,
                       glm::vec2 box) override {
        return target_ ? target_->fitText(font, maxPx, minPx, text, box)
                       : RenderBackend::fitText(font, maxPx, minPx, text, box);
    }
    std::u32string missingGlyphs(const Font* font, std::string_view text) override {
        return target_ ? target_->missingGlyphs(font, text) : std::u32string();
    }
    bool screenshot(const std::string&) override { return false; }

  private:
    // A textured command whose extra data (vertices, slices) runs from `first` in `pool`.
    template <class T>
    void pushPooled(Kind kind, const Sprite* sprite, glm::vec2 rasterPx, std::vector<T>& pool,
                    std::span<const T> items, Color color) {
        Cmd c;
        c.kind = kind;
        c.asset = sprite;
        c.raster = rasterPx;
        c.color = color;
        c.first = uint32_t(pool.size());
        c.count = uint32_t(items.size());
        pool.insert(pool.end(), items.begin(), items.end());
        push(c);
    }
    void push(const Cmd& c);

    RenderBackend* target_;
    std::vector<Cmd> cmds_;
    std::vector<Vertex> vertices_;
    std::vector<SlicePart> parts_;
    std::string text_;
    std::vector<Source> sources_;
    const void* source_ = nullptr;
    uint32_t sub_ = 0;
};

}  // namespace platform
