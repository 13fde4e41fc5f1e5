/*
 * Records what a frame would draw into a DrawList and sends it to the backend only if it differs
 * from the list last shown, a redraw is forced, or the backend wants a better picture. render() is
 * the per-frame entry: it runs the overlay hooks, then drawScene() gathers world items, canvases
 * and button tints, records them camera by camera through Frame, adds the overlay and replays the
 * whole list or just its changed areas. The recorded lists and their measured boxes are swapped
 * after each presented frame, so the comparison is with what is on the output. advance() steps the
 * particle systems apart from drawing, and screenshot() catches up on a frame that was not drawn.
 * The last part computes draw order keys, which rank objects by what is drawn on top without
 * drawing anything.
 */
#include "platform/render/Renderer.h"

#include <algorithm>
#include <cmath>
#include <iterator>
#include <limits>
#include <optional>
#include <span>
#include <unordered_map>
#include <vector>

#include "platform/core/Guard.h"
#include "platform/core/Runtime.h"
#include "platform/render/Button.h"
#include "platform/render/Canvas.h"
#include "platform/render/Image.h"
#include "platform/render/LineRenderer.h"
#include "platform/render/Overlay.h"
#include "platform/render/ParticleSystem.h"
#include "platform/render/Screen.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/render/Text.h"
#include "platform/render/Drawable.h"
#include "platform/render/DrawList.h"
#include "platform/render/UiTree.h"

namespace platform {

namespace {

// Alpha is multiplied too, so a button's tint can fade its graphic as well as colour it.
Color mul(Color a, Color b) {
    return Color{a.r * b.r, a.g * b.g, a.b * b.b, a.a * b.a};
}
// Does not clamp: a `t` outside 0..1 extrapolates, so particles() clamps it first.
Color lerp(Color a, Color b, float t) {
    return Color{a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t,
                 a.a + (b.a - a.a) * t};
}

// One world renderer in the shared sort.
struct WorldItem {
    Component* comp;
    int order;
    // The object's serial, copied here so that the sort reaches for the component only on a full
    // tie.
    uint64_t serial;
};

// The trait bits choose the static_cast, so a class may set one of these bits only if it really is
// that type. Anything else sorts at order 0.
int sortingOrderOf(const Component* c) {
    const uint32_t t = c->traits();
    if (t & draw_traits::kSprite) return static_cast<const SpriteRenderer*>(c)->sortingOrder;
    if (t & draw_traits::kLine) return static_cast<const LineRenderer*>(c)->sortingOrder;
    if (t & draw_traits::kParticles) return static_cast<const ParticleSystem*>(c)->sortingOrder;
    if (t & draw_traits::kCanvas) return static_cast<const Canvas*>(c)->sortingOrder;
    return 0;
}

// Creation order of objects, then the order of components on one object: the order a walk of
// the hierarchy met them in, for everything that is not moved about after creation.
bool createdBefore(const Component* a, const Component* b) {
    const uint64_t sa = a->object().serial(), sb = b->object().serial();
    if (sa != sb) return sa < sb;
    for (const auto& c : a->object().components()) {
        // A component is not before itself: std::sort needs a strict ordering, and answering true
        // for equal arguments would break it.
        if (c.get() == a) return c.get() != b;
        if (c.get() == b) return false;
    }
    return false;
}

// Rectangles are x, y, w, h. Shared edges count as covered, so two equal viewports cover each
// other.
bool covers(const glm::vec4& outer, const glm::vec4& inner) {
    return outer.x <= inner.x && outer.y <= inner.y && outer.x + outer.z >= inner.x + inner.z &&
           outer.y + outer.w >= inner.y + inner.w;
}

// `cams` and `views` run in parallel, in draw order. Testing later cameras that are themselves
// hidden does no harm: whatever covers them covers this one too, and the last camera is not hidden
// by any.
bool hiddenByLater(const std::vector<Camera*>& cams, const std::vector<View>& views,
                   std::size_t i) {
    for (std::size_t k = i + 1; k < cams.size(); ++k)
        if (cams[k]->clear == CameraClear::SolidColor &&
            covers(views[k].viewportPx, views[i].viewportPx))
            return true;
    return false;
}

// Pixels per local unit along each axis. Lengths ignore rotation and mirroring, which is what a
// raster size needs.
glm::vec2 axisLengths(const Affine2& m) {
    return glm::vec2(glm::length(m.x), glm::length(m.y));
}

}  // namespace

// The state of one drawScene() call and the routines that turn components into backend calls. It
// owns none of the objects it points to and must not outlive the call.
struct Renderer::Frame {
    // Where the draws go; drawScene() points it at the recording list, not at the real backend.
    RenderBackend* be = nullptr;
    DrawList* list = nullptr;  // be, when recording
    Runtime* rt = nullptr;
    std::vector<WorldItem> world;
    // Tints of the active buttons by their graphic, filled before anything is drawn and multiplied
    // in by image().
    std::unordered_map<const Image*, Color> tints;
    // The outer limit that clip() intersects with: the current camera's viewport, or the screen's
    // view for canvases without a camera.
    glm::vec4 baseClip{0.0f};
    // The rectangle last sent to `be`, kept so that clip() can drop repeats.
    std::optional<glm::vec4> currentClip;
    bool clipSet = false;
    int draws = 0;

