/*
 * Drives the test room from taps, a published examination hook and a per-frame clock refresh.
 * Actions with a later half schedule it through invoke under a registered operation name: closing
 * doors remove the seat, an examination repeats its sound and then shows its result, and water
 * stops. Most state is read back from the scene objects, such as a door's scale or an image's
 * enabled flag, and the printed reports are counted in a field.
 */
#include "game/rooms/TestSceneController.h"

#include <string>

#include "game/monetization/AnalyticsVantor.h"
#include "game/rooms/ClockFace.h"
#include "game/rooms/TapWater.h"
#include "game/sandbox/RoomHooks.h"
#include "game/sandbox/SandboxCommon.h"
#include "platform/anim/Animation.h"
#include "platform/core/Runtime.h"
#include "platform/physics/Collider.h"
#include "platform/render/Button.h"
#include "platform/render/Image.h"
#include "platform/render/ParticleSystem.h"
#include "platform/render/Text.h"
#include "platform/tween/Tween.h"

namespace game {

using platform::SceneObject;
using sandbox::playSound;
using sandbox::stopSound;

void TestSceneController::onCreate() {
    // The examination callback belongs in the fourth position; the nursery uses the second for
    // weighing.
    RoomHooks::testRoom = {
        platform::CompRef<platform::Component>(this), {}, {}, [this] { EximeActivate(); }};
}

void TestSceneController::onDestroy() {
    // Cleared only while the hook still names this instance, so a test room that registered later
    // keeps its entry.
    if (RoomHooks::testRoom.owner.get() == this) RoomHooks::testRoom = {};
}

void TestSceneController::onStart() {
    AnalyticsVantor::EventReport(analyticsScenes::GamePlay, analyticsGameEvents::SceneStart,
                                 " Test Lab");
}

void TestSceneController::onFrame() {
    const platform::ClockTime now = runtime().time().localClock();
    // Clocks and separators pair up by index; a clock beyond the end of the separator list is
    // drawn with a null separator.
    for (std::size_t i = 0; i < digitalClock.size(); ++i)
        if (platform::Text* t = digitalClock[i].get())
            showClockTime(*t, i < seprater.size() ? seprater[i].get() : nullptr, now);
    // Taken from the wall clock, so all separators blink together: shown at second 4, hidden at
    // second 5.
    const bool even = now.second % 2 == 0;
    for (auto& s : seprater)
        if (s) s->setEnabled(even);
}

// --- the cabin ---------------------------------------------------------------------------

void TestSceneController::DoorClickd(int32_t ind) {
    // Stays null for an index other than 1 or 2 or for a missing door, and then only the sound
    // plays.
    SceneObject* door = nullptr;
    float closed = 0.0f;
    if (ind == 1) {
        door = doorR.get();
        closed = kRightClosed;
    } else if (ind == 2) {
        door = doorL.get();
        closed = kLeftClosed;
    }
    if (door) {
        // Exactly the closed scale: anything else is open or on its way.
        if (door->localScale().x == closed) {
            ScaleDoor(doorR.get(), kRightOpen);
            ScaleDoor(doorL.get(), kLeftOpen);
            // A removal still due from an earlier close would take the seat from open doors.
            cancelInvoke("ActivateMachineCollider");
            if (SceneObject* seat = machineCollider.get()) seat->setActive(true);
        } else {
            // A door caught mid-slide also lands here: a left door at 0.7 is not exactly 1, so
            // both are sent shut.
            ScaleDoor(doorL.get(), kLeftClosed);
            ScaleDoor(doorR.get(), kRightClosed);
        }
    }
    playSound("SlideDoor");
}

void TestSceneController::ScaleDoor(SceneObject* _door, float scale) {
    if (!_door) return;
    platform::tween::scaleX(*_door, scale, kDoorSeconds);
    // Exact comparison works because callers pass the constants themselves. The right door closes
    // at -1, so one closing schedules the removal once, through the left door, timed to the end of
    // its slide.
    if (scale == kLeftClosed) invoke("ActivateMachineCollider", kDoorSeconds);
}

void TestSceneController::ActivateMachineCollider() {
    if (SceneObject* seat = machineCollider.get()) seat->setActive(false);
}

// --- the examination ---------------------------------------------------------------------

void TestSceneController::EximeActivate() {
    // Hides the previous result first, so a repeated examination does not show it beside the
    // skeleton image.
    if (result) result->setEnabled(false);
    if (skelton) skelton->setEnabled(true);
    if (machineHead) machineHead->play();
    playSound("MachineMovement");
    // Both delays count from this moment: the sound repeats at 1.5 seconds and the result appears
    // at 4.
    invoke("GenerateResult", kResultSeconds);
    invoke("ReplaySound", kReplaySeconds);
}

void TestSceneController::ReplaySound() {
    playSound("MachineMovement");
}

void TestSceneController::GenerateResult() {
    if (result) result->setEnabled(true);
    if (skelton) skelton->setEnabled(false);
    playSound("Warning");
}

// --- the printer -------------------------------------------------------------------------

void TestSceneController::ReportBtnClicked() {
    // The sixth print raises the count to 6 and later taps end here; nothing in this class lowers
    // it.
    if (numberOfReport >= kMaxReports) return;
    SceneObject* prefab = reportPrefab.get();
    SceneObject* outlet = reportMask.get();
    // Checked before the count goes up, so a failed print does not use one of the six.
    if (!prefab || !outlet) {
        runtime().log().error("TestSceneController: no report or printer outlet to print with");
        return;
    }
    ++numberOfReport;
    SceneObject& copy = runtime().instantiate(*prefab, outlet);
    if (auto* box = copy.getComponent<platform::BoxCollider>()) box->setEnabled(false);
    // Starts 40 units above its resting place in the outlet, then slides down to 0 over one
    // second.
    copy.setLocalPosition({0.0f, 40.0f, 0.0f});
    // The callback holds a reference it can test, since the paper may be gone before the slide
    // ends.
    platform::ObjectRef paper(&copy);
    platform::tween::moveLocalY(copy, 0.0f, 1.0f).onComplete([paper] {
        if (!paper) return;
        // Out of the printer: the sandbox may pick it up now.
        if (auto* box = paper->getComponent<platform::BoxCollider>()) box->setEnabled(true);
    });
}

// --- the props ---------------------------------------------------------------------------

void TestSceneController::TableLampClicked() {
    if (tableLamp) {
        const bool wasOn = tableLamp->enabled();
        tableLamp->setEnabled(!wasOn);
        // The "off" picture is hidden through its alpha: switching the lamp off gives 1, switching
        // it on gives 0.
        if (tableLampOff) tableLampOff->color = {1.0f, 1.0f, 1.0f, wasOn ? 1.0f : 0.0f};
    }
    playSound("Click");
}

void TestSceneController::ComputerClicked() {
    if (computerScreen) computerScreen->setEnabled(!computerScreen->enabled());
    playSound("Click");
}

void TestSceneController::RedButtonClicked() {
    runTapWater(*this, redBtn.get(), red_water.get(), "StopRedWater", kWaterSeconds);
}

void TestSceneController::GreenButtonClicked() {
    runTapWater(*this, greenBtn.get(), green_water.get(), "StopGreenWater", kWaterSeconds);
}

void TestSceneController::StopRedWater() {
    stopTapWater(redBtn.get(), red_water.get());
}

void TestSceneController::StopGreenWater() {
    stopTapWater(greenBtn.get(), green_water.get());
}

void TestSceneController::TelephoneClicked() {
    if (!telePhone) return;
    // The rest clip counts as playing too, so its name is compared; otherwise a phone at rest
    // would seem to ring.
    const bool ringing = telePhone->isPlaying() && telePhone->currentClip() != kTelephoneRestClip;
    if (ringing) {
        telePhone->stop();
        stopSound("Telephone");
        // Without such a clip the telephone simply stays stopped.
        if (telePhone->clips.find(kTelephoneRestClip)) telePhone->play(kTelephoneRestClip);
    } else {
        telePhone->play();
        playSound("Telephone");
    }
}

}  // namespace game
