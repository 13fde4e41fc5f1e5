#pragma once
// The bomb game's controller: the intro panel, the random platform heights, the two jumps, the
// camera that scrolls on its own, the jump buttons' state, and the left-behind and fall checks.
// Leaving and retry go through the common mini-game frame.
#include <vector>

#include "game/minigames/MiniGameFrame.h"
#include "platform/core/Component.h"
#include "platform/core/Handle.h"
#include "platform/render/Button.h"

namespace game {

class BallJump : public platform::Component {
  public:
    platform::ObjectRef ball;  // has a 2D body; named "ball" for the frame checks
    float singleJumpX = 0.0f;
    float singleJumpY = 0.0f;
    float doubleJumpX = 0.0f;
    float doubleJumpY = 0.0f;
    // The ball may jump: armed at start and by each platform's first contact, cleared by a jump.
    static bool check;
    std::vector<platform::ObjectRef> platforms;
    platform::ObjectRef camera;
    float difficultyIncrement = 0.0f;  // camera step per frame tick, world units
    bool check1 = true;                // the camera is scrolling
    float f = 24.82f;                  // the camera's x
    bool startthegame = false;
    platform::ObjectRef popUp;
    platform::ObjectRef failPanel;
    std::vector<platform::CompRef<platform::Button>> jumpBtns;

    static constexpr int kPlatformHeights = 18;
    static constexpr float kLowestPlatform = -1.86f;
    static constexpr float kHighestPlatform = -0.34f;
    static constexpr float kCameraStop = 72.69f;
    static constexpr float kButtonsAhead = 1.0f;  // ball this far past the camera: no jumping
    static constexpr float kLeftBehind = 5.4f;    // ball this far behind the camera: lost
    static constexpr float kFallen = -4.0f;       // ball this low: lost
    static constexpr float kFailPanelDelay = 1.0f;

    void StartGamePlay();
    void singleJump();
    void doubleJump();
    void next();  // shows the fail panel
    void LoadMain();
    void Retry();
    void BtnStatus(bool status);
    void next123();
    void GamePlaySettings();

    bool failPanelShown() const;

    void onStart() override;
    void onFrame() override;

  private:
    void jump(float vx, float vy);

    MiniGameFrame frame{*this, "AvoidBomb"};
};

}  // namespace game