    // The draws that follow are `who`'s: frames are compared by who drew what.
    void from(const void* who) {
        if (list) list->setSource(who);
    }

    // Limits drawing to `baseClip`, cut down by `extra` if given. A base of (0, 0, 800, 600) with
    // an extra of (700, 500, 200, 200) gives (700, 500, 100, 100); rectangles that do not meet
    // give zero width or height, never a negative one.
    void clip(const std::optional<glm::vec4>& extra) {
        glm::vec4 r = baseClip;
        if (extra) {
            const float x0 = std::max(r.x, extra->x), y0 = std::max(r.y, extra->y);
            const float x1 = std::min(r.x + r.z, extra->x + extra->z);
            const float y1 = std::min(r.y + r.w, extra->y + extra->w);
            r = glm::vec4(x0, y0, std::max(0.0f, x1 - x0), std::max(0.0f, y1 - y0));
        }
        // Neighbouring elements mostly share a clip, and a repeat would only lengthen the recorded
        // list.
        if (clipSet && currentClip && *currentClip == r) return;
        be->setClip(&r);
        currentClip = r;
        clipSet = true;
    }

    // Fully transparent draws are dropped here, so they are neither recorded nor counted.
    void sprite(const Sprite* s, glm::vec2 raster, const glm::vec4& uv, const Quad& q, Color c) {
        if (c.a <= 0.0f) return;
        be->drawSprite(s, raster, uv, q, c);
        ++draws;
    }

    // Nine-slice: `m` maps local units; `natural` and `border` (l, b, r, t) in local units.
    void sliced(const Sprite* s, const Affine2& m, glm::vec2 size, glm::vec2 natural,
                glm::vec4 border, Color c) {
        const glm::vec2 k = axisLengths(m);
        // The raster follows the sprite's natural size, not the drawn size, so the corners keep
        // their scale however far the middle is stretched.
        const glm::vec2 raster = natural * k;
        border = glm::max(border, glm::vec4(0.0f));
        // Borders that together exceed the size shrink in proportion. With 30 + 30 on a width of
        // 40, sx is 2/3, each side becomes 20 and the middle column has no width left. The second
        // factor does the same for the height.
        const float sx = border.x + border.z > size.x && border.x + border.z > 0
                             ? size.x / (border.x + border.z)
                             : 1.0f;
        const float sy = border.y + border.w > size.y && border.y + border.w > 0
                             ? size.y / (border.y + border.w)
                             : 1.0f;
        const float L = border.x * sx, R = border.z * sx, B = border.y * sy, T = border.w * sy;
        const float w = size.x * 0.5f, h = size.y * 0.5f;
        // Columns run left to right and rows top to bottom. Local y points up and v points down,
        // so `ys` falls while `vs` rises, and index j means the same row in both.
        const float xs[4] = {-w, -w + L, w - R, w};
        const float ys[4] = {h, h - T, -h + B, -h};
        // A sprite without a size would divide by zero below.
        const float nw = natural.x > 0 ? natural.x : 1, nh = natural.y > 0 ? natural.y : 1;
        // Uses the borders before shrinking, so a squeezed corner still shows the whole corner of
        // the sprite. A left border of 10 on a natural width of 100 puts the first cut at 0.1.
        const float us[4] = {0, border.x / nw, 1 - border.z / nw, 1};
        const float vs[4] = {0, border.w / nh, 1 - border.y / nh, 1};
        if (c.a <= 0.0f) return;
        SlicePart parts[9];
        std::size_t n = 0;
        for (int j = 0; j < 3; ++j)
            for (int i = 0; i < 3; ++i) {
                // Strips without area are left out, such as the left column when its border is 0;
                // a sprite without borders becomes a single part.
                if (xs[i + 1] - xs[i] <= 1e-6f || ys[j] - ys[j + 1] <= 1e-6f) continue;
                const glm::vec2 cc((xs[i] + xs[i + 1]) * 0.5f, (ys[j] + ys[j + 1]) * 0.5f);
                const glm::vec2 sz(xs[i + 1] - xs[i], ys[j] - ys[j + 1]);
                parts[n++] =
                    SlicePart{glm::vec4(us[i], vs[j], us[i + 1], vs[j + 1]), mapRect(m, cc, sz)};
            }
        if (n == 0) return;
        be->drawSliced(s, raster, std::span<const SlicePart>(parts, n), c);
        draws += int(n);  // counted as the parts they were before
    }

