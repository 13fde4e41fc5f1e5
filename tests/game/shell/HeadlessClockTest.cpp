// Headless runs show a fixed local clock that runs on with the frames, whatever the machine's
// time: the hall and the test room, played twice as if started hours apart, draw the same
// frames. The machine's time is faked through the system clock source.
#include <gtest/gtest.h>

#include <cstdint>
#include <ctime>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "HeadlessApp.h"
#include "platform/core/Runtime.h"
#include "platform/core/Scene.h"
#include "platform/render/Renderer.h"
#include "platform/render/Text.h"
#include "platform/render/sdl/SdlRenderBackend.h"

namespace {

using namespace platform;
namespace fs = std::filesystem;

// Two machine times far apart: different hours, minutes and second parity.
constexpr std::time_t kMorning = 1798163861;  // a Friday, mid-morning UTC, an odd second
constexpr std::time_t kEvening = kMorning + 9 * 3600 + 23 * 60 + 1;
std::time_t gFakeNow = kMorning;
std::time_t fakeNow() {
    return gFakeNow;
}

// The machine's time for one block.
struct FakeSystemClock {
    explicit FakeSystemClock(std::time_t t) {
        gFakeNow = t;
        setSystemClockSource(fakeNow);
    }
    ~FakeSystemClock() { setSystemClockSource(nullptr); }
};

struct Played {
    std::vector<std::size_t> frameHashes;
    std::vector<uint32_t> last;  // the last frame's pixels
    std::vector<std::string> clockTexts;  // the scene's clock texts at the end
};

// Frames of two runs that differ (the runs are of one length).
int differingFrames(const Played& a, const Played& b) {
    int n = 0;
    for (std::size_t i = 0; i < a.frameHashes.size() && i < b.frameHashes.size(); ++i)
        n += a.frameHashes[i] != b.frameHashes[i] ? 1 : 0;
    return n;
}

Played play(const std::string& scene, std::time_t machineTime,
            std::optional<ClockTime> clock = std::nullopt, int frames = 75) {
    FakeSystemClock fake(machineTime);
    const fs::path data = headlessapp::scratchDir("headless_clock_" + scene);
    fs::remove_all(data);
    AppOptions ao = headlessapp::options(scene, data.string());
    ao.clock = clock;
    const GameSetup setup = headlessapp::gameSetup();
    Played run;
    {
        AppInstance app(ao, setup);
        if (!app.start()) return run;
        auto* be = dynamic_cast<SdlRenderBackend*>(app.renderer()->backend());
        if (!be) return run;
        for (int i = 0; i < frames; ++i) {
            app.frame(1.0f / 60.0f);
            const auto& px = be->pixels();
            run.frameHashes.push_back(std::hash<std::string_view>{}(std::string_view(
                reinterpret_cast<const char*>(px.data()), px.size() * sizeof(uint32_t))));
        }
        run.last = be->pixels();
        if (Scene* s = app.runtime().findScene(scene))
            for (const char* path : {"Canvas/DigitalClock/Time", "Canvas/ClockWall/Time",
                                     "Canvas/ClockDesk/Time"})
                if (SceneObject* o = s->findPath(path))
                    if (auto* t = o->getComponent<Text>()) run.clockTexts.push_back(t->text);
    }
    fs::remove_all(data);
    return run;
}

TEST(HeadlessClock, RunsStartedAtDifferentTimesDrawTheSameFrames) {
    // The seam does reach the device's clock: a window would show these two times apart.
    {
        Time device;
        device.useSystemClock();
        FakeSystemClock morning(kMorning);
        const ClockTime a = device.localClock();
        gFakeNow = kEvening;
        const ClockTime b = device.localClock();
        EXPECT_NE(a.hour * 3600 + a.minute * 60 + a.second,
                  b.hour * 3600 + b.minute * 60 + b.second);
    }
    const struct {
        const char* scene;
        std::size_t clocks;
    } cases[] = {{"2.MainScene", 1}, {"5.TestScene", 2}};
    for (const auto& [scene, clocks] : cases) {
        SCOPED_TRACE(scene);
        const Played a = play(scene, kMorning);
        const Played b = play(scene, kEvening);
        ASSERT_EQ(a.frameHashes.size(), 75u);
        ASSERT_EQ(b.frameHashes.size(), 75u);
        ASSERT_EQ(a.clockTexts.size(), clocks);
        EXPECT_EQ(differingFrames(a, b), 0);
        EXPECT_TRUE(a.last == b.last);
        // Ten past ten, a second on after 75 frames of 1/60 s.
        for (const auto& t : a.clockTexts) EXPECT_EQ(t, "10 10");
        EXPECT_EQ(a.clockTexts, b.clockTexts);
    }
}

TEST(HeadlessClock, TheClockOptionSetsTheStartAndTheClockRunsOnWithTheFrames) {
    // 07:59:58 and two and a half seconds of frames: the hall reads 8:00.
    const Played a = play("2.MainScene", kMorning, ClockTime{7, 59, 58}, 150);
    const Played b = play("2.MainScene", kEvening, ClockTime{7, 59, 58}, 150);
    ASSERT_EQ(a.clockTexts.size(), 1u);
    EXPECT_EQ(a.clockTexts[0], "8 0");
    ASSERT_EQ(b.frameHashes.size(), 150u);
    EXPECT_EQ(differingFrames(a, b), 0);
    // The bare runtime of the tests keeps the fixed clock too.
    FakeSystemClock evening(kEvening);
    Runtime rt;
    const ClockTime c = rt.time().localClock();
    EXPECT_EQ(c.hour * 3600 + c.minute * 60 + c.second,
              kFixedClock.hour * 3600 + kFixedClock.minute * 60 + kFixedClock.second);
    rt.runFrames(61);
    EXPECT_EQ(rt.time().localClock().second, kFixedClock.second + 1);
}

}  // namespace
