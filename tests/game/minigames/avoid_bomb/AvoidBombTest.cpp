// The bomb game's rules against its real scene: platform progress and the win, the jumps and
// their buttons, the camera, the ways to lose, and leaving.
#include "tests/game/minigames/avoid_bomb/AvoidBombFixture.h"

#include "platform/physics/Collider.h"
#include "platform/render/Button.h"

namespace bombtest {

class AvoidBombTest : public AvoidBombFixture {
  protected:
    Platforms& platform(int n) {
        return *object("Platforms/Platform" + std::to_string(n)).getComponent<Platforms>();
    }
    Collider& ballCollider() { return *ball()->getComponent<Collider>(); }
    // A first landing, as the physics reports it.
    void land(int n) {
        platform(n).onContactBegin(ballCollider());
        step();
    }
    int newPlatforms() {
        int n = 0;
        for (auto* p : platforms()) n += p->i > 0 ? 1 : 0;
        return n;
    }
    int interstitialsAsked() const { return MobAdsNetwork::instance->adCounter - 1; }
    glm::vec2 ballVelocity() { return ball()->getComponent<Rigidbody>()->velocity(); }
    Button& jumpButton(int k) { return *game->jumpBtns[std::size_t(k)]; }
};

TEST_F(AvoidBombTest, StartDrawsEighteenHeightsAndTheBallLandsOnTheFirstPlatform) {
    EXPECT_TRUE(object("Canvas/IntroPanel").activeSelf());
    ASSERT_EQ(game->platforms.size(), 18u);
    for (int n = 1; n <= 18; ++n) {
        const glm::vec3 p = platform(n).object().position();
        EXPECT_GE(p.y, BallJump::kLowestPlatform) << n;
        EXPECT_LE(p.y, BallJump::kHighestPlatform) << n;
        EXPECT_FLOAT_EQ(p.x, 25.3f + 3.0f * float(n - 1)) << n;  // only the height is random
    }
    // Nothing scrolls during the intro; the ball resting on the first platform already counts.
    seconds(1.0f);
    EXPECT_FLOAT_EQ(game->f, 24.82f);
    EXPECT_EQ(platform(1).i, 1);
    EXPECT_EQ(newPlatforms(), 1);
    EXPECT_FLOAT_EQ(bar(), Platforms::kStep);
    EXPECT_TRUE(BallJump::check);
}

TEST_F(AvoidBombTest, TheTenthNewPlatformWinsNotTheEleventh) {
    seconds(1.0f);  // platform 1 counted
    game->StartGamePlay();
    for (int n = 2; n <= 9; ++n) land(n);
    EXPECT_EQ(newPlatforms(), 9);
    EXPECT_FALSE(Platforms::oneTime);
    EXPECT_FALSE(object("Canvas/WinPanel").activeSelf());
    // Nine steps fall short of the full bar whichever precision the comparison had used.
    EXPECT_LT(bar(), Platforms::kFullBar);

    land(10);
    EXPECT_EQ(bar(), Platforms::kFullBar);  // ten single-precision steps are exactly 5.39f
    EXPECT_TRUE(Platforms::oneTime);
    EXPECT_TRUE(object("Canvas/WinPanel").activeSelf());
    EXPECT_FALSE(object("Canvas/JumpLeft").activeSelf());
    EXPECT_FALSE(object("Canvas/JumpRight").activeSelf());
    EXPECT_TRUE(rt->log().contains("Single Call"));
    EXPECT_EQ(platform::settings(*rt).getInt("Coins"), 50);
    ASSERT_EQ(events("MiniGame"), 1);
    EXPECT_EQ(analytics->events.back().params.at("GameCompleted"), "Mini Game Bomb Completed ");
    EXPECT_EQ(interstitialsAsked(), 0);
    seconds(0.35f);
    EXPECT_EQ(interstitialsAsked(), 1);

    // The win runs once: later ticks and contacts add nothing more to coins or reports.
    land(11);
    seconds(1.0f);
    EXPECT_EQ(platform::settings(*rt).getInt("Coins"), 50);
    EXPECT_EQ(events("MiniGame"), 1);
}

TEST_F(AvoidBombTest, ASecondLandingOnAPlatformGivesNothing) {
    seconds(1.0f);
    game->StartGamePlay();
    land(2);
    const float afterFirst = bar();
    game->singleJump();
    EXPECT_FALSE(BallJump::check);

    land(2);  // back on the same platform
    EXPECT_EQ(bar(), afterFirst);
    EXPECT_EQ(platform(2).i, 1);
    EXPECT_FALSE(BallJump::check);
    // Without a re-armed jump no button press moves the ball, however often it is pressed.
    ball()->getComponent<Rigidbody>()->setVelocity({0.0f, 0.0f});
    for (int k = 0; k < 5; ++k) {
        game->singleJump();
        game->doubleJump();
    }
    EXPECT_EQ(ballVelocity(), glm::vec2(0.0f));

    land(3);  // a new platform re-arms it
    EXPECT_TRUE(BallJump::check);
    game->doubleJump();
    EXPECT_EQ(ballVelocity(), glm::vec2(game->doubleJumpX, game->doubleJumpY));
}

TEST_F(AvoidBombTest, AJumpReplacesTheBallsVelocity) {
    seconds(1.0f);
    game->StartGamePlay();
    ball()->getComponent<Rigidbody>()->setVelocity({-3.0f, -2.0f});
    game->singleJump();
    EXPECT_EQ(ballVelocity(), glm::vec2(game->singleJumpX, game->singleJumpY));
}

TEST_F(AvoidBombTest, CameraScrollsPerTickAndStopsAtItsEnd) {
    game->StartGamePlay();
    const float f0 = game->f;
    step(10);
    EXPECT_FLOAT_EQ(game->f, f0 + 10 * game->difficultyIncrement);
    SceneObject& cam = object("Camera");
    EXPECT_FLOAT_EQ(cam.position().x, game->f);
    EXPECT_FLOAT_EQ(cam.position().z, -10.0f);

    game->f = 72.68f;
    step(2);
    EXPECT_FALSE(game->check1);
    const float stopped = cam.position().x;
    EXPECT_GE(stopped, BallJump::kCameraStop);
    step(10);
    EXPECT_EQ(cam.position().x, stopped);
}

TEST_F(AvoidBombTest, JumpButtonsWorkOnlyWhileTheBallIsNotAheadOfTheCamera) {
    seconds(1.0f);
    game->StartGamePlay();
    step();
    EXPECT_TRUE(jumpButton(0).interactable);
    SceneObject& cam = object("Camera");
    ball()->setPosition({cam.position().x + 1.5f, 2.0f, 0.0f});
    step();
    EXPECT_FALSE(jumpButton(0).interactable);
    EXPECT_FALSE(jumpButton(1).interactable);
    // Without a ball the buttons are usable.
    rt->destroy(*ball());
    step(2);
    EXPECT_TRUE(jumpButton(0).interactable);
    EXPECT_TRUE(jumpButton(1).interactable);
}

TEST_F(AvoidBombTest, LeftBehindShowsTheFailPanelWithoutReportOrAdvert) {
    seconds(1.0f);
    game->StartGamePlay();
    // The host's own canvas is no business of the game.
    SceneObject& hostCanvas = rt->createObject("Canvas", nullptr, rt->findScene("Host"));
    SceneObject& hostChild = rt->createObject("Child", &hostCanvas);
    ball()->setPosition({game->f - 6.0f, 0.0f, 0.0f});
    step();
    EXPECT_FALSE(object("Canvas/JumpLeft").activeSelf());
    EXPECT_FALSE(object("Canvas/JumpRight").activeSelf());
    EXPECT_TRUE(hostChild.activeSelf());
    EXPECT_FALSE(game->failPanelShown());
    seconds(1.05f);
    EXPECT_TRUE(game->failPanelShown());
    EXPECT_EQ(events("MiniGame"), 0);
    EXPECT_EQ(interstitialsAsked(), 0);
    EXPECT_EQ(rt->time().timeScale(), 1.0f);
    // The camera stops once the panel shows.
    const float f = game->f;
    step(5);
    EXPECT_EQ(game->f, f);
}

TEST_F(AvoidBombTest, ABombHitWhileAFallsFailPanelIsPendingStillFails) {
    seconds(1.0f);
    game->StartGamePlay();
    SceneObject& b = *ball();
    b.setPosition({b.position().x, -4.5f, 0.0f});
    b.getComponent<Rigidbody>()->setGravityScale(0.0f);
    step();
    EXPECT_TRUE(game->isInvoking("next"));

    SceneObject& bomb = object("Bombs/GapBomb2");
    bomb.getComponent<BombTrigger>()->onOverlapBegin(ballCollider());
    EXPECT_TRUE(bomb.child(0)->activeSelf());  // the explosion
    EXPECT_FALSE(bomb.getComponent<SpriteRenderer>()->enabled());
    step();
    EXPECT_EQ(ball(), nullptr);
    seconds(1.05f);  // the fall's panel, then the bomb's fail steps
    EXPECT_TRUE(game->failPanelShown());
    EXPECT_EQ(rt->time().timeScale(), 0.0f);
    ASSERT_EQ(events("MiniGame"), 1);
    EXPECT_EQ(analytics->events.back().params.at("GameFailed"), "Mini Game Bomb Fail");
    EXPECT_EQ(interstitialsAsked(), 1);
    EXPECT_TRUE(rt->log().contains("Fail intersitial"));
    step();
    EXPECT_EQ(rt->find("GapBomb2"), nullptr);

    // Retry unfreezes time and reports the replay.
    game->Retry();
    EXPECT_EQ(rt->time().timeScale(), 1.0f);
    EXPECT_EQ(analytics->events.back().params.at("PlayingAgain"), "Mini Game Bomb Again");
}

TEST_F(AvoidBombTest, ThePhysicsReportsABombHitAndTheBallGoes) {
    seconds(1.0f);
    game->StartGamePlay();
    SceneObject& bomb = object("Bombs/GapBomb2");
    ball()->setPosition(bomb.position());
    step(3);
    EXPECT_EQ(ball(), nullptr);
    EXPECT_TRUE(bomb.child(0)->activeSelf());
    seconds(1.1f);
    EXPECT_TRUE(game->failPanelShown());
    EXPECT_EQ(rt->time().timeScale(), 0.0f);
}

TEST_F(AvoidBombTest, LeavingFromTheWinPanelClearsTheWinAndUnloads) {
    seconds(1.0f);
    for (int n = 2; n <= 10; ++n) land(n);
    ASSERT_TRUE(Platforms::oneTime);
    platform(1).next12();
    EXPECT_FALSE(Platforms::oneTime);
    step(3);
    EXPECT_EQ(rt->findScene("AvoidBomb"), nullptr);
    EXPECT_NE(rt->findScene("Host"), nullptr);
}

}  // namespace bombtest
