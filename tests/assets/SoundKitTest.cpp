// Every sound the game asks for by name has a real clip in the kit, and the manifest that the
// scene data is generated from lists each of them once.
#include <gtest/gtest.h>

#include <fstream>
#include <set>

#include "platform/audio/ClipLength.h"
#include "platform/core/Assets.h"
#include "platform/core/Fields.h"

using namespace platform;

namespace {

const char* const kSoundNames[] = {
    "Click", "Announcement", "WanderManchine", "SlideDoor", "Weight", "Fan", "Clock", "AC",
    "HeartMachine", "TapWater", "ToyTrain", "Drop", "FireBell", "Telephone", "Fire",
    "MachineMovement", "Warning", "BabyHappy", "BabyCry", "ToyShake", "ToyDuck", "ToyDrum", "Chips",
    "Eating", "Drinking", "MiniGameOpen", "MiniGameClose", "MiniGameMove", "MiniGameClick", "jump",
    "blast", "Button1", "itemdrop1", "cardflip", "matchcard", "wrongInput",
};

TEST(SoundKitTest, EveryNamedSoundResolvesToAPlayableClip) {
    Assets assets;
    std::ifstream in(assets.root() + "/sounds/manifest.json");
    ASSERT_TRUE(in) << "no manifest under " << assets.root();
    const Json manifest = Json::parse(in);
    std::multiset<std::string> listed;
    for (const auto& s : manifest.at("sounds")) listed.insert(s.at("name").get<std::string>());

    for (const char* name : kSoundNames) {
        SCOPED_TRACE(name);
        EXPECT_EQ(listed.count(name), 1u);
        const AudioClip* clip = assets.clip(name);
        ASSERT_NE(clip, nullptr);
        const auto seconds = readClipLength(clip->file);
        ASSERT_TRUE(seconds.has_value());
        EXPECT_GT(*seconds, 0.05);
    }
    EXPECT_FALSE(manifest.at("cheers").empty());
    for (const auto& c : manifest.at("cheers")) {
        std::string ref = c.get<std::string>();
        if (auto dot = ref.rfind(".ogg"); dot != std::string::npos) ref.resize(dot);
        EXPECT_NE(assets.clip(ref), nullptr) << ref;
    }
}

}  // namespace
