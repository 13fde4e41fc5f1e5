#include "game/rooms/Laboratory.h"

#include <string>

#include "game/monetization/AnalyticsVantor.h"
#include "game/sandbox/SandboxCommon.h"
#include "platform/anim/Animation.h"
#include "platform/core/Runtime.h"
#include "platform/render/Image.h"
#include "platform/render/Text.h"
#include "platform/text/Strings.h"

namespace game {

namespace {
constexpr float kFanStep = -10.0f;     // degrees a frame, so the speed follows the frame rate
constexpr float kCountPause = 0.01f;   // seconds between two shown grams
constexpr int32_t kGramsPerItem = 10;  // n items weigh n*10-10 .. n*10-1 g
}  // namespace

using sandbox::playSound;
using sandbox::stopSound;

void Laboratory::onStart() {
    AnalyticsVantor::EventReport(analyticsScenes::GamePlay, analyticsGameEvents::SceneStart,
                                 "Laboratory");
}

void Laboratory::onFrame() {
    if (rotateFan && fanWing) {
        glm::vec3 e = fanWing->localEuler();
        e.z += kFanStep;
        fanWing->setLocalEuler(e);
    }
    const int32_t n = itemsOnPan();
    if (n != weightMachineChild) {
        weightMachineChild = n;
        CalculateWeight();
    }
}

int32_t Laboratory::itemsOnPan() const {
    return machineCollider ? int32_t(machineCollider->childCount()) : 0;
}

void Laboratory::FanClick() {
    const bool wasOn = rotateFan;
    rotateFan = !rotateFan;
    if (wasOn)
        stopSound("Fan");
    else
        playSound("Fan");
}

namespace {
// A stopped clip keeps the pose it had; a prop with a "Still" clip is put back at rest by it.
constexpr const char* kRestClip = "Still";

// Rings or silences a prop whose animation and looping sound go together.
void toggleRinging(platform::Animation* anim, const char* sound) {
    if (anim && anim->isPlaying() && anim->currentClip() != kRestClip) {
        anim->stop();
        if (anim->clips.find(kRestClip)) anim->play(kRestClip);
        sandbox::stopSound(sound);
    } else {
        if (anim) anim->play();
        sandbox::playSound(sound);
    }
}
}  // namespace

void Laboratory::FireBellClicked() {
    toggleRinging(fireBell.get(), "FireBell");
}

void Laboratory::TelePhone() {
    toggleRinging(telephone.get(), "Telephone");
}

void Laboratory::ComputerScreenClicked() {
    if (computerScreen) computerScreen->setEnabled(!computerScreen->enabled());
    playSound("Click");
}

void Laboratory::BurnerClicked() {
    if (burner && burner->sprite == burnerOn) {
        burner->sprite = burnerOff;
        stopSound("Fire");
    } else {
        if (burner) burner->sprite = burnerOn;
        playSound("Fire");
    }
}

void Laboratory::CalculateWeight() {
    if (weightMachineText) weightMachineText->setEnabled(true);
    calculateWeight = true;
    startRoutine(EnableWeightMachineText());
}

void Laboratory::showWeight(int32_t grams) {
    if (weightMachineText) weightMachineText->text = platform::fillIn(
            platform::localized(runtime(), "scale.grams", "%1 g"), {std::to_string(grams)});
}

platform::Routine Laboratory::EnableWeightMachineText() {
    const int32_t n = itemsOnPan();
    if (n == 0) {
        if (weightMachineText) weightMachineText->setEnabled(false);
        co_return;
    }
    const int32_t maxNumber = n * kGramsPerItem;
    const int32_t minNumber = n == 1 ? 1 : n * kGramsPerItem - kGramsPerItem;
    weight2Show = runtime().random().range(minNumber, maxNumber);
    int32_t tempWeight = 0;
    // weight2Show is read afresh each step: a newer weighing may have replaced it.
    while (tempWeight < weight2Show) {
        ++tempWeight;
        co_await platform::WaitSeconds{kCountPause};
        showWeight(tempWeight);
    }
    showWeight(weight2Show);
}

}  // namespace game