    void spriteRenderer(const SpriteRenderer& sr, const View& view) {
        // Unlike an Image, a sprite renderer without a sprite draws nothing rather than a plain
        // rectangle.
        if (!sr.sprite) return;
        const Affine2 m = objectToPx(sr.object(), view);
        const glm::vec2 size = sr.drawnSize();
        if (sr.drawMode == SpriteDrawMode::Sliced) {
            // sliced() works in local units, so the sprite's size and border are both divided by
            // 100 to match `size`.
            sliced(sr.sprite, m, size, sr.sprite->size / 100.0f, sr.border / 100.0f, sr.color);
            return;
        }
        glm::vec4 uv(0, 0, 1, 1);
        // Mirrors by exchanging the texture's ends; the quad itself stays where it is.
        if (sr.flipX) std::swap(uv.x, uv.z);
        if (sr.flipY) std::swap(uv.y, uv.w);
        sprite(sr.sprite, size * axisLengths(m), uv, mapRect(m, glm::vec2(0), size), sr.color);
    }

    // Fills a pie slice of the rectangle with a fan of triangles around its centre. A sweep is the
    // angle from the top in the direction of filling. For a square at amount 0.5 clockwise the
    // sweeps are 0, 45, 135 and 180 degrees, which gives three triangles.
    void radial(const Sprite* s, const Affine2& m, glm::vec2 size, float amount, bool ccw,
                Color c) {
        const float hw = size.x * 0.5f, hh = size.y * 0.5f;
        const float total = amount * 2.0f * float(M_PI);
        // Sweep 0 points straight up, since local y points up.
        auto angleAt = [&](float sweep) { return float(M_PI) * 0.5f + (ccw ? sweep : -sweep); };
        std::vector<float> sweeps{0.0f, total};
        // The corners passed on the way must be fan points as well, or a triangle would cut
        // straight across them.
        for (glm::vec2 corner :
             {glm::vec2(hw, hh), glm::vec2(hw, -hh), glm::vec2(-hw, -hh), glm::vec2(-hw, hh)}) {
            float sw = ccw ? std::atan2(corner.y, corner.x) - float(M_PI) * 0.5f
                           : float(M_PI) * 0.5f - std::atan2(corner.y, corner.x);
            // Two full turns are added first because fmod keeps the sign of its argument.
            // Clockwise, the top left corner comes out as -45 degrees and becomes 315.
            sw = std::fmod(sw + 4.0f * float(M_PI), 2.0f * float(M_PI));
            if (sw > 0.0f && sw < total) sweeps.push_back(sw);
        }
        std::sort(sweeps.begin(), sweeps.end());
        // Where the ray at this sweep leaves the rectangle: the nearer of the vertical and
        // horizontal sides. The huge distance stands for a side the ray runs parallel to.
        auto edge = [&](float sweep) {
            const float a = angleAt(sweep);
            const glm::vec2 d(std::cos(a), std::sin(a));
            const float tx = std::abs(d.x) > 1e-6f ? hw / std::abs(d.x) : 1e30f;
            const float ty = std::abs(d.y) > 1e-6f ? hh / std::abs(d.y) : 1e30f;
            return d * std::min(tx, ty);
        };
        auto vert = [&](glm::vec2 p) {
            // v points down while local y points up, hence the opposite sign.
            return Vertex{m.apply(p), glm::vec2(p.x / size.x + 0.5f, 0.5f - p.y / size.y)};
        };
        std::vector<Vertex> tris;
        for (std::size_t i = 0; i + 1 < sweeps.size(); ++i) {
            // Two sweeps nearly coincide when the fill ends at a corner; the sliver between them
            // is skipped.
            if (sweeps[i + 1] - sweeps[i] < 1e-6f) continue;
            tris.push_back(vert(glm::vec2(0)));
            tris.push_back(vert(edge(sweeps[i])));
            tris.push_back(vert(edge(sweeps[i + 1])));
        }
        if (tris.empty() || c.a <= 0.0f) return;
        be->drawTriangles(s, size * axisLengths(m), tris, c);
        ++draws;
    }

