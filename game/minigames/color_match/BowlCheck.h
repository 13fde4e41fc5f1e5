#pragma once
// On every bowl; a bowl is named after its colour, and a ball's name contains its colour. A
// ball that reaches a bowl of its own colour raises the progress bar and is renamed so it never
// counts twice; five such balls fill the bar and win. The game cannot be lost.
#include <vector>

#include "game/minigames/MiniGameFrame.h"
#include "platform/core/Component.h"
#include "platform/core/SceneObject.h"
#include "platform/render/ParticleSystem.h"

namespace platform {
class Collider;
class SpriteRenderer;
}  // namespace platform

namespace game {

class BowlCheck : public platform::Component {
  public:
    static constexpr float kStep = 1.078f;  // bar height a correct ball adds
    static constexpr float kFull = 5.39f;   // bar height of a full bar, and of the win
    static constexpr float kBarWidth = 0.52f;
    static constexpr const char* kCounted = "Zubrik Done";

    platform::ObjectRef next;  // win panel
    std::vector<platform::CompRef<platform::ParticleSystem>> levelWinParticles;

    static bool oneTime;         // the win sequence has run
    static float barIncerement;  // the last computed bar height

    void LoadMain();
    void next12();
    void Retry();
    void ShowAd();
    void PlayWinParticles();
    void GamePlaySettings();

    void onStart() override;
    void onContactBegin(platform::Collider& other) override;

    // The fill of "BarEmpty" (its child 0), nullptr without one.
    static platform::SpriteRenderer* progressBar();

  private:
    void win();

    MiniGameFrame frame{*this, "ColorMatch"};
};

}  // namespace game
