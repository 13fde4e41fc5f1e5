#pragma once
// One on every platform of the bomb game. A platform's first contact re-arms the ball's jump
// and lengthens the progress bar that travels with the camera; a full bar wins, once.
#include <vector>

#include "game/minigames/MiniGameFrame.h"
#include "platform/core/Component.h"
#include "platform/core/Handle.h"
#include "platform/render/ParticleSystem.h"

namespace platform {
class SpriteRenderer;
}

namespace game {

class Platforms : public platform::Component {
  public:
    platform::ObjectRef camera;  // child 0 of its child 0 is the progress bar
    platform::ObjectRef next;    // the win panel
    platform::ObjectRef canvas;
    std::vector<platform::CompRef<platform::ParticleSystem>> levelWinParticles;
    static bool oneTime;  // the win sequence has run
    float f = kStep;      // progress one platform adds
    int i = 0;            // contacts counted (only the first counts)
    static float barFloat;

    // Single precision on purpose: ten steps of 0.539f add up to exactly 5.39f.
    static constexpr float kStep = 0.539f;
    static constexpr float kFullBar = 5.39f;

    void LoadMain();
    void next12();
    void ShowAd();
    void PlayWinParticles();
    void GamePlaySettings();

    // The progress bar under the camera; nullptr when the scene has none.
    platform::SpriteRenderer* progressBar() const;

    void onStart() override;
    void onFrame() override;
    void onContactBegin(platform::Collider& other) override;

  private:
    MiniGameFrame frame{*this, "AvoidBomb"};
};

}  // namespace game
