#pragma once
#include "game/monetization/GiveWay.h"
#include "platform/core/Component.h"

namespace game {

// The rate bird: flies right across the screen with its rate button, waits at the end, jumps
// back and flies again, until it was pressed once ("GiveRate" = 1); then it never shows again.
class MoveLeft : public platform::Component {
  public:
    static constexpr const char* kGiveRateKey = "GiveRate";

    float right_X_Pos = 0.0f;    // local x where a flight ends
    float MovingSpeed = 300.0f;  // local units per second
    float xStartPos = 0.0f;
    float timeDelay = 10.0f;  // seconds of rest at the end of a flight
    float tempTime = 0.0f;

    void RateBtnClicked();

    void onEnable() override;
    void onStart() override;
    void onFrame() override;

  private:
    GiveWay giveWay_;
};

}  // namespace game
