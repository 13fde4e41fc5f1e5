// Which parts of the screen a new frame redraws, and which draws it replays there: draws are
// paired with the last frame's by who drew them, and a draw an opaque one above hides is not
// replayed.
#include "platform/render/DirtyAreas.h"

#include <gtest/gtest.h>

#include <functional>
#include <numeric>
#include <string>
#include <vector>

namespace {

using namespace platform;
using Area = DirtyAreas::Area;

const Color kOpaque{0.2f, 0.4f, 0.6f, 1.0f}, kHalf{0.2f, 0.4f, 0.6f, 0.5f};

// A backend that draws nothing: no draw is clip-sensitive, an opaque fill covers its rectangle.
struct Bounds : DrawList {
    bool clipSensitive(const Sprite*, glm::vec2, const glm::vec4&, const Quad&) override {
        return false;
    }
    glm::ivec4 opaqueArea(const Sprite*, glm::vec2, const glm::vec4&, const Quad& q,
                          Color c) override {
        if (c.a < 1.0f) return glm::ivec4(0);
        const glm::vec4 b = quadBounds(q);
        return glm::ivec4(b.x, b.y, b.x + b.z, b.y + b.w);
    }
};

// One fill by one drawer.
struct Draw {
    int who;
    glm::vec4 rect;
    Color color = kOpaque;
};

int drawers[16];

DrawList frame(const std::vector<Draw>& draws) {
    DrawList l;
    for (const Draw& d : draws) {
        l.setSource(&drawers[d.who]);
        l.fillRect(d.rect, d.color);
    }
    return l;
}

const glm::ivec2 kSize(300, 200);

// Eight tiles in a row, drawer i at x = 10 + 30 i.
std::vector<Draw> row() {
    std::vector<Draw> v;
    for (int i = 0; i < 8; ++i) v.push_back({i, glm::vec4(10 + 30 * i, 10, 20, 20)});
    return v;
}

long long pixels(const std::vector<Area>& areas) {
    return std::accumulate(areas.begin(), areas.end(), 0LL, [](long long s, const Area& a) {
        return s + (long long)(a.z - a.x) * (a.w - a.y);
    });
}
bool inside(const std::vector<Area>& areas, const glm::vec4& r) {
    for (const Area& a : areas)
        if (a.x <= r.x && a.y <= r.y && a.z >= r.x + r.z && a.w >= r.y + r.w) return true;
    return false;
}

TEST(DirtyAreas, ADrawThatAppearsVanishesOrMovesMarksOnlyItself) {
    // Each case: the new frame, and the rectangles (old and new places) that must be redrawn.
    const struct Case {
        const char* what;
        std::function<void(std::vector<Draw>&)> change;
        std::vector<glm::vec4> marked;
    } cases[] = {
        {"a draw appears among others (a blink) while another moves",
         [](auto& v) {
             v.insert(v.begin() + 2, Draw{9, glm::vec4(70, 50, 20, 20)});
             v.back().rect.y = 12;
         },
         {glm::vec4(70, 50, 20, 20), glm::vec4(220, 10, 20, 22)}},
        {"a draw vanishes while another moves",
         [](auto& v) {
             v.erase(v.begin() + 1);
             v.front().rect.x = 12;
         },
         {glm::vec4(40, 10, 20, 20), glm::vec4(10, 10, 22, 20)}},
        {"two vanish, one appears at the end",
         [](auto& v) {
             v.erase(v.begin() + 5);
             v.erase(v.begin());
             v.push_back(Draw{9, glm::vec4(100, 100, 20, 20)});
         },
         {glm::vec4(10, 10, 20, 20), glm::vec4(160, 10, 20, 20), glm::vec4(100, 100, 20, 20)}},
        {"a draw moves while another appears",
         [](auto& v) {
             v[6].rect.y = 60;
             v.insert(v.begin() + 1, Draw{9, glm::vec4(10, 150, 20, 20)});
         },
         {glm::vec4(190, 10, 20, 20), glm::vec4(190, 60, 20, 20), glm::vec4(10, 150, 20, 20)}},
        {"a drawer draws one more of its own",
         [](auto& v) { v.insert(v.begin() + 4, Draw{3, glm::vec4(100, 40, 20, 20)}); },
         {glm::vec4(100, 40, 20, 20)}},
    };
    Bounds be;
    const DrawList before = frame(row());
    const DirtyAreas::Frame fb = DirtyAreas::measure(before, be, kSize);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        std::vector<Draw> v = row();
        c.change(v);
        const DrawList after = frame(v);
        const auto areas =
            DirtyAreas::changed(before, fb, after, DirtyAreas::measure(after, be, kSize), {});
        ASSERT_TRUE(areas);
        long long expected = 0;
        for (const glm::vec4& r : c.marked) {
            EXPECT_TRUE(inside(*areas, r)) << r.x << ", " << r.y;
            expected += (long long)(r.z + 2) * (r.w + 2);  // a fill's bounds grow by a pixel
        }
        EXPECT_LE(pixels(*areas), expected);
    }
}