    void image(const Image& img, const Affine2& m) {
        Color c = img.color;
        if (auto it = tints.find(&img); it != tints.end()) c = mul(c, it->second);
        glm::vec2 size = img.object().rectSize();
        const Sprite* s = img.sprite;
        if (img.preserveAspect && s && s->size.x > 0 && s->size.y > 0 &&
            img.imageType != ImageType::Sliced) {
            // The smaller factor keeps the whole sprite inside the rectangle: a 50 x 50 sprite in
            // 200 x 100 gets k = 2 and is drawn 100 x 100, centred.
            const float k = std::min(size.x / s->size.x, size.y / s->size.y);
            size = s->size * k;
        }
        // Stays the size of the whole sprite even for a partial fill, because the backend takes
        // `raster` as the size of the full picture and cuts the part out by uv.
        const glm::vec2 raster = size * axisLengths(m);
        switch (img.imageType) {
            case ImageType::Simple:
                sprite(s, raster, glm::vec4(0, 0, 1, 1), mapRect(m, glm::vec2(0), size), c);
                return;
            case ImageType::Sliced:
                // Without a sprite there is nothing to slice; leaving the switch draws the plain
                // rectangle at the end.
                if (!s) break;
                sliced(s, m, size, s->size, img.border, c);
                return;
            case ImageType::Filled: {
                const float a = std::clamp(img.fillAmount, 0.0f, 1.0f);
                if (a <= 0.0f) return;
                const bool flip = img.fillOrigin != 0;
                if (img.fillMethod == FillMethod::Radial360) {
                    radial(s, m, size, a, flip, c);
                    return;
                }
                // A linear fill shrinks the quad and the uv range together, so the sprite is cut
                // off rather than squashed. At width 200 and a = 0.25 from the left, the part is
                // 50 wide, centred at -75, with u from 0 to 0.25; from the right it is centred at
                // 75, with u from 0.75 to 1.
                glm::vec2 centre(0), part = size;
                glm::vec4 uv(0, 0, 1, 1);
                if (img.fillMethod == FillMethod::Horizontal) {
                    part.x = size.x * a;
                    centre.x =
                        flip ? size.x * 0.5f - part.x * 0.5f : -size.x * 0.5f + part.x * 0.5f;
                    if (flip)
                        uv.x = 1 - a;
                    else
                        uv.z = a;
                } else {
                    // v points down, so filling from the bottom shows the sprite's lower end, v
                    // from 1 - a to 1, and filling from the top shows v from 0 to a.
                    part.y = size.y * a;
                    centre.y =
                        flip ? size.y * 0.5f - part.y * 0.5f : -size.y * 0.5f + part.y * 0.5f;
                    if (flip)
                        uv.w = a;
                    else
                        uv.y = 1 - a;
                }
                sprite(s, raster, uv, mapRect(m, centre, part), c);
                return;
            }
        }
        sprite(s, raster, glm::vec4(0, 0, 1, 1), mapRect(m, glm::vec2(0), size), c);
    }

    void text(const Text& t, const Affine2& m) {
        if (t.text.empty() || t.color.a <= 0.0f) return;
        const Font* font = t.font ? t.font : rt->assets().font(Text::kDefaultFont);
        // The font size in pixels follows the vertical scale of the placement.
        const float px = t.fontSize * glm::length(m.y);
        if (px < 1.0f) return;
        const Quad rect = mapRect(m, glm::vec2(0), t.object().rectSize());
        // Measured along the quad's edges, so a rotated text still gets its true box.
        const glm::vec2 box(glm::length(rect[1] - rect[0]), glm::length(rect[3] - rect[0]));
        // Capped at `px`, so that the range given to fitText() is not upside down when the minimum
        // exceeds the font size.
        const float minPx = std::min(px, t.minimumSize() * glm::length(m.y));
        const TextLayout fitted = be->fitText(font, px, minPx, t.text, box);
        be->drawText(font, fitted.px, fitted.text, t.alignment, rect, t.color);
        ++draws;
    }

    // Builds the line from one rectangle per segment plus a disc at the bends, all in pixels, and
    // sends it as a single draw.
    void line(const LineRenderer& lr, const View& view) {
        const std::size_t n = lr.points.size();
        if (n < 2 || lr.width <= 0.0f) return;
        std::vector<glm::vec2> pts;
        pts.reserve(n + 1);
        for (const auto& p : lr.points)
            pts.push_back(view.worldToPx.apply(
                glm::vec2(lr.useWorldSpace ? p : lr.object().transformPoint(p))));
        // Repeating the first point makes the closing segment an ordinary one for the loop below.
        if (lr.loop) pts.push_back(pts.front());
        const float hw = lr.width * view.pxPerWorld * 0.5f;
        std::vector<Vertex> tris;
        auto quad = [&](glm::vec2 a, glm::vec2 b, glm::vec2 c, glm::vec2 d) {
            for (glm::vec2 p : {a, b, c, a, c, d}) tris.push_back(Vertex{p, glm::vec2(0)});
        };
        for (std::size_t i = 0; i + 1 < pts.size(); ++i) {
            const glm::vec2 d = pts[i + 1] - pts[i];
            const float len = glm::length(d);
            // Points that coincide have no direction, and dividing by their distance would give an
            // invalid normal.
            if (len < 1e-4f) continue;
            // Perpendicular to the segment and half the line's width long, so adding and
            // subtracting it gives the two long edges.
            const glm::vec2 nrm = glm::vec2(-d.y, d.x) / len * hw;
            quad(pts[i] + nrm, pts[i + 1] + nrm, pts[i + 1] - nrm, pts[i] - nrm);
        }
        // Round joints so bends show no notches.
        for (std::size_t i = 1; i + 1 < pts.size(); ++i)
            for (int k = 0; k < 8; ++k) {
                // Eight wedges of 45 degrees make an octagon as wide as the line, which fills the
                // gap on the outer side of a bend.
                const float a0 = float(k) * float(M_PI) / 4, a1 = float(k + 1) * float(M_PI) / 4;
                tris.push_back(Vertex{pts[i], glm::vec2(0)});
                tris.push_back(Vertex{pts[i] + glm::vec2(std::cos(a0), std::sin(a0)) * hw, {}});
                tris.push_back(Vertex{pts[i] + glm::vec2(std::cos(a1), std::sin(a1)) * hw, {}});
            }
        if (tris.empty() || lr.color.a <= 0.0f) return;
        be->drawTriangles(nullptr, glm::vec2(0), tris, lr.color);
        ++draws;
    }

