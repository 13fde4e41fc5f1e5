/*
 * Registers the reception hall's controller with its scene references, its state and the taps it
 * answers to. References that MainScene looks up itself in onStart, and the handle of its running
 * weighing, are left out.
 */
#include "game/rooms/HallKinds.h"

#include "game/rooms/MainScene.h"
#include "platform/core/Registry.h"

namespace game {

void registerHallKinds(platform::ComponentRegistry& registry) {
    using M = MainScene;
    registry.add<M>("MainScene", [](platform::KindBuilder<M>& k) {
        k.field("sceneImages", &M::sceneImages);
        // Also chooses the room that LoadSelectedScene opens, so a preset value must fit the order
        // of sceneImages.
        k.field("sceneind", &M::sceneind);
        k.field("digitalClock", &M::digitalClock);
        k.field("seprater", &M::seprater);
        k.field("machineExitPosint", &M::machineExitPosint);
        k.field("tvImage", &M::tvImage);
        k.field("computerImage", &M::computerImage);
        k.field("micAnimation", &M::micAnimation);
        k.field("calanderPaper", &M::calanderPaper);
        k.field("doors", &M::doors);
        k.field("weightMachineText", &M::weightMachineText);
        k.field("calculateWeight", &M::calculateWeight);
        k.field("weightMachineCollider", &M::weightMachineCollider);
        k.field("calanderDate", &M::calanderDate);
        k.field("tempTearPaper", &M::tempTearPaper);
        // Takes an int argument, as DoorClicked does: here it gives the direction, there the index
        // into doors.
        k.op("SwitchSelectionImages", &M::SwitchSelectionImages);
        k.op("LoadSelectedScene", &M::LoadSelectedScene);
        k.op("TV_Clicked", &M::TV_Clicked);
        k.op("Computer_Clicked", &M::Computer_Clicked);
        k.op("Mic_Clicked", &M::Mic_Clicked);
        k.op("WanderMachineItemClicked", &M::WanderMachineItemClicked);
        k.op("CalanderPageClicked", &M::CalanderPageClicked);
        // CalanderPageClicked invokes this op by its text name after a delay, so both strings must
        // stay equal.
        k.op("DestroyPaperClone", &M::DestroyPaperClone);
        k.op("DoorClicked", &M::DoorClicked);
        k.op("CalculateWeight", &M::CalculateWeight);
    });
}

}  // namespace game
