#pragma once
// Frame-by-frame animation of a UI image: once, in a loop or back and forth, holding each frame
// `spriteSwitchSpeed` seconds of game time.
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Fields.h"
#include "platform/core/Routine.h"

namespace platform {
class Image;
}

namespace game {

class CustumSpriteAnimation : public platform::Component {
  public:
    platform::CompRef<platform::Image> myImg;
    std::vector<const platform::Sprite*> spriteAnimation;
    bool playSingleTime = false;
    bool pingPong = false;
    bool loop = false;
    bool playAnimation = false;
    float spriteSwitchSpeed = 0.5f;

    // Sets `playAnimation` and restarts the animation from frame 0 (never two at once).
    void AnimationStatus(bool action);
    // Stops the running animation, leaving `playAnimation` as it is.
    void StopCoroutine_Custum();
    // The animation routine runs now.
    bool running() const { return routine_ != 0; }

    void onValidate() override;
    void onEnable() override;
    void onDisable() override;

  private:
    platform::Routine PlaySpriteAnimation();
    void show(std::size_t i);

    platform::RoutineHandle routine_ = 0;
    bool finished_ = false;
};

}  // namespace game
