#include "game/minigames/avoid_bomb/BallJump.h"

#include <array>

#include "game/minigames/avoid_bomb/AvoidBombCommon.h"
#include "game/shell/AudioManager.h"
#include "platform/core/Runtime.h"
#include "platform/physics/Rigidbody.h"

namespace game {

bool BallJump::check = true;

void BallJump::onStart() {
    if (popUp) popUp->setActive(true);
    check = true;
    check1 = true;
    // All heights are drawn first, so the sequence of draws does not depend on the layout.
    std::array<float, kPlatformHeights> heights{};
    for (float& h : heights) h = runtime().random().range(kLowestPlatform, kHighestPlatform);
    for (std::size_t j = 0; j < platforms.size() && j < heights.size(); ++j) {
        if (platform::SceneObject* p = platforms[j].get())
            p->setPosition({p->position().x, heights[j], 0.0f});
    }
}

void BallJump::StartGamePlay() {
    if (popUp) popUp->setActive(false);
    startthegame = true;
    BtnStatus(true);
}

void BallJump::next123() {
    if (popUp) popUp->setActive(false);
    startthegame = true;
}

void BallJump::singleJump() {
    jump(singleJumpX, singleJumpY);
}

void BallJump::doubleJump() {
    jump(doubleJumpX, doubleJumpY);
}

void BallJump::jump(float vx, float vy) {
    if (!check) return;
    if (AudioManager* audio = AudioManager::instance.get()) audio->Play("jump");
    check = false;
    // The jump replaces the ball's velocity rather than adding to it.
    if (platform::SceneObject* b = ball.get())
        if (auto* body = b->getComponent<platform::Rigidbody>()) body->setVelocity({vx, vy});
}

void BallJump::BtnStatus(bool status) {
    for (const auto& btn : jumpBtns)
        if (platform::Button* b = btn.get()) b->interactable = status;
}

bool BallJump::failPanelShown() const {
    return failPanel && failPanel->activeSelf();
}

void BallJump::next() {
    if (frame.won()) return;
    if (failPanel) failPanel->setActive(true);
}

void BallJump::onFrame() {
    // A won game is over: the camera stops, and the ball it leaves behind loses nothing.
    if (!startthegame || frame.won()) return;
    platform::SceneObject* cam = camera.get();
    if (!cam) return;

    if (check1 && !failPanelShown()) {
        f += difficultyIncrement;
        cam->setPosition({f, cam->position().y, -10.0f});
        const platform::SceneObject* b = ball.get();
        BtnStatus(!(b && b->position().x > cam->position().x + kButtonsAhead));
    }

    // These repeat on every tick while they hold; each delayed call only shows the panel again.
    if (platform::SceneObject* b = avoid_bomb::findInGame(*this, "ball")) {
        if (b->position().x < cam->position().x - kLeftBehind) {
            avoid_bomb::hideJumpButtons(*this);
            invoke("next", kFailPanelDelay);
        }
        if (b->position().y <= kFallen) invoke("next", kFailPanelDelay);
    }

    if (cam->position().x >= kCameraStop) check1 = false;
}

void BallJump::LoadMain() {
    frame.leave();
}

void BallJump::Retry() {
    frame.retry();
}

void BallJump::GamePlaySettings() {
    frame.restoreHost();
}

}  // namespace game
