#include "game/props/CustumSpriteAnimation.h"

#include "platform/core/Runtime.h"
#include "platform/render/Image.h"

namespace game {

void CustumSpriteAnimation::onValidate() {
    if (int(playSingleTime) + int(pingPong) + int(loop) >= 2) {
        runtime().log().error("Only One type Canbe Activated");
        playSingleTime = pingPong = loop = false;
    }
}

void CustumSpriteAnimation::onEnable() {
    myImg = platform::CompRef<platform::Image>(object().getComponent<platform::Image>());
    AnimationStatus(playAnimation);
}

void CustumSpriteAnimation::onDisable() {
    StopCoroutine_Custum();
}

void CustumSpriteAnimation::AnimationStatus(bool action) {
    playAnimation = action;
    StopCoroutine_Custum();
    // An inactive prop starts again from its enable hook.
    if (!isActiveAndEnabled()) return;
    finished_ = false;
    const platform::RoutineHandle id = startRoutine(PlaySpriteAnimation());
    routine_ = finished_ ? 0 : id;  // it may end before its first wait
}

void CustumSpriteAnimation::StopCoroutine_Custum() {
    if (routine_ != 0) stopRoutine(routine_);
    routine_ = 0;
}

void CustumSpriteAnimation::show(std::size_t i) {
    if (myImg && i < spriteAnimation.size()) myImg->sprite = spriteAnimation[i];
}

platform::Routine CustumSpriteAnimation::PlaySpriteAnimation() {
    // One pass per turn of this loop; a looping or ping-pong animation starts its next pass at
    // once. With no frames nothing would ever wait, so an empty list does not run at all.
    while (playAnimation && !spriteAnimation.empty()) {
        std::size_t i = 0;
        while (i < spriteAnimation.size() && playAnimation) {
            show(i);
            co_await platform::WaitSeconds{spriteSwitchSpeed};
            ++i;
        }
        if (i == spriteAnimation.size() && !spriteAnimation.empty() && pingPong && playAnimation) {
            i = spriteAnimation.size() - 1;
            while (i > 0 && playAnimation) {
                co_await platform::WaitSeconds{spriteSwitchSpeed};
                show(i);
                --i;
            }
        }
        if (!loop && !pingPong) break;
    }
    finished_ = true;
    routine_ = 0;
}

}  // namespace game
