/*
 * Gives each test a fresh runtime with a small host scene and the AvoidBomb scene loaded beside
 * it, plus short ways to advance time and read the game's state. SetUp adds the subsystems before
 * either scene loads, runs one frame, then looks up the BallJump component. The runtime owns what
 * the raw pointers refer to, so they are valid only until TearDown resets it.
 */
#pragma once
// The bomb game over a small host (the advert manager, a coin display and the audio manager),
// with the real scene data and the engine's physics, tweens and clips.
#include <gtest/gtest.h>

#include <memory>

#include "game/minigames/avoid_bomb/BallJump.h"
#include "game/minigames/avoid_bomb/BombTrigger.h"
#include "game/minigames/avoid_bomb/Platforms.h"
#include "game/monetization/CoinSystem.h"
#include "game/monetization/MobAdsNetwork.h"
#include "game/shell/AudioManager.h"
#include "platform/ads/scripted/ScriptedAdsSdk.h"
#include "platform/analytics/recording/RecordingAnalytics.h"
#include "platform/anim/Animations.h"
#include "platform/audio/Audio.h"
#include "platform/core/Runtime.h"
#include "platform/input/Input.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/physics/Rigidbody.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/settings/SettingsStore.h"
#include "platform/tween/Tweens.h"
#include "tests/helpers/TestRuntime.h"

namespace bombtest {

using namespace platform;
using namespace game;

inline Json hostScene() {
    Json ads = {{"kind", "MobAdsNetwork"},     {"PackageName", "com.test.app"},
                {"BannerID", "banner"},        {"RewardedVideoId", "rewarded"},
                {"InterstitialIdsP1", {"p1"}}, {"InterstitialIdsP2", {"p2"}},
                {"InterstitialIdsP3", {"p3"}}};
    return {{"objects",
             {{{"name", "Ads"}, {"components", {ads}}},
              {{"name", "Coins"}, {"components", {{{"kind", "CoinSystem"}}}}}}}};
}

class AvoidBombFixture : public ::testing::Test {
  protected:
    void SetUp() override {
        // This state is shared statically and outlives a runtime, so it is cleared before and
        // after each test.
        MobAdsNetwork::resetShared();
        testkit::useAudience(AdAudience::General);
        rt = std::make_unique<Runtime>(7);
        testkit::useRealScenes(*rt);
        sdk = rt->addSubsystem(std::make_unique<ScriptedAdsSdk>());
        analytics = rt->addSubsystem(std::make_unique<RecordingAnalytics>());
        rt->addSubsystem(std::make_unique<Input>());
        rt->addSubsystem(std::make_unique<PhysicsWorld>());
        rt->addSubsystem(std::make_unique<Tweens>());
        rt->addSubsystem(std::make_unique<Animations>());
        ASSERT_TRUE(rt->loadSceneFromJson("Host", hostScene(), LoadMode::Single));
        // Additive keeps Host loaded, so a test can leave the game and still find the host scene.
        ASSERT_TRUE(rt->loadScene("AvoidBomb", LoadMode::Additive));
        step();
        game = rt->findFirst<BallJump>(true);
        // A fatal failure in SetUp skips the test body, so tests can use game without a null
        // check.
        ASSERT_NE(game, nullptr);
    }
    void TearDown() override {
        rt.reset();
        MobAdsNetwork::resetShared();
    }

    void step(int frames = 1) { rt->runFrames(frames); }
    void seconds(float s) { rt->runSeconds(s); }
    // An object of the game's scene by its path from a root ("Canvas/FailPanel").
    SceneObject& object(const std::string& path) {
        return testkit::objectIn(*rt, "AvoidBomb", path);
    }
    // Searches by name on each call and gives null once the ball is destroyed, as after a bomb
    // hit.
    SceneObject* ball() { return rt->find("ball"); }
    std::vector<Platforms*> platforms() { return rt->findAll<Platforms>(true); }
    // Landings on different platforms fill one bar, so the first platform serves; the scene must
    // still be loaded, because front() on an empty vector is undefined.
    float bar() { return platforms().front()->progressBar()->size.x; }
    int events(const std::string& name) const {
        // Counts exact name matches since SetUp.
        int n = 0;
        for (const auto& e : analytics->events) n += e.name == name ? 1 : 0;
        return n;
    }

    std::unique_ptr<Runtime> rt;
    ScriptedAdsSdk* sdk = nullptr;
    RecordingAnalytics* analytics = nullptr;
    BallJump* game = nullptr;
};

}  // namespace bombtest
