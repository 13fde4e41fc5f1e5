#pragma once
// The tray of the burger game. The player drags it along the bottom; an ingredient landing
// within kCatchReach of the top of the stack is stacked on it (the tray's last child is the top),
// others tip over and fall through. The counter of ingredients still needed runs down to 0 for
// the win; a top bun caught while it is above 0 fails the game.
//
// Children: the tray's own pieces first (at least one, the bottom of the stack), then every
// caught ingredient in catching order.
#include <glm/glm.hpp>

#include <vector>

#include "game/minigames/MiniGameFrame.h"
#include "platform/core/Component.h"
#include "platform/core/SceneObject.h"
#include "platform/render/ParticleSystem.h"
#include "platform/render/Text.h"
#include "platform/tween/Tween.h"

namespace platform {
class BoxCollider;
}  // namespace platform

namespace game {

class BurgerDrag : public platform::Component {
  public:
    static constexpr float kTrayY = -2.69f;
    static constexpr float kCatchReach = 0.18f;
    static constexpr float kBarFull = 5.39f;
    static constexpr float kBarWidth = 0.52f;
    // The collider's top rises by one layer per catch; its bottom stays.
    static constexpr float kLayerHeight = 0.2556088f;
    static constexpr float kLayerHalf = 0.1278044f;
    static constexpr int kMinCount = 9;  // the counter starts at 9 to 16
    static constexpr int kMaxCount = 16;

    // The game is over (won or failed); also read by Generate and DestroyObjects.
    static bool done;

    glm::vec3 offset{0.0f};  // tray minus the pointer's world point, taken at the press
    float f = 0.0f;          // the collider's vertical offset
    float f1 = 0.0f;         // the collider's height
    float forBar = 0.0f;     // progress per catch
    platform::ObjectRef failPanel;
    platform::ObjectRef winPanel;
    std::vector<platform::CompRef<platform::ParticleSystem>> winParticles;
    platform::CompRef<platform::Text> counter;
    int count = 0;  // ingredients still to catch

    // Leave the game (both buttons do the same).
    void LoadMain();
    void next12();
    void Retry();
    // The fail sequence.
    void next();
    void ShowAd();
    void PlayWinParticles();
    void GamePlaySettings();

    void onStart() override;
    void onFrame() override;
    void onContactBegin(platform::Collider& other) override;
    void onPointerPress() override;
    void onPointerDrag() override;

  private:
    // The world point under the pointer, through the camera that shows this game.
    glm::vec3 pointerWorld() const;
    void catchIngredient(platform::SceneObject& item, platform::Collider& collider);
    void growBar();
    void squash(float scaleY);
    void showCount();

    MiniGameFrame frame_{*this, "BurgerGame"};
    platform::Tween squash_;
    bool won_ = false;  // the win runs once even without a win panel
    float barBottom_ = 0.0f;
};

}  // namespace game
