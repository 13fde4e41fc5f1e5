// Redrawing only what changed shows the picture a full redraw shows. Each scene plays the same
// frames twice from the same seed, headless on the software renderer: once redrawing only the
// changed parts, once drawing every frame whole; every frame's pixels must be identical. An
// item is dragged across the room while its decorations float, so parts appear, move over
// others and leave.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "HeadlessApp.h"
#include "platform/core/Runtime.h"
#include "platform/core/Scene.h"
#include "platform/render/Renderer.h"
#include "platform/render/sdl/SdlRenderBackend.h"

namespace {

using namespace platform;
namespace fs = std::filesystem;

constexpr int kFrames = 45;

struct Played {
    std::vector<std::vector<uint32_t>> frames;
    int partial = 0;  // frames redrawn in part
};

// The first item of the scene's item layer, if it has one: it is dragged.
SceneObject* draggedItem(Runtime& rt) {
    SceneObject* found = nullptr;
    rt.forEachObject(
        [&](SceneObject& o) {
            if (!found && o.parent() && o.parent()->name() == "Items" && o.activeInHierarchy())
                found = &o;
        },
        false);
    return found;
}

Played play(const std::string& scene, bool partial) {
    const fs::path data = headlessapp::scratchDir("partial_redraw_" + scene + (partial ? "_a" : "_b"));
    fs::remove_all(data);
    AppOptions ao = headlessapp::options(scene, data.string());
    const GameSetup setup = headlessapp::gameSetup();
    Played run;
    {
        AppInstance app(ao, setup);
        if (!app.start()) return run;
        app.renderer()->setPartialRedraw(partial);
        app.runtime().time().setLocalClock({10, 0, 0});  // the hall's clock: both runs alike
        auto* be = dynamic_cast<SdlRenderBackend*>(app.renderer()->backend());
        if (!be) return run;
        for (int i = 0; i < 20; ++i) app.frame(1.0f / 60.0f);
        SceneObject* item = draggedItem(app.runtime());
        const glm::vec3 from = item ? item->position() : glm::vec3(0.0f);
        for (int i = 0; i < kFrames; ++i) {
            if (item) item->setPosition(from + glm::vec3(0.15f * float(i), 0.05f * float(i), 0));
            app.frame(1.0f / 60.0f);
            run.frames.push_back(be->pixels());
            run.partial += app.renderer()->lastFramePartial() ? 1 : 0;
        }
    }
    fs::remove_all(data);
    return run;
}

TEST(PartialRedrawInScenes, EveryFrameEqualsAFullRedraw) {
    // Scenes whose moving parts lie on resampled panels (the menu's play button, the page of
    // differences) are drawn whole on the software renderer: a part of a resampled copy is not
    // that part of the whole.
    const struct {
        const char* scene;
        bool inParts;
    } cases[] = {{"1.MainMenu", false}, {"2.MainScene", true}, {"4.Nursery", true},
                 {"6.WardScene", true}, {"MatchCard", true},    {"FindDiference", false}};
    for (const auto& [scene, inParts] : cases) {
        SCOPED_TRACE(scene);
        const Played part = play(scene, true);
        const Played whole = play(scene, false);
        ASSERT_EQ(part.frames.size(), std::size_t(kFrames));
        ASSERT_EQ(whole.frames.size(), std::size_t(kFrames));
        EXPECT_EQ(whole.partial, 0);
        // Most frames of a room at play move only small parts.
        if (inParts) {
            EXPECT_GT(part.partial, kFrames / 2);
        }
        for (int f = 0; f < kFrames; ++f) {
            const auto& a = part.frames[std::size_t(f)];
            const auto& b = whole.frames[std::size_t(f)];
            ASSERT_EQ(a.size(), b.size());
            std::size_t differ = 0, first = a.size();
            for (std::size_t i = 0; i < a.size(); ++i)
                if (a[i] != b[i]) {
                    if (!differ) first = i;
                    ++differ;
                }
            EXPECT_EQ(differ, 0u) << "frame " << f << ": first at x " << first % 750 << " y "
                                  << first / 750;
            if (differ) break;
        }
    }
}

}  // namespace
