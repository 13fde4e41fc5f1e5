// Every scene under scenes/ at the common screen shapes, from a 4:3 tablet to a 21:9 phone (and
// a notched phone): no part of the screen is left to a camera's clear colour (the scene's art
// reaches every edge), every button a child can press at 3:2 is wholly on the screen, out of
// the unsafe strips, pressable at its centre and no smaller, and everything that is not
// anchored to the screen sits where it sits at 3:2 in the designed area.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "helpers/DrawnScene.h"
#include "helpers/TestRuntime.h"
#include "platform/app/ScriptRunner.h"
#include "platform/render/Button.h"
#include "platform/render/Camera.h"
#include "platform/render/Canvas.h"
#include "platform/render/Image.h"
#include "platform/render/RectAnchor.h"
#include "platform/render/Screen.h"
#include "platform/render/SpriteRenderer.h"

namespace {

using namespace platform;
using namespace game;

struct Shape {
    const char* name;
    int w, h;
    glm::vec4 insets{0.0f};
};

// Small windows keep software drawing quick; the shapes are what matters.
const Shape kShapes[] = {
    {"4:3", 400, 300},        {"16:10", 480, 300},  {"3:2", 450, 300},
    {"16:9", 534, 300},       {"19.5:9", 650, 300}, {"21:9", 700, 300},
    {"21:9 notched", 700, 300, {36, 0, 24, 10}},  // turned on its side: notch left, bar below
};
const Color kClearMark{1.0f, 0.0f, 1.0f, 1.0f};  // no art is this magenta

std::vector<std::string> sceneNames() {
    std::vector<std::string> out;
    for (const auto& e :
         std::filesystem::directory_iterator(std::string(HOSPITAL_SOURCE_DIR) + "/scenes"))
        if (e.path().extension() == ".json") out.push_back(e.path().stem().string());
    std::sort(out.begin(), out.end());
    return out;
}

bool anchored(const SceneObject& o) {
    for (const SceneObject* p = &o; p; p = p->parent())
        if (p->getComponent<RectAnchor>()) return true;
    return false;
}

// One scene drawn at one shape, a second after it opened.
struct ShapedScene : testkit::DrawnScene {
    ShapedScene(const std::string& scene, const Shape& shape)
        : DrawnScene(scene, {shape.w, shape.h}, shape.insets) {
        for (Camera* c : rt->findAll<Camera>()) c->background = kClearMark;
        // The rate bird and the video button drift on their own paths, over whatever is under
        // them at the moment: left out so that what they happen to cover is not counted.
        for (const char* drifting : {"RateBird", "VideoAdButton"})
            if (SceneObject* o = rt->find(drifting)) o->setActive(false);
        draw(60);
    }
};

bool marked(Color c) { return c.r > 0.97f && c.g < 0.03f && c.b > 0.97f; }

// Edge pixels left to the clear colour, as "x,y" of the first few.
std::vector<std::string> bareEdges(const SdlRenderBackend& be, int w, int h) {
    std::vector<std::string> out;
    auto look = [&](int x, int y) {
        if (auto c = be.pixel(x, y); c && marked(*c) && out.size() < 4)
            out.push_back(std::to_string(x) + "," + std::to_string(y));
    };
    for (int x = 0; x < w; ++x) look(x, 0), look(x, h - 1);
    for (int y = 0; y < h; ++y) look(0, y), look(w - 1, y);
    return out;
}

bool inside(const glm::vec4& r, const glm::vec4& outer) {
    const float e = 0.5f;
    return r.x >= outer.x - e && r.y >= outer.y - e && r.x + r.z <= outer.x + outer.z + e &&
           r.y + r.w <= outer.y + outer.w + e;
}

// Buttons a child can press: interactable, drawn, wholly on the screen, and the topmost graphic
// at their centre is theirs; each with its drawn size in canvas units of the designed area.
std::map<std::string, glm::vec2> pressable(ShapedScene& s, ScriptRunner& runner) {
    std::map<std::string, glm::vec2> out;
    for (Button* b : s.rt->findAll<Button>()) {
        if (!b->isActiveAndEnabled() || !b->interactable) continue;
        SceneObject& o = b->object();
        if (!Canvas::rootOf(o) || !o.hasRect()) continue;
        const glm::vec4 r = runner.drawnRect(o);
        if (r.z < 1.0f || r.w < 1.0f || !inside(r, screen().safe())) continue;
        Component* hit = s.ui->hitGraphic(runner.screenPoint(o));
        if (!hit || !(&hit->object() == &o || o.isAncestorOf(&hit->object()))) continue;
        out[o.path()] = glm::vec2(r.z, r.w) * (1000.0f / screen().design.w);
    }
    return out;
}

std::vector<std::string> names(const std::map<std::string, glm::vec2>& m) {
    std::vector<std::string> out;
    for (const auto& [k, v] : m) out.push_back(k);
    return out;
}

// Where every drawn thing not anchored to the screen sits, in reference units of the designed
// area (the rate bird flies and the monkey's toys wander: moving things are left out).
std::map<std::string, glm::vec2> designedPlaces(ShapedScene& s, ScriptRunner& runner) {
    std::map<std::string, glm::vec2> out;
    s.rt->forEachObject(
        [&](SceneObject& o) {
            if (!o.activeInHierarchy() || anchored(o)) return;
            const bool drawn = o.getComponent<SpriteRenderer>() ||
                               (o.getComponent<Image>() && Canvas::rootOf(o));
            if (!drawn) return;
            const glm::vec2 at = screen().toReference(runner.screenPoint(o));
            if (at.x >= 0 && at.x <= 1500 && at.y >= 0 && at.y <= 1000)
                out[o.path() + "#" + std::to_string(o.serial())] = at;
        },
        false);
    return out;
}

TEST(ScreenShapesInScenes, ArtReachesEveryEdgeButtonsStayPressableTheDesignedAreaStays) {
    for (const std::string& scene : sceneNames()) {
        SCOPED_TRACE(scene);
        std::map<std::string, glm::vec2> buttonsAt32;
        std::map<std::string, glm::vec2> placesAt32;
        {
            ShapedScene ref(scene, kShapes[2]);
            ASSERT_TRUE(ref.loaded);
            ScriptRunner runner(*ref.rt, ScriptHost{}, "");
            buttonsAt32 = pressable(ref, runner);
            placesAt32 = designedPlaces(ref, runner);
        }
        for (const Shape& shape : kShapes) {
            SCOPED_TRACE(shape.name);
            ShapedScene s(scene, shape);
            ASSERT_TRUE(s.loaded);
            ScriptRunner runner(*s.rt, ScriptHost{}, "");
            // The last frame drawn is the one a player sees now.
            EXPECT_EQ(screen().view, glm::vec4(0, 0, shape.w, shape.h)) << "bars on the sides";
            const auto bare = bareEdges(*s.backend, shape.w, shape.h);
            EXPECT_TRUE(bare.empty()) << "the clear colour shows at the edge, first at " << bare[0];
            const auto buttons = pressable(s, runner);
            EXPECT_EQ(names(buttons), names(buttonsAt32));
            // Touch targets keep their size at every shape (docs/art.md's sizes hold at 3:2).
            for (const auto& [name, size] : buttons)
                if (auto it = buttonsAt32.find(name); it != buttonsAt32.end()) {
                    EXPECT_GE(size.x, it->second.x - 0.5f) << name;
                    EXPECT_GE(size.y, it->second.y - 0.5f) << name;
                }
            const auto places = designedPlaces(s, runner);
            for (const auto& [name, at32] : placesAt32) {
                auto it = places.find(name);
                ASSERT_NE(it, places.end()) << name << " left the designed area";
                const glm::vec2 at = it->second;
                EXPECT_NEAR(at.x, at32.x, 1.0f) << name;
                EXPECT_NEAR(at.y, at32.y, 1.0f) << name;
            }
        }
    }
}

}  // namespace

