#include "platform/render/DirtyAreas.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <tuple>
#include <utility>

namespace platform {

namespace {

using Area = DirtyAreas::Area;
using Kind = DrawList::Kind;

// Backends place copies on whole pixels and turned copies on the bounds of their turned raster:
// a few pixels around the exact bounds cover both.
constexpr int kPad = 3;

// Areas are x0, y0, x1, y1 with the far edges excluded, so equal or crossed edges hold no pixel.
bool empty(const Area& a) {
    return a.z <= a.x || a.w <= a.y;
}
long long size(const Area& a) {
    // Widened before multiplying, since areas far off screen can exceed the int range.
    return empty(a) ? 0 : (long long)(a.z - a.x) * (a.w - a.y);
}
Area unite(const Area& a, const Area& b) {
    // Without these two tests an empty Area(0) would stretch the result to the screen's origin.
    if (empty(a)) return b;
    if (empty(b)) return a;
    return Area(std::min(a.x, b.x), std::min(a.y, b.y), std::max(a.z, b.z), std::max(a.w, b.w));
}
Area intersect(const Area& a, const Area& b) {
    // Areas that do not meet give crossed edges, which empty() recognises.
    return Area(std::max(a.x, b.x), std::max(a.y, b.y), std::min(a.z, b.z), std::min(a.w, b.w));
}
bool overlaps(const Area& a, const Area& b) {
    return !empty(intersect(a, b));
}
bool contains(const Area& outer, const Area& inner) {
    return inner.x >= outer.x && inner.y >= outer.y && inner.z <= outer.z && inner.w <= outer.w;
}

// x, y, w, h to whole pixels around it, `pad` wider on every side.
Area around(const glm::vec4& r, int pad) {
    // The negated comparison also rejects NaN sizes, and the sum is not finite if any component is
    // infinite or NaN.
    if (!(r.z > 0.0f && r.w > 0.0f) || !std::isfinite(r.x + r.y + r.z + r.w)) return Area(0);
    // Far off-screen geometry stays far off-screen without overflowing an int.
    auto c = [](float v) { return std::clamp(v, -1.0e6f, 1.0e6f); };
    // Rounds outwards: x = 10.2 and width 5 with pad 3 give 10 - 3 = 7 on the left and 16 + 3 = 19
    // on the right.
    return Area(int(std::floor(c(r.x))) - pad, int(std::floor(c(r.y))) - pad,
                int(std::ceil(c(r.x + r.z))) + pad, int(std::ceil(c(r.y + r.w))) + pad);
}

Quad quadOf(const glm::vec4& r) {
    return Quad{glm::vec2(r.x, r.y), glm::vec2(r.x + r.z, r.y), glm::vec2(r.x + r.z, r.y + r.w),
                glm::vec2(r.x, r.y + r.w)};
}

// The same draw with the same inputs under the same clip: the same pixels.
bool sameDraw(const DrawList& a, std::size_t i, const DirtyAreas::Box& ba, const DrawList& b,
              std::size_t j, const DirtyAreas::Box& bb) {
    const DrawList::Cmd& x = a.commands()[i];
    const DrawList::Cmd& y = b.commands()[j];
    // After a NoClip a box still holds the last clip rectangle, so the rectangles are compared
    // only when both draws are clipped.
    if (x.kind != y.kind || x.align != y.align || x.asset != y.asset || x.raster != y.raster ||
        x.rect != y.rect || x.quad != y.quad || !(x.color == y.color) || x.px != y.px ||
        x.count != y.count || ba.clipped != bb.clipped || (ba.clipped && ba.clip != bb.clip))
        return false;
    if (x.kind == Kind::Text) return a.text(x) == b.text(y);
    if (x.kind == Kind::Sliced) {
        const auto u = a.parts(x), v = b.parts(y);
        return std::equal(u.begin(), u.end(), v.begin(), v.end());
    }
    if (x.kind == Kind::Triangles) {
        const auto u = a.vertices(x), v = b.vertices(y);
        // The second range is given without an end, so this relies on the counts compared above.
        return std::equal(u.begin(), u.end(), v.begin(), [](const Vertex& p, const Vertex& q) {
            return p.pos == q.pos && p.uv == q.uv;
        });
    }
    return true;
}

// Clip commands are left out because they paint nothing themselves; their effect is in the boxes
// of the draws that follow them.
std::vector<std::size_t> draws(const DrawList& list) {
    std::vector<std::size_t> out;
    const auto& cmds = list.commands();
    for (std::size_t i = 0; i < cmds.size(); ++i)
        if (cmds[i].kind != Kind::Clip && cmds[i].kind != Kind::NoClip) out.push_back(i);
    return out;
}

constexpr std::size_t kNone = std::size_t(-1);

// Calls pair(i, j) for the draws left to pair (positions `px` in `x`, `py` in `y`): i and j a
// draw of the same source and number in both frames, kNone for a draw without a partner. A
// source drawn twice in a frame (under two cameras) pairs its draws in order.
template <class F>
void pairBySource(const DrawList& before, const std::vector<std::size_t>& x,
                  const std::vector<std::size_t>& px, const DrawList& after,
                  const std::vector<std::size_t>& y, const std::vector<std::size_t>& py,
                  F&& pair) {
    struct Entry {
        std::uintptr_t who;
        uint32_t sub;
        std::size_t pos;
        auto key() const { return std::pair(who, sub); }
    };
    auto entries = [](const DrawList& list, const std::vector<std::size_t>& d,
                      const std::vector<std::size_t>& at) {
        std::vector<Entry> e;
        e.reserve(at.size());
        for (std::size_t k : at) {
            const DrawList::Source& s = list.sources()[d[k]];
            e.push_back(Entry{reinterpret_cast<std::uintptr_t>(s.who), s.sub, k});
        }
        std::sort(e.begin(), e.end(), [](const Entry& l, const Entry& r) {
            return std::tie(l.who, l.sub, l.pos) < std::tie(r.who, r.sub, r.pos);
        });
        return e;
    };
    const std::vector<Entry> u = entries(before, x, px), v = entries(after, y, py);
    std::size_t i = 0, j = 0;
    while (i < u.size() || j < v.size()) {
        if (j == v.size() || (i < u.size() && u[i].key() < v[j].key()))
            pair(u[i++].pos, kNone);
        else if (i == u.size() || v[j].key() < u[i].key())
            pair(kNone, v[j++].pos);
        else
            pair(u[i++].pos, v[j++].pos);
    }
}

// `kept` holds (new position, old position) pairs sorted by the new one: the indices of those
// outside a longest run whose old positions rise too.
std::vector<std::size_t> outOfOrder(const std::vector<std::pair<std::size_t, std::size_t>>& kept) {
    std::vector<std::size_t> tails, prev(kept.size(), kNone);
    for (std::size_t k = 0; k < kept.size(); ++k) {
        const auto it = std::lower_bound(
            tails.begin(), tails.end(), kept[k].second,
            [&](std::size_t t, std::size_t old) { return kept[t].second < old; });
        if (it != tails.begin()) prev[k] = *(it - 1);
        if (it == tails.end())
            tails.push_back(k);
        else
            *it = k;
    }
    std::vector<char> inRun(kept.size(), 0);
    for (std::size_t k = tails.empty() ? kNone : tails.back(); k != kNone; k = prev[k])
        inRun[k] = 1;
    std::vector<std::size_t> out;
    for (std::size_t k = 0; k < kept.size(); ++k)
        if (!inRun[k]) out.push_back(k);
    return out;
}

// Merges overlapping areas, and the closest ones while there are too many.
void mergeAreas(std::vector<Area>& v) {
    // A merged area can now meet one that was already passed, so the scan starts over after each
    // merge. It ends because every merge removes an entry.
    for (bool merged = true; merged;) {
        merged = false;
        for (std::size_t i = 0; i < v.size() && !merged; ++i)
            for (std::size_t j = i + 1; j < v.size(); ++j) {
                // Two 10 x 10 areas side by side unite to 200 pixels, no more than 100 + 100, and
                // merge. With a gap of one pixel the union has 210, and they stay apart.
                const Area u = unite(v[i], v[j]);
                // Overlapping, or so close that one area costs no more than two.
                if (overlaps(v[i], v[j]) || size(u) <= size(v[i]) + size(v[j])) {
                    v[i] = u;
                    v.erase(v.begin() + std::ptrdiff_t(j));
                    merged = true;
                    break;
                }
            }
    }
    while (v.size() > DirtyAreas::kMaxAreas) {
        std::size_t bi = 0, bj = 1;
        long long best = -1;
        for (std::size_t i = 0; i < v.size(); ++i)
            for (std::size_t j = i + 1; j < v.size(); ++j) {
                // The pixels that joining this pair would add: 210 - 100 - 100 = 10 for the pair
                // with the gap. The pair with the least is joined, until no more than kMaxAreas
                // are left.
                const long long waste = size(unite(v[i], v[j])) - size(v[i]) - size(v[j]);
                if (best < 0 || waste < best) {
                    best = waste;
                    bi = i;
                    bj = j;
                }
            }
        v[bi] = unite(v[bi], v[bj]);
        v.erase(v.begin() + std::ptrdiff_t(bj));
    }
}

}  // namespace

DirtyAreas::Frame DirtyAreas::measure(const DrawList& list, RenderBackend& be, glm::ivec2 size) {
    Frame f;
    f.size = size;
    f.bounded = true;
    const Area screen(0, 0, size.x, size.y);
    const auto& cmds = list.commands();
    f.boxes.resize(cmds.size());
    bool clipped = false;
    glm::vec4 clip(0.0f);
    Area clipArea = screen;
    for (std::size_t i = 0; i < cmds.size(); ++i) {
        const DrawList::Cmd& c = cmds[i];
        Box& box = f.boxes[i];
        Area a(0);
        switch (c.kind) {
            case Kind::Clip:
                clipped = true;
                clip = c.rect;
                // As the backend limits drawing: the whole pixels the rectangle touches.
                clipArea = intersect(around(c.rect, 0), screen);
                continue;
            case Kind::NoClip:
                clipped = false;
                clipArea = screen;
                continue;
            case Kind::Fill:
                a = around(c.rect, 1);
                box.cover = be.opaqueArea(nullptr, glm::vec2(0.0f), glm::vec4(0, 0, 1, 1),
                                          quadOf(c.rect), c.color);
                break;
            case Kind::Sprite:
                a = around(quadBounds(c.quad), kPad);
                box.cover = be.opaqueArea(static_cast<const Sprite*>(c.asset), c.raster, c.rect,
                                          c.quad, c.color);
                box.sensitive = be.clipSensitive(static_cast<const Sprite*>(c.asset), c.raster,
                                                 c.rect, c.quad);
                break;
            case Kind::Sliced: {
                const auto parts = list.parts(c);
                if (parts.empty()) break;
                a = around(quadBounds(parts[0].quad), kPad);
                for (const SlicePart& p : parts) a = unite(a, around(quadBounds(p.quad), kPad));
                box.sensitive =
                    be.slicedClipSensitive(static_cast<const Sprite*>(c.asset), c.raster, parts);
                box.cover = be.slicedOpaqueArea(static_cast<const Sprite*>(c.asset), c.raster,
                                                parts, c.color);
                break;
            }
            case Kind::Triangles: {
                const auto v = list.vertices(c);
                if (v.empty()) break;
                glm::vec2 lo = v[0].pos, hi = v[0].pos;
                for (const Vertex& p : v) {
                    lo = glm::min(lo, p.pos);
                    hi = glm::max(hi, p.pos);
                }
                a = around(glm::vec4(lo, hi - lo + glm::vec2(1e-3f)), kPad);
                break;
            }
            case Kind::Text: {
                const auto b = be.textBounds(static_cast<const Font*>(c.asset), c.px, list.text(c),
                                             c.align, c.quad);
                if (!b) {
                    f.bounded = false;
                    a = screen;
                } else {
                    a = around(*b, kPad);
                }
                break;
            }
        }
        box.clipped = clipped;
        box.clip = clip;
        box.area = intersect(a, clipArea);
        if (empty(box.area)) box.area = Area(0);
        box.cover = intersect(box.cover, box.area);
        if (empty(box.cover)) box.cover = Area(0);
    }
    return f;
}

std::optional<std::vector<DirtyAreas::Area>> DirtyAreas::changed(
    const DrawList& before, const Frame& b, const DrawList& after, const Frame& a,
    std::span<const glm::vec4> extra) {
    if (!b.bounded || !a.bounded || b.size != a.size || b.boxes.size() != before.commands().size() ||
        a.boxes.size() != after.commands().size())
        return std::nullopt;
    const Area screen(0, 0, a.size.x, a.size.y);
    std::vector<Area> dirty;
    auto mark = [&](const Area& r) {
        if (!empty(r)) dirty.push_back(r);
    };
    const std::vector<std::size_t> x = draws(before), y = draws(after);
    auto same = [&](std::size_t i, std::size_t j) {
        return sameDraw(before, x[i], b.boxes[x[i]], after, y[j], a.boxes[y[j]]);
    };
    // A common start and end are kept as they are; in between, draws are paired by who drew
    // them, so a draw that appears or vanishes marks only itself.
    std::size_t head = 0, tail = 0;
    const std::size_t n = std::min(x.size(), y.size());
    while (head < n && same(head, head)) ++head;
    while (tail < n - head && same(x.size() - 1 - tail, y.size() - 1 - tail)) ++tail;
    std::vector<std::size_t> px, py;  // positions in x and y of the draws left to pair
    for (std::size_t k = head; k < x.size() - tail; ++k) px.push_back(k);
    for (std::size_t k = head; k < y.size() - tail; ++k) py.push_back(k);
    // The pairs that are the same draw, in new order, by their old position.
    std::vector<std::pair<std::size_t, std::size_t>> kept;
    pairBySource(before, x, px, after, y, py, [&](std::size_t i, std::size_t j) {
        if (i == kNone) {
            mark(a.boxes[y[j]].area);
        } else if (j == kNone) {
            mark(b.boxes[x[i]].area);
        } else if (same(i, j)) {
            kept.emplace_back(j, i);
        } else {
            mark(b.boxes[x[i]].area);
            mark(a.boxes[y[j]].area);
        }
    });
    // Kept draws keep their pixels where they stay in the same order among themselves: the
    // longest run of them in order stays, any other moved over or under some of them.
    std::sort(kept.begin(), kept.end());
    for (std::size_t k : outOfOrder(kept)) {
        mark(b.boxes[x[kept[k].second]].area);
        mark(a.boxes[y[kept[k].first]].area);
    }
    for (const glm::vec4& r : extra) mark(intersect(around(r, kPad), screen));

    // An area may not cut through a draw that clipping would change: it grows over it.
    for (int round = 0;; ++round) {
        if (round == 16) return std::nullopt;
        mergeAreas(dirty);
        bool grew = false;
        for (Area& d : dirty)
            for (const Box& box : a.boxes)
                if (box.sensitive && overlaps(d, box.area) && !contains(d, box.area)) {
                    d = unite(d, box.area);
                    grew = true;
                }
        if (!grew) break;
    }
    long long total = 0;
    for (const Area& d : dirty) total += size(d);
    if (double(total) > double(kMaxShare) * double(size(screen))) return std::nullopt;
    return dirty;
}

long long DirtyAreas::replayWithin(const DrawList& list, const Frame& f, const Area& area,
                              RenderBackend& be) {
    be.beginArea(area);
    const auto& cmds = list.commands();
    // From the top down: a draw whose part in the area lies wholly under an opaque draw above
    // it would be painted over (a room under its panel, the clear under a background).
    std::vector<char> drawn(cmds.size(), 0);
    std::vector<Area> covers;  // inside the area, none inside another
    constexpr std::size_t kMaxCovers = 16;
    for (std::size_t i = cmds.size(); i-- > 0;) {
        const Kind k = cmds[i].kind;
        if (k == Kind::Clip || k == Kind::NoClip) continue;
        const Area part = intersect(f.boxes[i].area, area);
        if (empty(part) ||
            std::any_of(covers.begin(), covers.end(), [&](const Area& c) { return contains(c, part); }))
            continue;
        drawn[i] = 1;
        const Area cover = intersect(f.boxes[i].cover, area);
        if (empty(cover) || covers.size() == kMaxCovers ||
            std::any_of(covers.begin(), covers.end(), [&](const Area& c) { return contains(c, cover); }))
            continue;
        std::erase_if(covers, [&](const Area& c) { return contains(cover, c); });
        covers.push_back(cover);
    }
    long long pixels = 0;
    for (std::size_t i = 0; i < cmds.size(); ++i) {
        const Kind k = cmds[i].kind;
        if (k == Kind::Clip || k == Kind::NoClip || drawn[i]) list.replay(be, i);
        if (drawn[i]) pixels += size(intersect(f.boxes[i].area, area));
    }
    return pixels;
}

}  // namespace platform
