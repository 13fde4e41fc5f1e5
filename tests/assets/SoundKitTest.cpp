// Every sound the game asks for by name has a real clip in the kit, and the manifest that the
// scene data is generated from lists each of them once. So do the clips that props name on
// their own audio sources.
#include <gtest/gtest.h>

#include <fstream>
#include <set>

#include "platform/audio/ClipLength.h"
#include "platform/core/Assets.h"
#include "platform/core/Fields.h"

using namespace platform;

namespace {

const char* const kSoundNames[] = {
    "Click",    "Announcement", "WanderManchine", "SlideDoor",       "Weight",        "Fan",
    "Clock",    "AC",           "HeartMachine",   "TapWater",        "ToyTrain",      "Drop",
    "FireBell", "Telephone",    "Fire",           "MachineMovement", "Warning",       "BabyHappy",
    "BabyCry",  "ToyShake",     "ToyDuck",        "ToyDrum",         "Chips",         "Eating",
    "Drinking", "MiniGameOpen", "MiniGameClose",  "MiniGameMove",    "MiniGameClick", "jump",
    "blast",    "Button1",      "itemdrop1",      "cardflip",        "matchcard",     "wrongInput",
};

// Chalk and duster on the blackboard, the toy car's horn, the crab's walk.
const char* const kPropClips[] = {"extra/chalk", "extra/duster", "extra/carhorn", "extra/crabwalk"};

Json readManifest(const Assets& assets) {
    std::ifstream in(assets.root() + "/sounds/manifest.json");
    if (!in) return Json();
    return Json::parse(in);
}

void expectPlayable(Assets& assets, const std::string& ref) {
    const AudioClip* clip = assets.clip(ref);
    ASSERT_NE(clip, nullptr);
    const auto seconds = readClipLength(clip->file);
    ASSERT_TRUE(seconds.has_value());
    EXPECT_GT(*seconds, 0.05);
}

TEST(SoundKitTest, EveryNamedSoundResolvesToAPlayableClip) {
    Assets assets;
    const Json manifest = readManifest(assets);
    ASSERT_TRUE(manifest.is_object()) << "no manifest under " << assets.root();
    std::multiset<std::string> listed;
    for (const auto& s : manifest.at("sounds")) listed.insert(s.at("name").get<std::string>());

    for (const char* name : kSoundNames) {
        SCOPED_TRACE(name);
        EXPECT_EQ(listed.count(name), 1u);
        expectPlayable(assets, name);
    }
    EXPECT_FALSE(manifest.at("cheers").empty());
    for (const auto& c : manifest.at("cheers")) {
        std::string ref = c.get<std::string>();
        if (auto dot = ref.rfind(".ogg"); dot != std::string::npos) ref.resize(dot);
        EXPECT_NE(assets.clip(ref), nullptr) << ref;
    }
}

TEST(SoundKitTest, PropClipsResolveToPlayableClipsListedOnce) {
    Assets assets;
    const Json manifest = readManifest(assets);
    ASSERT_TRUE(manifest.is_object()) << "no manifest under " << assets.root();
    std::multiset<std::string> listed;
    for (const auto& c : manifest.at("propClips")) {
        std::string ref = c.at("file").get<std::string>();
        if (auto dot = ref.rfind(".ogg"); dot != std::string::npos) ref.resize(dot);
        listed.insert(ref);
    }
    for (const char* ref : kPropClips) {
        SCOPED_TRACE(ref);
        EXPECT_EQ(listed.count(ref), 1u);
        expectPlayable(assets, ref);
    }
}

}  // namespace
