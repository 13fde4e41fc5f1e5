#pragma once
// The controller of a stand-in mini-game scene: a title picture with a win and a fail button,
// played through the common frame with the rules of the scene it sits in. It holds a game's
// place until the real game replaces its scene.
#include <optional>
#include <string>
#include <vector>

#include "game/minigames/MiniGameFrame.h"
#include "platform/core/Component.h"
#include "platform/render/ParticleSystem.h"

namespace game {

class StandInGame : public platform::Component {
  public:
    platform::ObjectRef winPanel;
    platform::ObjectRef failPanel;
    std::vector<platform::CompRef<platform::ParticleSystem>> winParticles;
    std::string gameScene;  // empty: the name of the scene this controller sits in
    bool oneTime = false;   // the win runs once

    void Win();
    void Fail();
    void LoadMain();
    void Retry();
    void ShowAd();
    void PlayWinParticles();
    void GamePlaySettings();

    void onCreate() override;

  private:
    const MiniGameFrame& frame();
    std::optional<MiniGameFrame> frame_;
};

}  // namespace game