    void particles(const ParticleSystem& ps, const View& view) {
        const float endSize = ps.endSize < 0.0f ? ps.size : ps.endSize;
        for (const auto& p : ps.particles()) {
            // The share of life used up, which drives both size and colour. A particle with no
            // lifetime counts as finished and takes the end values.
            const float t = p.life > 0.0f ? std::clamp(p.age / p.life, 0.0f, 1.0f) : 1.0f;
            // A size of 0.2 shrinking to 0 has reached 0.1 world units at t = 0.5, before scaling
            // to pixels.
            const float sz = (ps.size + (endSize - ps.size) * t) * view.pxPerWorld;
            // Less than half a pixel across is not worth a draw.
            if (sz < 0.5f) continue;
            const glm::vec2 c = view.worldToPx.apply(p.pos);
            const float h = sz * 0.5f;
            const Quad q{c + glm::vec2(-h, -h), c + glm::vec2(h, -h), c + glm::vec2(h, h),
                         c + glm::vec2(-h, h)};
            sprite(ps.sprite, glm::vec2(sz), glm::vec4(0, 0, 1, 1), q,
                   lerp(ps.startColor, ps.endColor, t));
        }
    }

    // Draws one canvas in the order walkCanvas() visits its elements. Images and text use the
    // placement found by the walk, while lines and particles hold world positions and so go
    // through `view`.
    void canvas(Canvas& cv, const View& view) {
        walkCanvas(
            cv, view,
            [&](const UiVisit& v) {
                clip(v.clip);
                from(v.element);
                const uint32_t t = v.element->traits();
                if (t & draw_traits::kImage)
                    image(*static_cast<const Image*>(v.element), v.toPx);
                else if (t & draw_traits::kText)
                    text(*static_cast<const Text*>(v.element), v.toPx);
                else if (t & draw_traits::kLine)
                    line(*static_cast<const LineRenderer*>(v.element), view);
                else if (t & draw_traits::kParticles)
                    particles(*static_cast<const ParticleSystem*>(v.element), view);
            },
            /*withEffects=*/true);
        // Back to the base clip, or the last element's mask would also cut whatever is drawn after
        // this canvas.
        clip(std::nullopt);
    }
};

// Both lists borrow the raw pointer, so `backend_` has to be declared before them in the class. It
// may be null: render() and screenshot() check for that.
Renderer::Renderer(std::unique_ptr<RenderBackend> backend)
    : backend_(std::move(backend)), shown_(backend_.get()), next_(backend_.get()) {}
Renderer::~Renderer() = default;

// Steps the active particle systems by `dt`; a paused game (dt of 0) leaves them as they are.
void Renderer::advance(Runtime& rt, float dt, float) {
    if (dt <= 0.0f) return;
    // In creation order: effects draw from the shared random source.
    particles_.clear();
    for (Drawable* d : Drawables::list(rt, Drawables::kWorld))
        if ((d->traits() & draw_traits::kParticles) && Drawables::drawsNow(*d))
            particles_.push_back(d);
    std::sort(particles_.begin(), particles_.end(), createdBefore);
    for (Component* c : particles_) static_cast<ParticleSystem*>(c)->step(dt);
}

// Works in three stages: gather and sort, record into `next_`, then compare with `shown_` and
// present. The first two run even when nothing ends up being presented.
void Renderer::drawScene(Runtime& rt) {
    Frame f;
    // Recorded first: a frame that would draw exactly what is on the screen is not drawn.
    next_.clear();
    f.be = &next_;
    f.list = &next_;
    f.rt = &rt;
    for (Drawable* d : Drawables::list(rt, Drawables::kWorld)) {
        if (!Drawables::drawsNow(*d)) continue;
        // Lines and particles inside a canvas draw with its UI, in hierarchy order.
        if ((d->traits() & draw_traits::kSprite) || !Canvas::rootOf(d->object()))
            f.world.push_back({d, sortingOrderOf(d), d->object().serial()});
    }
    for (Drawable* d : Drawables::list(rt, Drawables::kCanvases)) {
        if (!Drawables::drawsNow(*d)) continue;
        auto* cv = static_cast<Canvas*>(d);
        // Brings the canvas and the anchors under it up to date before the walk below records
        // their placements.
        cv->follow();
        // Only a root world canvas joins the shared sort, so a nested one does not enter it a
        // second time as an item of its own.
        if (cv->renderMode == CanvasRenderMode::World && Canvas::rootOf(cv->object()) == cv)
            f.world.push_back({d, cv->sortingOrder, d->object().serial()});
    }

    {
        // By the backend's contract this refreshes screen() from the output size, so it comes
        // before the views and the screen() reads that follow.
        next_.prepareFrame();
        for (Drawable* d : Drawables::list(rt, Drawables::kButtons))
            if (Drawables::drawsNow(*d))
                if (Image* img = static_cast<Button*>(d)->graphic())
                    f.tints[img] = static_cast<Button*>(d)->tint();
        // Lower order first, then older objects, so of two equal items the newer one is on top.
        // createdBefore() is reached only for components of the same object.
        std::sort(f.world.begin(), f.world.end(), [](const WorldItem& a, const WorldItem& b) {
            if (a.order != b.order) return a.order < b.order;
            if (a.serial != b.serial) return a.serial < b.serial;
            return createdBefore(a.comp, b.comp);
        });
        const auto cams = camerasInDrawOrder(rt);
        const auto canvases = canvasesInDrawOrder(rt, cams);
        // Computed for all cameras up front, because hiddenByLater() looks ahead at the viewports
        // of later ones.
        std::vector<View> views;
        views.reserve(cams.size());
        for (Camera* cam : cams) views.push_back(cameraView(*cam));
        for (std::size_t i = 0; i < cams.size(); ++i) {
            Camera* cam = cams[i];
            const View& view = views[i];
            // A camera whose whole viewport a later camera clears opaque draws nothing that
            // stays (a mini-game over its room).
            if (hiddenByLater(cams, views, i)) continue;
            // Must be set before clip(), which sends the base rectangle when given nothing extra.
            f.baseClip = view.viewportPx;
            f.clip(std::nullopt);
            if (cam->clear == CameraClear::SolidColor) {
                Color bg = cam->background;
                // The clear has to be opaque: hiddenByLater() skips earlier cameras on the
                // strength of it.
                bg.a = 1.0f;
                f.from(cam);
                f.be->fillRect(view.viewportPx, bg);
            }
            for (const WorldItem& w : f.world) {
                const uint32_t t = w.comp->traits();
                f.from(w.comp);
                if (t & draw_traits::kSprite)
                    f.spriteRenderer(*static_cast<SpriteRenderer*>(w.comp), view);
                else if (t & draw_traits::kLine)
                    f.line(*static_cast<LineRenderer*>(w.comp), view);
                else if (t & draw_traits::kParticles)
                    f.particles(*static_cast<ParticleSystem*>(w.comp), view);
                else if (t & draw_traits::kCanvas) {
                    auto* cv = static_cast<Canvas*>(w.comp);
                    Camera* own = cv->camera.get();
                    // A world canvas with a camera of its own appears in that one only; without
                    // one it is drawn for each camera not skipped above.
                    if (!own || own == cam) f.canvas(*cv, view);
                }
            }
            // Screen-space canvases come after all world items, so they lie on top within their
            // camera.
            for (const CanvasEntry& e : canvases)
                if (e.camera == cam && e.canvas->renderMode == CanvasRenderMode::ScreenSpace)
                    f.canvas(*e.canvas, view);
        }
        const Screen& s = screen();
        f.baseClip = s.view;
        for (const CanvasEntry& e : canvases)
            if (!e.camera) f.canvas(*e.canvas, e.canvas->view());
        // The overlay is placed in window pixels and is not held to any viewport. clip() still
        // remembers its last rectangle, so clipped drawing belongs before this line.
        f.be->setClip(nullptr);
    }

    // The address of the list serves as one common source for all overlay commands.
    f.from(&overlay_);
    for (const auto& cmd : overlay_) {
        const glm::vec4& r = cmd.rect;
        const Quad q{glm::vec2(r.x, r.y), glm::vec2(r.x + r.z, r.y),
                     glm::vec2(r.x + r.z, r.y + r.w), glm::vec2(r.x, r.y + r.w)};
        // A negative width or height mirrors the quad, but a raster size must be positive.
        f.sprite(cmd.sprite, glm::vec2(std::abs(r.z), std::abs(r.w)), glm::vec4(0, 0, 1, 1), q,
                 cmd.color);
    }
    drawCount_ = f.draws;
    // Tells screenshot() whether this game frame has already been through here.
    drawnFrame_ = rt.time().frameCount();
    // Asked before any new drawing, since the answer concerns the last presented frame.
    const bool standIns = backend_->wantsRedraw();
    presentedLast_ = forceDraw_ || standIns || !(next_ == shown_);
    // Returns before the swap, so `shown_` keeps describing what is on the output.
    if (!presentedLast_) return;
    // Only the parts that changed are drawn again when the output kept the last frame: the
    // moving decorations of a room are a few percent of the screen.
    const Screen& scr = screen();
    const glm::ivec2 size(int(std::lround(scr.window.x)), int(std::lround(scr.window.y)));
    nextBoxes_ = partialRedraw_ ? DirtyAreas::measure(next_, *backend_, size) : DirtyAreas::Frame{};
    // Stays empty when the whole frame has to be drawn. A forced draw leaves it empty on purpose,
    // as it must not rely on the comparison.
    std::optional<std::vector<DirtyAreas::Area>> areas;
    if (partialRedraw_ && !forceDraw_)
        areas = DirtyAreas::changed(shown_, shownBoxes_, next_, nextBoxes_,
                                    standIns ? backend_->standInAreas()
                                             : std::span<const glm::vec4>());
    backend_->prefetch(next_);
    // beginPartialFrame() is asked only when there are areas to redraw, and it may still refuse;
    // either way the full path below takes over.
    partialLast_ = areas && backend_->beginPartialFrame();
    if (partialLast_) {
        redrawnPixels_ = drawnPixels_ = 0;
        for (const DirtyAreas::Area& a : *areas) {
            drawnPixels_ += DirtyAreas::replayWithin(next_, nextBoxes_, a, *backend_);
            // Areas are x0, y0, x1, y1 with the ends excluded: (10, 20, 110, 70) adds 100 * 50 =
            // 5000 pixels.
            redrawnPixels_ += (long long)(a.z - a.x) * (a.w - a.y);
        }
    } else {
        backend_->beginFrame();
        next_.replay(*backend_);
        redrawnPixels_ = (long long)size.x * size.y;
        drawnPixels_ = 0;
    }
    backend_->endFrame();
    // The list and its boxes are swapped as a pair, because the next comparison reads them
    // together. The old list is cleared when the next recording starts.
    std::swap(shown_, next_);
    std::swap(shownBoxes_, nextBoxes_);
    forceDraw_ = false;
    ++framesDrawn_;
}

// Collects the enabled components first and runs their hooks afterwards, so a hook may change the
// scene without disturbing the walk over it.
void Renderer::render(Runtime& rt) {
    // The overlay hooks run every frame, drawn or not: they keep game state (fades).
    hooks_.clear();
    rt.forEachObject(
        [&](SceneObject& o) {
            for (const auto& c : o.components())
                if (!c->isRemoved() && c->enabled()) hooks_.emplace_back(c.get());
        },
        false);
    // Overlay calls count only between begin() and end(), so both must enclose the hooks.
    Overlay::begin();
    // Refs: a hook that frees another component leaves no dangling entry behind.
    for (std::size_t i = 0; i < hooks_.size(); ++i)
        if (Component* c = hooks_[i].get(); c && c->isActiveAndEnabled())
            guarded(*c, "onOverlay", [c] { c->onOverlay(); });
    overlay_ = Overlay::end();
    // Without a backend or with per-frame drawing off, the hooks have still run and `overlay_` is
    // kept for a later screenshot().
    if (backend_ && drawEveryFrame_) drawScene(rt);
}

bool Renderer::screenshot(const std::string& path) {
    if (!backend_) {
        log().error("Screenshot " + path + ": no renderer backend");
        return false;
    }
    // Frames that were skipped are drawn now, with the last overlay pass's drawing.
    Runtime* rt = Runtime::current();
    if (rt && drawnFrame_ != rt->time().frameCount()) {
        // Switched on for this one draw only, so later frames go back to the cheaper rasters.
        backend_->setStillFrame(true);
        forceDraw_ = true;
        drawScene(*rt);
        backend_->setStillFrame(false);
    }
    // A window takes the picture at the end of its next drawn frame.
    forceDraw_ = true;
    return backend_->screenshot(path);
}

// ---- draw order keys -----------------------------------------------------------------------

namespace {

// What the keys of a batch share: the UI order of the elements under the objects asked for
// (one counting walk per canvas, ending after the last of them, computing no placements) and the
// last parent's root canvas. A ray cast asks for the keys of
// all its equally near hits at once, and a blackboard holds hundreds of dots.
class KeyContext {
  public:
    using Entry = std::pair<const SceneObject*, uint64_t>;
    // Bit flags: one component may be of several kinds at once.
    enum Kind : uint8_t { kWorldRenderer = 1, kUiGraphic = 2, kCanvas = 4 };

