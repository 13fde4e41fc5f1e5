/*
 * Records drawing calls as commands in call order, then plays them into a real backend or compares
 * them with another recording. Variable-length data goes into shared pools of vertices, slice
 * parts and characters, and a command keeps an offset and count into its pool. Sprites and fonts
 * are kept as bare pointers, so they must outlive any replay.
 */
#include "platform/render/DrawList.h"

#include <algorithm>

namespace platform {

void DrawList::clear() {
    cmds_.clear();
    vertices_.clear();
    parts_.clear();
    text_.clear();
    sources_.clear();
    source_ = nullptr;
    sub_ = 0;
}

// Every recording call ends here, which keeps sources_ the same length as cmds_, index for index.
void DrawList::push(const Cmd& c) {
    cmds_.push_back(c);
    // Clips are not draws: they take no number, so a clip more or less renumbers nothing.
    const bool draw = c.kind != Kind::Clip && c.kind != Kind::NoClip;
    // A fill, a clip and a text from one source get 0, 0 and 1.
    sources_.push_back(Source{source_, draw ? sub_++ : 0});
}

void DrawList::prepareFrame() {
    if (target_) target_->prepareFrame();
}

// The rectangle is copied, so the caller's pointer need only last for this call.
void DrawList::setClip(const glm::vec4* rect) {
    Cmd c;
    c.kind = rect ? Kind::Clip : Kind::NoClip;
    if (rect) c.rect = *rect;
    push(c);
}

void DrawList::fillRect(const glm::vec4& rect, Color color) {
    Cmd c;
    c.kind = Kind::Fill;
    c.rect = rect;
    c.color = color;
    push(c);
}

void DrawList::drawSprite(const Sprite* sprite, glm::vec2 rasterPx, const glm::vec4& uv,
                          const Quad& corners, Color color) {
    Cmd c;
    c.kind = Kind::Sprite;
    c.asset = sprite;
    c.raster = rasterPx;
    c.rect = uv;
    c.quad = corners;
    c.color = color;
    push(c);
}

void DrawList::drawSliced(const Sprite* sprite, glm::vec2 rasterPx,
                          std::span<const SlicePart> parts, Color color) {
    pushPooled(Kind::Sliced, sprite, rasterPx, parts_, parts, color);
}

void DrawList::drawTriangles(const Sprite* sprite, glm::vec2 rasterPx,
                             std::span<const Vertex> vertices, Color color) {
    pushPooled(Kind::Triangles, sprite, rasterPx, vertices_, vertices, color);
}

void DrawList::drawText(const Font* font, float pxSize, std::string_view text, TextAlign align,
                        const Quad& rect, Color color) {
    Cmd c;
    c.kind = Kind::Text;
    c.asset = font;
    c.px = pxSize;
    c.align = align;
    c.quad = rect;
    c.color = color;
    // Taken before the append, so it is where this text will start: after "Score", the text "12"
    // gets first 5 and count 2. An offset stays valid when the pool reallocates.
    c.first = uint32_t(text_.size());
    c.count = uint32_t(text.size());
    text_.append(text);
    push(c);
}

void DrawList::replay(RenderBackend& be) const {
    for (std::size_t i = 0; i < cmds_.size(); ++i) replay(be, i);
}

// Sets up no clip of its own: a draw replayed alone falls under whatever clip the backend last
// received, so earlier clip commands must be replayed too.
void DrawList::replay(RenderBackend& be, std::size_t i) const {
    const Cmd& c = cmds_[i];
    switch (c.kind) {
        case Kind::Clip: be.setClip(&c.rect); break;
        case Kind::NoClip: be.setClip(nullptr); break;
        case Kind::Fill: be.fillRect(c.rect, c.color); break;
        case Kind::Sprite:
            be.drawSprite(static_cast<const Sprite*>(c.asset), c.raster, c.rect, c.quad, c.color);
            break;
        case Kind::Sliced:
            be.drawSliced(static_cast<const Sprite*>(c.asset), c.raster, parts(c), c.color);
            break;
        case Kind::Triangles:
            be.drawTriangles(static_cast<const Sprite*>(c.asset), c.raster, vertices(c), c.color);
            break;
        case Kind::Text:
            be.drawText(static_cast<const Font*>(c.asset), c.px, text(c), c.align, c.quad,
                        c.color);
            break;
    }
}

// Equal commands have equal offsets and counts, so comparing whole pools compares each draw's own
// data. The vertex counts must match first, because std::equal here reads as many elements from
// the other list as this one has.
bool DrawList::operator==(const DrawList& o) const {
    if (cmds_ != o.cmds_ || text_ != o.text_ || parts_ != o.parts_ ||
        vertices_.size() != o.vertices_.size())
        return false;
    return std::equal(vertices_.begin(), vertices_.end(), o.vertices_.begin(),
                      [](const Vertex& a, const Vertex& b) { return a.pos == b.pos && a.uv == b.uv; });
}

}  // namespace platform
