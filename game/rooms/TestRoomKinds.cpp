/*
 * Describes TestSceneController to the registry, tying string names to its fields and operations.
 * Besides the tap handlers, the operations include steps the controller schedules for itself by
 * name, so those strings have to agree with the literals in its source.
 */
#include "game/rooms/TestRoomKinds.h"

#include "game/rooms/TestSceneController.h"
#include "platform/anim/Animation.h"
#include "platform/core/Registry.h"
#include "platform/render/Button.h"
#include "platform/render/Image.h"
#include "platform/render/ParticleSystem.h"
#include "platform/render/Text.h"

namespace game {

void registerTestRoomKinds(platform::ComponentRegistry& r) {
    using T = TestSceneController;
    r.add<T>("TestSceneController", [](platform::KindBuilder<T>& k) {
        // This list and the next are matched by index: the first separator belongs to the first
        // clock.
        k.field("digitalClock", &T::digitalClock);
        k.field("seprater", &T::seprater);
        k.field("doorR", &T::doorR);
        k.field("doorL", &T::doorL);
        k.field("tableLamp", &T::tableLamp);
        k.field("tableLampOff", &T::tableLampOff);
        k.field("computerScreen", &T::computerScreen);
        k.field("red_water", &T::red_water);
        k.field("green_water", &T::green_water);
        k.field("redBtn", &T::redBtn);
        k.field("greenBtn", &T::greenBtn);
        k.field("telePhone", &T::telePhone);
        k.field("reportMask", &T::reportMask);
        k.field("reportPrefab", &T::reportPrefab);
        k.field("machineHead", &T::machineHead);
        k.field("result", &T::result);
        k.field("skelton", &T::skelton);
        k.field("machineCollider", &T::machineCollider);
        // A starting value of 2 would leave four prints before the limit of six.
        k.field("numberOfReport", &T::numberOfReport);
        k.op("DoorClickd", &T::DoorClickd);
        // Scheduled and cancelled by this name when the doors move.
        k.op("ActivateMachineCollider", &T::ActivateMachineCollider);
        k.op("TableLampClicked", &T::TableLampClicked);
        k.op("ComputerClicked", &T::ComputerClicked);
        k.op("RedButtonClicked", &T::RedButtonClicked);
        k.op("GreenButtonClicked", &T::GreenButtonClicked);
        // The water helper's delayed call uses these two names.
        k.op("StopRedWater", &T::StopRedWater);
        k.op("StopGreenWater", &T::StopGreenWater);
        k.op("TelephoneClicked", &T::TelephoneClicked);
        k.op("EximeActivate", &T::EximeActivate);
        // This and GenerateResult are the timed steps of an examination begun by EximeActivate.
        k.op("ReplaySound", &T::ReplaySound);
        k.op("GenerateResult", &T::GenerateResult);
        k.op("ReportBtnClicked", &T::ReportBtnClicked);
    });
}

}  // namespace game