TEST(DirtyAreas, DrawsThatChangeTheirOrderWhereTheyOverlapAreRedrawn) {
    // Three overlapping tiles drawn a, b, c, and a tile d far off.
    const std::vector<Draw> base = {{0, glm::vec4(10, 10, 40, 40)},
                                    {1, glm::vec4(30, 30, 40, 40)},
                                    {2, glm::vec4(50, 50, 40, 40)},
                                    {3, glm::vec4(200, 100, 40, 40)}};
    Bounds be;
    const DrawList before = frame(base);
    const DirtyAreas::Frame fb = DirtyAreas::measure(before, be, kSize);
    const std::vector<std::vector<int>> orders = {{1, 0, 2, 3}, {0, 2, 1, 3}, {2, 0, 1, 3},
                                                  {3, 0, 1, 2}, {0, 1, 3, 2}};
    for (const auto& order : orders) {
        std::vector<Draw> v;
        for (int i : order) v.push_back(base[std::size_t(i)]);
        const DrawList after = frame(v);
        const auto areas =
            DirtyAreas::changed(before, fb, after, DirtyAreas::measure(after, be, kSize), {});
        ASSERT_TRUE(areas);
        // Where two tiles overlap, the one now on top shows: that overlap is redrawn.
        for (std::size_t i = 0; i < v.size(); ++i)
            for (std::size_t j = i + 1; j < v.size(); ++j) {
                const glm::vec4 p = v[i].rect, q = v[j].rect;
                const float x0 = std::max(p.x, q.x), y0 = std::max(p.y, q.y);
                const float x1 = std::min(p.x + p.z, q.x + q.z), y1 = std::min(p.y + p.w, q.y + q.w);
                const bool swapped = v[i].who > v[j].who;
                if (swapped && x1 > x0 && y1 > y0) {
                    EXPECT_TRUE(inside(*areas, glm::vec4(x0, y0, x1 - x0, y1 - y0)))
                        << v[i].who << " now under " << v[j].who;
                }
            }
        // The far tile, still drawn last, is not redrawn for what changed among the others.
        if (order.back() == 3) {
            EXPECT_FALSE(inside(*areas, base[3].rect));
        }
    }
}

TEST(DirtyAreas, ADrawWhollyUnderAnOpaqueOneIsNotReplayed) {
    // Drawer 0: the clear; 1-3 things under the panel (4); 5 a veil; 6 under the veil.
    const std::vector<Draw> base = {
        {0, glm::vec4(0, 0, 300, 200)},       {1, glm::vec4(110, 60, 20, 20)},
        {2, glm::vec4(90, 60, 20, 20)},       {3, glm::vec4(100, 150, 20, 20)},
        {4, glm::vec4(100, 50, 100, 100)},    {6, glm::vec4(20, 120, 20, 20)},
        {5, glm::vec4(10, 110, 60, 60), kHalf}};
    // What each area replays (drawers, bottom up).
    const struct Case {
        Area area;
        std::vector<int> drawn;
    } cases[] = {
        {Area(0, 0, 300, 200), {0, 2, 3, 4, 6, 5}},  // 1 is inside the panel: hidden
        {Area(120, 60, 180, 140), {4}},              // inside the panel: only the panel
        {Area(60, 40, 160, 170), {0, 2, 3, 4, 5}},
        {Area(15, 115, 45, 145), {0, 6, 5}},  // under the veil everything shows through
    };
    Bounds be;
    const DrawList list = frame(base);
    const DirtyAreas::Frame f = DirtyAreas::measure(list, be, kSize);
    for (const Case& c : cases) {
        DrawList replayed;
        DirtyAreas::replayWithin(list, f, c.area, replayed);
        std::vector<int> drawn;
        for (const DrawList::Cmd& cmd : replayed.commands())
            for (const Draw& d : base)
                if (cmd.kind == DrawList::Kind::Fill && cmd.rect == d.rect) drawn.push_back(d.who);
        EXPECT_EQ(drawn, c.drawn) << c.area.x << ", " << c.area.y;
    }
}

TEST(DirtyAreas, AClipLimitsWhatAnOpaqueDrawHides) {
    // The panel is drawn through a clip that keeps its left half: the tile under its right
    // half shows.
    DrawList list;
    list.setSource(&drawers[0]);
    list.fillRect(glm::vec4(150, 80, 20, 20), kOpaque);
    list.fillRect(glm::vec4(110, 80, 20, 20), kOpaque);
    const glm::vec4 clip(0, 0, 140, 200);
    list.setClip(&clip);
    list.fillRect(glm::vec4(100, 50, 100, 100), kOpaque);
    list.setClip(nullptr);
    Bounds be;
    const DirtyAreas::Frame f = DirtyAreas::measure(list, be, kSize);
    DrawList replayed;
    DirtyAreas::replayWithin(list, f, Area(0, 0, 300, 200), replayed);
    std::vector<float> xs;
    for (const DrawList::Cmd& cmd : replayed.commands())
        if (cmd.kind == DrawList::Kind::Fill) xs.push_back(cmd.rect.x);
    EXPECT_EQ(xs, (std::vector<float>{150, 100}));
}

}  // namespace
