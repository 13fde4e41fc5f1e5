#pragma once
// On every bomb: whatever enters it (the ball) is blown up, the explosion shows, and a second
// later play freezes and the game fails through the common frame.
#include "game/minigames/MiniGameFrame.h"
#include "platform/core/Component.h"

namespace game {

class BombTrigger : public platform::Component {
  public:
    static constexpr float kFailDelay = 1.0f;

    // The delayed fail: the bomb goes, time stops, the fail panel, the report and an advert.
    void next();

    void onOverlapBegin(platform::Collider& other) override;

  private:
    MiniGameFrame frame{*this, "AvoidBomb"};
};

}  // namespace game
