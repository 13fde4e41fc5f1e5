/*
 * Registers the laboratory's controller: the props it drives, its switch and weighing state, and
 * the tap handlers as named ops.
 */
#include "game/rooms/LaboratoryKinds.h"

#include "game/rooms/Laboratory.h"
#include "platform/anim/Animation.h"
#include "platform/core/Registry.h"
#include "platform/render/Image.h"
#include "platform/render/Text.h"

namespace game {

void registerLaboratoryKinds(platform::ComponentRegistry& r) {
    using L = Laboratory;
    r.add<L>("Laboratory", [](platform::KindBuilder<L>& k) {
        k.field("fanWing", &L::fanWing);
        k.field("fireBell", &L::fireBell);
        k.field("telephone", &L::telephone);
        k.field("rotateFan", &L::rotateFan);
        k.field("computerScreen", &L::computerScreen);
        k.field("burner", &L::burner);
        k.field("burnerOn", &L::burnerOn);
        k.field("burnerOff", &L::burnerOff);
        k.field("weightMachineText", &L::weightMachineText);
        k.field("calculateWeight", &L::calculateWeight);
        k.field("machineCollider", &L::machineCollider);
        // Laboratory::onFrame weighs when the pan's child count differs from this value. Starting
        // at 0 with 2 items on the pan, the first frame begins a weighing; starting at 2, it does
        // not.
        k.field("weightMachineChild", &L::weightMachineChild);
        k.field("weight2Show", &L::weight2Show);
        k.op("FanClick", &L::FanClick);
        k.op("FireBellClicked", &L::FireBellClicked);
        k.op("TelePhone", &L::TelePhone);
        k.op("ComputerScreenClicked", &L::ComputerScreenClicked);
        k.op("BurnerClicked", &L::BurnerClicked);
        // Also called by onFrame, so this op starts an extra weighing without any change on the
        // pan.
        k.op("CalculateWeight", &L::CalculateWeight);
    });
}

}  // namespace game
