/*
 * Drives a prop between two local x bounds, one step per frame while isStart is set, and flips its
 * x scale at each end. The flags left and right hold the heading, and the sign of the scale has to
 * agree with it, positive for left and negative for right; on a mismatch the frame turns the prop
 * instead of moving it. Taps only change the state that onFrame reads, or switch the horn.
 */
#include "game/props/MoveLeftRight.h"

#include <glm/gtc/quaternion.hpp>

#include <algorithm>
#include <string>
#include <utility>

#include "game/props/PropsAudio.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/Runtime.h"
#include "platform/render/ParticleSystem.h"

namespace game {

namespace {
constexpr float kTyreStepDegrees = 5.0f;  // per frame, not per second
constexpr float kHornSeconds = 5.0f;
constexpr float kHurrySeconds = 5.0f;
constexpr float kHurryBoost = 200.0f;

void turnTyre(platform::SceneObject* tyre) {
    if (!tyre) return;
    tyre->setLocalRotation(tyre->localRotation() *
                           glm::angleAxis(glm::radians(kTyreStepDegrees), glm::vec3(0, 0, 1)));
}
}  // namespace

void MoveLeftRight::onStart() {
    // The selection screen's props move from the start.
    if (runtime().activeSceneName() == "2.Selection") StartCar();
    // Taken once, so a later change to MovingSpeed lasts only until SetDefaultValue runs.
    _clickedSpeed = MovingSpeed;
}

void MoveLeftRight::applyScaleX(float x) {
    glm::vec3 s = object().localScale();
    s.x = x;
    object().setLocalScale(s);
}

void MoveLeftRight::onFrame() {
    if (!isStart) return;
    turnTyre(tyre1.get());
    turnTyre(tyre2.get());

    platform::SceneObject& o = object();
    const float step = MovingSpeed * runtime().time().deltaTime();
    if (left) {
        // The bound is tested before the step, so the prop may pass it by less than one step: with
        // a bound of -400 and a step of 6, -398 goes to -404 and the next frame turns.
        if (o.localScale().x > 0.0f && o.localPosition().x > Left_X_Pos) {
            o.setLocalPosition(o.localPosition() - glm::vec3(step, 0.0f, 0.0f));
        } else {
            left = false;
            right = true;
            tempScale = -tempScale;
            applyScaleX(tempScale);
        }
    }
    // Not an else: a turn made just above already takes its first step right in this frame.
    if (right) {
        if (o.localScale().x < 0.0f && o.localPosition().x < Right_X_Pos) {
            o.setLocalPosition(o.localPosition() + glm::vec3(step, 0.0f, 0.0f));
        } else {
            left = true;
            right = false;
            tempScale = -tempScale;
            applyScaleX(tempScale);
        }
    }
}

void MoveLeftRight::StartCar() {
    isStart = !isStart;
    if (!Smoke) return;
    if (isStart)
        Smoke->Play();
    else
        Smoke->Stop();
}

void MoveLeftRight::PlayCarHorn() {
    const bool wasOn = std::exchange(playhorn, !playhorn);
    if (wasOn) {
        // Without this, the pending timed call would switch the horn on again after a tap had
        // stopped it.
        cancelInvoke("PlayCarHorn");
        if (carHorn) carHorn->stop();
    } else {
        props::playUnlessMuted(carHorn.get());
        // The timer calls this same method, which finds playhorn true and takes the stop branch.
        invoke("PlayCarHorn", kHornSeconds);
    }
}

void MoveLeftRight::PlayCrabSound() {
    const bool wasOn = std::exchange(playhorn, !playhorn);
    if (wasOn) {
        if (carHorn) carHorn->stop();
    } else {
        props::playUnlessMuted(carHorn.get());
    }
}

void MoveLeftRight::AquraimClicked() {
    // Added to the base speed, so repeated taps do not pile up: 300 becomes 500 and stays 500.
    MovingSpeed = _clickedSpeed + kHurryBoost;
    cancelInvoke("SetDefaultValue");
    invoke("SetDefaultValue", kHurrySeconds);
}

void MoveLeftRight::SetDefaultValue() {
    MovingSpeed = _clickedSpeed;
}

// Flips heading and scale together, which keeps their signs in agreement for onFrame.
void MoveLeftRight::ChangeDirection() {
    const bool oldLeft = left;
    left = !left;
    right = oldLeft;
    tempScale = -tempScale;
    applyScaleX(tempScale);
}

}  // namespace game
