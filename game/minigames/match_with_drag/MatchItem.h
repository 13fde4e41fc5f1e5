#pragma once
// The controller of the line-matching game: the hint, the win and fail panels, the two result
// sprites and every question. The questions judge themselves (DragAndDrawLine); when the last
// one leaves every result shown, this ends the game through the common frame and locks them all.
#include <vector>

#include "game/minigames/MiniGameFrame.h"
#include "platform/core/Assets.h"
#include "platform/core/Component.h"
#include "platform/core/SceneObject.h"
#include "platform/render/ParticleSystem.h"

namespace game {

class MatchItem : public platform::Component {
  public:
    static constexpr int kTicksToBeat = 3;  // more ticks than this win
    static constexpr float kWinAdDelay = 0.3f;

    platform::ObjectRef tutorial;  // the hint, gone at the first touch
    platform::ObjectRef next;      // win panel
    platform::ObjectRef fail;      // fail panel
    const platform::Sprite* tick = nullptr;
    const platform::Sprite* cross = nullptr;
    std::vector<platform::ObjectRef> controllers_matching;  // every question
    std::vector<platform::CompRef<platform::ParticleSystem>> winParticles;

    void LoadMain();
    void Retry();
    // The interstitial 0.3 s later.
    void ShowWinAd();
    void ShowAd();
    void PlayWinParticles();
    void GamePlaySettings();

    // The end of the game, once: won with more than three ticks, else failed. Every question is
    // locked afterwards.
    void gameOver(int ticks);
    bool isOver() const { return over_; }

  private:
    void lockQuestions();

    bool over_ = false;
    MiniGameFrame frame{*this, "Match With Drag"};
};

}  // namespace game
