// Small fingers on every button: in every scene a child reaches, as the game loads it, each
// button that shows and takes taps answers a press over at least 110 x 110 reference pixels of
// the screen. Measured where the presses really land (a grid of presses through the UI's own hit
// test, so a neighbour drawn over a button takes its share away). The buttons still short today
// are listed: one more short button fails, and so does a listed one that has grown (take it off).
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <map>
#include <set>
#include <utility>
#include <memory>
#include <string>
#include <vector>

#include "helpers/TestRuntime.h"
#include "platform/input/Input.h"
#include "platform/render/Button.h"
#include "platform/render/Screen.h"
#include "platform/render/UiEvents.h"

namespace {

using platform::SceneObject;

constexpr float kLeast = 110.0f;  // reference pixels, about 7 mm on a small phone
constexpr float kStep = 5.0f;     // the grid of presses

platform::Button* buttonOf(platform::Component* graphic) {
    for (SceneObject* o = graphic ? &graphic->object() : nullptr; o; o = o->parent())
        if (auto* b = o->getComponent<platform::Button>(); b && b->isActiveAndEnabled()) return b;
    return nullptr;
}

// Short today, scene and path: open work on the scene data (none left).
const std::set<std::pair<std::string, std::string>> kStillShort = {};

struct Extent {
    glm::vec2 lo{1e9f}, hi{-1e9f};
    glm::vec2 size() const { return hi - lo + glm::vec2(kStep); }
};

TEST(ButtonTouchAreasInScenes, EveryShownButtonTakesASmallFingersPress) {
    namespace fs = std::filesystem;
    std::vector<std::string> scenes;
    for (const auto& e : fs::directory_iterator(fs::path(HOSPITAL_SOURCE_DIR) / "scenes")) {
        const std::string name = e.path().stem().string();
        // The showcases and the engine's test card are ours to look at, not a child's.
        if (e.path().extension() == ".json" && name.find("Showcase") == std::string::npos &&
            name != "EngineTestCard")
            scenes.push_back(name);
    }
    std::sort(scenes.begin(), scenes.end());
    ASSERT_GE(scenes.size(), 10u);
    std::set<std::pair<std::string, std::string>> listedSeen;
    for (const std::string& scene : scenes) {
        SCOPED_TRACE(scene);
        testkit::resetGameStatics();
        platform::screen().setWindow({1500, 1000});
        auto rt = std::make_unique<platform::Runtime>(1);
        testkit::addSilentPlay(*rt);
        testkit::useRealScenes(*rt);
        auto* ui = rt->addSubsystem(std::make_unique<platform::UiEvents>());
        ASSERT_TRUE(rt->loadScene(scene));
        rt->runFrames(5);

        std::map<platform::Button*, Extent> seen;
        for (float y = kStep / 2; y < 1000.0f; y += kStep)
            for (float x = kStep / 2; x < 1500.0f; x += kStep) {
                const glm::vec2 ref(x, y);
                platform::Button* b = buttonOf(ui->hitGraphic(platform::screen().fromReference(ref)));
                if (!b || !b->interactable) continue;
                Extent& e = seen[b];
                e.lo = glm::min(e.lo, ref);
                e.hi = glm::max(e.hi, ref);
            }
        for (const auto& [b, e] : seen) {
            const glm::vec2 s = e.size();
            const std::pair<std::string, std::string> key{scene, b->object().path()};
            const bool listed = kStillShort.count(key) > 0;
            if (listed) listedSeen.insert(key);
            EXPECT_EQ(s.x >= kLeast && s.y >= kLeast, !listed)
                << key.second << " takes presses over " << s.x << " x " << s.y
                << (listed ? ": no longer short, take it off the list" : "");
        }
    }
    for (const auto& key : kStillShort)
        EXPECT_EQ(listedSeen.count(key), 1u) << key.first << " shows no " << key.second;
}

}  // namespace
