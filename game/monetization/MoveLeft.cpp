/*
 * Flies an object to the right frame by frame, rests it at the end and jumps it back, and turns a
 * press into a gated visit to the store page, after which a stored setting keeps it hidden.
 */
#include "game/monetization/MoveLeft.h"

#include "game/monetization/AnalyticsVantor.h"
#include "game/monetization/Links.h"
#include "game/monetization/ParentalGate.h"
#include "platform/core/Runtime.h"
#include "platform/device/Device.h"
#include "platform/settings/SettingsStore.h"

namespace game {

void MoveLeft::onEnable() {
    if (platform::settings(runtime()).getInt(kGiveRateKey) == 1) object().setActive(false);
}

void MoveLeft::onStart() {
    xStartPos = object().localPosition().x;
    tempTime = timeDelay;
    giveWay_.collect(runtime(), object());
}

void MoveLeft::onFrame() {
    if (!giveWay_.update(runtime(), object())) return;  // a finger is down: hold still
    const float dt = runtime().time().deltaTime();
    glm::vec3 p = object().localPosition();
    // The test comes before the step, so a flight can overshoot by up to one step: at 300 units
    // per second and 0.02 s, 6 units.
    if (p.x < right_X_Pos) {
        p.x += MovingSpeed * dt;
        object().setLocalPosition(p);
    } else if (tempTime > 0.0f) {
        tempTime -= dt;
    } else {
        tempTime = timeDelay;
        p.x = xStartPos;
        object().setLocalPosition(p);
    }
}

void MoveLeft::RateBtnClicked() {
    // Stored before the gate answers, so a cancelled gate also retires the bird.
    platform::settings(runtime()).setInt(kGiveRateKey, 1);
    AnalyticsVantor::EventReport(analyticsScenes::GamePlay, analyticsGameEvents::RateGame,
                                 "Bird Btn Clicked");
    // The bird goes at the press; the store page opens only past the parental gate.
    ParentalGate::ask([url = appStoreUrl(links())] { platform::device().openUrl(url); });
    object().setActive(false);
}

}  // namespace game
