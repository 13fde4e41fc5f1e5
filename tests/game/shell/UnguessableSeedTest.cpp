// The device's unguessable source (the parental gate's questions): a seed of its own on every
// player's start, --seed in every run that must repeat; and the option that lets dumps show
// what only tests may see.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "HeadlessApp.h"
#include "platform/app/Options.h"
#include "platform/core/Runtime.h"
#include "platform/device/Device.h"

namespace {

using namespace platform;

TEST(UnguessableSeed, EveryPlayersStartDiffersAndEveryOtherRunKeepsItsSeed) {
    const struct {
        const char* name;
        std::vector<std::string> args;
        bool player;
    } runs[] = {
        {"a window", {"--seed", "7"}, true},
        {"a window in a scene", {"--seed", "7", "--scene", "4.Nursery"}, true},
        {"headless", {"--seed", "7", "--headless"}, false},
        {"a script in a window", {"--seed", "7", "--script", "play.txt"}, false},
        {"random play", {"--seed", "7", "--monkey", "10"}, false},
        {"a demo", {"--seed", "7", "--demo", "shots"}, false},
    };
    for (const auto& r : runs) {
        SCOPED_TRACE(r.name);
        const auto parsed = parseOptions(r.args);
        ASSERT_TRUE(parsed.error.empty()) << parsed.error;
        EXPECT_EQ(isPlayersRun(parsed.options), r.player);
        const uint64_t first = unguessableSeed(parsed.options);
        const uint64_t second = unguessableSeed(parsed.options);
        if (r.player) {
            EXPECT_NE(first, second);
            EXPECT_NE(first, 7u);
        } else {
            EXPECT_EQ(first, 7u);
            EXPECT_EQ(second, 7u);
        }
    }
    EXPECT_TRUE(parseOptions({"--test-hooks"}).options.testHooks);
    EXPECT_FALSE(parseOptions({"--headless"}).options.testHooks);
}

// A headless run's device source starts from --seed, so the run repeats.
TEST(UnguessableSeed, TheAppSeedsTheDeviceFromTheSeedOfAHeadlessRun) {
    const auto data = headlessapp::scratchDir("unguessable_seed");
    std::filesystem::remove_all(data);
    AppOptions ao = headlessapp::options("1.MainMenu", data.string());
    ao.draw = false;
    ao.seed = 7;
    const GameSetup setup = headlessapp::gameSetup();
    {
        AppInstance app(ao, setup);
        ASSERT_TRUE(app.start());
        auto* dev = app.runtime().subsystem<Device>();
        ASSERT_NE(dev, nullptr);
        Random expected(7);
        EXPECT_EQ(dev->unguessable().engine()(), expected.engine()());
    }
    std::filesystem::remove_all(data);
}

}  // namespace