namespace {

// Above a home bar the rooms' item strip keeps where it is at 3:2 against the room, so it covers
// none of the items standing at the front of the floor: the designed area moves and shrinks into
// the safe height. (4:3 and 21:9 screens have no art to spare for it and are left out.)
TEST(ScreenShapesInScenes, TheItemStripLeavesTheFrontOfTheFloorAboveAHomeBar) {
    const Shape shapes[] = {
        {"19.5:9 home bar", 780, 360, {0, 0, 0, 20}},
        {"16:9 home bar", 640, 360, {0, 0, 0, 20}},
        {"19.5:9 notch above", 780, 360, {0, 20, 0, 0}},
    };
    for (const char* room : {"2.MainScene", "3.Laboratory", "4.Nursery", "5.TestScene", "6.WardScene"}) {
        SCOPED_TRACE(room);
        auto stripTop = [&](const Shape& shape) {
            testkit::DrawnScene s(room, {shape.w, shape.h}, shape.insets);
            EXPECT_TRUE(s.loaded);
            s.rt->runFrames(2);
            ScriptRunner runner(*s.rt, ScriptHost{}, "");
            const glm::vec4 r = runner.drawnRect(testkit::objectAt(*s.rt, "Canvas/ItemStrip"));
            const glm::vec4 safe = screen().safe();
            EXPECT_LE(r.y + r.w, safe.y + safe.w + 0.5f) << "the strip reaches into the bar";
            return screen().toReference(glm::vec2(r.x, r.y)).y;
        };
        const float at32 = stripTop(kShapes[2]);
        for (const Shape& shape : shapes) {
            SCOPED_TRACE(shape.name);
            EXPECT_GE(stripTop(shape), at32 - 0.5f);
        }
    }
}

}  // namespace
