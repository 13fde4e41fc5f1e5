/*
 * Turns taps on the nursery's props into animation, particle and sound changes, and runs the
 * scale's count. Fan and clock taps flip flags that onFrame reads to turn the sprites, while the
 * other props switch on the spot. The water buttons use shared helpers that call a stop operation
 * by name after a delay. CalculateWeight, also published as a hook in onCreate, starts a routine
 * that writes the numbers, while onFrame darkens the display as long as the collider has no
 * children.
 */
#include "game/rooms/Nursery.h"

#include <glm/gtc/quaternion.hpp>

#include <string>

#include "game/monetization/AnalyticsVantor.h"
#include "game/props/MoveLeftRight.h"
#include "game/rooms/TapWater.h"
#include "game/sandbox/RoomHooks.h"
#include "game/sandbox/SandboxCommon.h"
#include "game/shell/AudioManager.h"
#include "platform/core/Runtime.h"
#include "platform/render/Button.h"
#include "platform/render/Image.h"
#include "platform/render/ParticleSystem.h"
#include "platform/render/Text.h"
#include "platform/text/Strings.h"

namespace game {

using sandbox::playSound;
using sandbox::stopSound;

namespace {

// Fixed steps per frame, so the speed follows the frame rate.
constexpr float kFanStepDegrees = -5.0f;
// At one degree a frame a full turn takes 360 frames; the fan's five degrees need only 72.
constexpr float kClockStepDegrees = -1.0f;
// The wait asked for per pound, so a count to 100 asks for one second in all.
constexpr float kCountStepSeconds = 0.01f;

// Adds the step to the current local rotation, so repeated calls accumulate; angleAxis takes
// radians, hence the conversion.
void turn(platform::SceneObject* o, float degrees) {
    if (!o) return;
    o->setLocalRotation(o->localRotation() *
                        glm::angleAxis(glm::radians(degrees), glm::vec3(0.0f, 0.0f, 1.0f)));
}

// A missing object counts as inactive, so a toggle built on this takes its switch-on branch.
bool activeInHierarchy(const platform::ObjectRef& o) {
    return o && o->activeInHierarchy();
}

void setActive(const platform::ObjectRef& o, bool active) {
    if (o) o->setActive(active);
}

void play(const platform::CompRef<platform::ParticleSystem>& p) {
    if (p) p->Play();
}

void stop(const platform::CompRef<platform::ParticleSystem>& p) {
    if (p) p->Stop();
}

}  // namespace

void Nursery::onCreate() {
    // The entries are positional: the weighing callback sits second, whereas the test room fills
    // the fourth with its examination.
    RoomHooks::nursery = {
        platform::CompRef<platform::Component>(this), [this] { CalculateWeight(); }, {}, {}};
}

void Nursery::onStart() {
    AnalyticsVantor::EventReport(analyticsScenes::GamePlay, analyticsGameEvents::SceneStart,
                                 " Nursery");
}

void Nursery::onFrame() {
    if (playFan) turn(fanWing.get(), kFanStepDegrees);
    if (playClock) turn(clockNeddle.get(), kClockStepDegrees);

    // Nobody on the scale: the display goes dark whatever a count is doing.
    if (weightMachineCollider && weightMachineCollider->childCount() == 0) {
        // Only the text is disabled; the routine goes on counting until it ends or the next
        // CalculateWeight replaces it.
        if (weightMachineText) weightMachineText->setEnabled(false);
        // Stopped only while it plays, so a room without the sound logs once, not every frame.
        auto* am = AudioManager::instance.get();
        auto* src = am ? am->sourceOf("Weight") : nullptr;
        // A non-null src implies a non-null am, so the call needs no second check.
        if (src && src->isPlaying()) am->Stop("Weight");
    }
}

void Nursery::FanClicked() {
    const bool wasOn = playFan;
    playFan = !playFan;
    if (wasOn)
        stopSound("Fan");
    else
        playSound("Fan");
}

void Nursery::ClockClicked() {
    const bool wasOn = playClock;
    playClock = !playClock;
    if (wasOn)
        stopSound("Clock");
    else
        playSound("Clock");
}

void Nursery::AC_ButtonClicked() {
    // The "on" button's visibility is the only record of the state; no separate flag has to be
    // kept in step.
    if (activeInHierarchy(acBtnOn)) {
        setActive(acBtnOn, false);
        setActive(acBtnOff, true);
        stopSound("AC");
    } else {
        setActive(acBtnOn, true);
        setActive(acBtnOff, false);
        playSound("AC");
    }
}

void Nursery::MachineClicked() {
    if (activeInHierarchy(heartMachine)) {
        setActive(heartMachine, false);
        stopSound("HeartMachine");
    } else {
        setActive(heartMachine, true);
        playSound("HeartMachine");
    }
}

void Nursery::NeckClicked() {
    // The particle system's own state decides the branch, and the handle's sprite and the sound
    // follow it.
    if (bathWaterParticle && bathWaterParticle->isPlaying()) {
        bathWaterParticle->Stop();
        if (bathHandle) bathHandle->sprite = off;
        stopSound("TapWater");
    } else {
        play(bathWaterParticle);
        if (bathHandle) bathHandle->sprite = on;
        playSound("TapWater");
    }
}

void Nursery::TrainClicked() {
    if (train) {
        train->isStart = !train->isStart;
        // Tested after the flip, so the smoke follows the train's new state.
        if (train->isStart)
            play(trainSmoke);
        else
            stop(trainSmoke);
    }
    playSound("ToyTrain");
}

void Nursery::TVClicked() {
    if (tv) tv->setEnabled(!tv->enabled());
    playSound("Click");
}

void Nursery::RedButtonClicked() {
    // The string must equal the operation name registered for this component, because the delayed
    // call finds the method by name.
    runTapWater(*this, redBtn.get(), red_water.get(), "StopRedWater", kWaterSeconds);
}

void Nursery::GreenButtonClicked() {
    runTapWater(*this, greenBtn.get(), green_water.get(), "StopGreenWater", kWaterSeconds);
}

void Nursery::StopRedWater() {
    stopTapWater(redBtn.get(), red_water.get());
}

void Nursery::StopGreenWater() {
    stopTapWater(greenBtn.get(), green_water.get());
}

void Nursery::CalculateWeight() {
    // The character must already be a child of weightMachineCollider, or the next onFrame disables
    // the text again.
    if (weightMachineText) weightMachineText->setEnabled(true);
    calculateWeight = true;
    playSound("Weight");
    // The newest sitter owns the display: a count still running for someone who stood up
    // would otherwise write its numbers between the new one's.
    stopRoutine(weighing_);
    weighing_ = startRoutine(EnableWeightMachineText());
}

void Nursery::showWeight(int32_t pounds) {
    if (weightMachineText) weightMachineText->text = platform::fillIn(
            platform::localized(runtime(), "scale.pounds", "%1 Pound"), {std::to_string(pounds)});
}

platform::Routine Nursery::EnableWeightMachineText() {
    // Passing 120, one past the heaviest, keeps 119 reachable when range excludes its upper end.
    const int32_t weight2Show = runtime().random().range(kLightestPounds, kHeaviestPounds + 1);
    int32_t tempWeight = 0;
    // Each number appears after its wait: a target of 80 takes 80 waits and shows 1 to 80.
    while (tempWeight < weight2Show) {
        ++tempWeight;
        co_await platform::WaitSeconds{kCountStepSeconds};
        showWeight(tempWeight);
    }
    showWeight(weight2Show);
}

}  // namespace game