    // `scopes`: sorted by address, no repeats.
    explicit KeyContext(std::span<const SceneObject* const> scopes) : scopes_(scopes) {}

    static uint8_t kind(const Component& c) {
        const uint32_t t = c.traits();
        uint8_t bits = 0;
        if (t & draw_traits::kWorldRenderer) bits |= kWorldRenderer;
        if (t & draw_traits::kUiGraphic) bits |= kUiGraphic;
        if (t & draw_traits::kCanvas) bits |= kCanvas;
        return bits;
    }

    // Canvas::rootOf, with the parent's answer kept for its next child.
    Canvas* rootOf(const SceneObject& obj) {
        // The outermost canvas wins: the object's own canvas counts only when nothing above it has
        // one. Siblings asked for in a row share a single lookup.
        const SceneObject* parent = obj.parent();
        if (!parent) return ownCanvas(obj);
        // `lastParent_` starts null and `parent` is not null here, so the first call always looks
        // up. A null root is a valid cached answer.
        if (parent != lastParent_) {
            lastParent_ = parent;
            lastParentRoot_ = Canvas::rootOf(*parent);
        }
        return lastParentRoot_ ? lastParentRoot_ : ownCanvas(obj);
    }

    // The element's place in the drawing order of `cv`, or nullopt if the walk did not list it.
    // The first request for a canvas builds its index; later ones only search it.
    std::optional<uint64_t> indexOf(Canvas& cv, const SceneObject& obj) {
        auto it = std::find_if(canvases_.begin(), canvases_.end(),
                               [&cv](const auto& e) { return e.first == &cv; });
        if (it == canvases_.end()) {
            canvases_.emplace_back(&cv, std::vector<Entry>{});
            it = std::prev(canvases_.end());
            canvasOrderWithin(cv, scopes_, it->second);
            // Sorted by address for the binary search below; the drawing order survives in the
            // second member of each entry.
            std::sort(it->second.begin(), it->second.end(), byObject);
        }
        const auto& index = it->second;
        // The 0 is a filler, as byObject() compares addresses alone.
        const auto at = std::lower_bound(index.begin(), index.end(), Entry{&obj, 0}, byObject);
        if (at == index.end() || at->first != &obj) return std::nullopt;
        return at->second;
    }

  private:
    static bool byObject(const Entry& a, const Entry& b) {
        // std::less gives a total order even for pointers to unrelated objects, which plain < does
        // not promise.
        return std::less<const SceneObject*>{}(a.first, b.first);
    }

    Canvas* ownCanvas(const SceneObject& obj) {
        for (const auto& c : obj.components())
            if (!c->isRemoved() && (kind(*c) & kCanvas)) return static_cast<Canvas*>(c.get());
        return nullptr;
    }

    // Borrowed: the caller's array must outlive the context. The cached answers also assume that
    // the hierarchy does not change during the batch.
    std::span<const SceneObject* const> scopes_;
    std::vector<std::pair<const Canvas*, std::vector<Entry>>> canvases_;
    const SceneObject* lastParent_ = nullptr;
    Canvas* lastParentRoot_ = nullptr;
};

// The key of the object itself, children aside, or nullopt if it draws nothing that can be ranked.
// An enabled world renderer settles it at once, even if the object also has a UI graphic.
std::optional<DrawOrderKey> ownKey(const SceneObject& obj, KeyContext& ctx) {
    bool isUi = false;
    for (const auto& c : obj.components()) {
        if (c->isRemoved()) continue;
        const uint8_t kind = ctx.kind(*c);
        if ((kind & KeyContext::kWorldRenderer) && c->enabled())
            return DrawOrderKey{0, sortingOrderOf(c.get()), obj.serial()};
        isUi = isUi || (kind & KeyContext::kUiGraphic);
    }
    if (!isUi) return std::nullopt;
    Canvas* cv = ctx.rootOf(obj);
    if (!cv) return std::nullopt;
    const auto index = ctx.indexOf(*cv, obj);
    if (!index) return std::nullopt;
    // The first field is the layer: 0 for world renderers, 1 for world canvases, 2 for the other
    // canvases. The eighth element of a screen-space canvas with order 3 gets {2, 3, 7} if the
    // index counts from 0.
    return DrawOrderKey{cv->renderMode == CanvasRenderMode::World ? 1 : 2, cv->sortingOrder,
                        *index};
}

// The highest key in the whole subtree, the object included. An inactive child is passed over
// together with all below it, and on a tie the one found first stays.
std::optional<DrawOrderKey> topmostBelow(const SceneObject& obj, KeyContext& ctx) {
    std::optional<DrawOrderKey> best = ownKey(obj, ctx);
    for (const auto& ch : obj.children()) {
        if (!ch->activeInHierarchy()) continue;
        if (auto k = topmostBelow(*ch, ctx); k && (!best || *k > *best)) best = k;
    }
    return best;
}

DrawOrderKey keyOrFallback(const SceneObject& obj, KeyContext& ctx) {
    if (auto k = topmostBelow(obj, ctx)) return *k;
    // Nothing below draws, so the object gets the lowest possible order in the world layer; the
    // serial still tells such objects apart.
    return DrawOrderKey{0, std::numeric_limits<int>::min(), obj.serial()};
}

}  // namespace

DrawOrderKey drawOrderKey(const SceneObject& obj) {
    // A single object is already a sorted list without repeats, as KeyContext requires.
    const SceneObject* scope[] = {&obj};
    KeyContext ctx(scope);
    return keyOrFallback(obj, ctx);
}

// Writes keys[i] for objs[i], up to the shorter of the two spans. Given {A, null, A}, A is indexed
// once, both its places get the same key and the null gets a default one.
void drawOrderKeys(std::span<const SceneObject* const> objs, std::span<DrawOrderKey> keys) {
    std::vector<const SceneObject*> scopes;
    for (const SceneObject* o : objs)
        if (o) scopes.push_back(o);
    std::sort(scopes.begin(), scopes.end(), std::less<const SceneObject*>{});
    // unique() removes only neighbouring repeats, so the sort has to come first.
    scopes.erase(std::unique(scopes.begin(), scopes.end()), scopes.end());
    KeyContext ctx(scopes);
    for (std::size_t i = 0; i < objs.size() && i < keys.size(); ++i)
        keys[i] = objs[i] ? keyOrFallback(*objs[i], ctx) : DrawOrderKey{};
}

}  // namespace platform
