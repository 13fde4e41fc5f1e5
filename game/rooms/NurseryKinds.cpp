/*
 * Describes the Nursery component to the registry by pairing string names with member pointers.
 * Field names give access to the room's references and starting flags, and operation names let its
 * methods be called by string, as the delayed water stops are. The strings are separate from the
 * C++ identifiers, so renaming a member does not rename its entry.
 */
#include "game/rooms/NurseryKinds.h"

#include "game/props/MoveLeftRight.h"
#include "game/rooms/Nursery.h"
#include "platform/core/Registry.h"
#include "platform/render/Button.h"
#include "platform/render/Image.h"
#include "platform/render/ParticleSystem.h"
#include "platform/render/Text.h"

namespace game {

void registerNurseryKinds(platform::ComponentRegistry& r) {
    using N = Nursery;
    r.add<N>("Nursery", [](platform::KindBuilder<N>& k) {
        k.field("fanWing", &N::fanWing);
        k.field("clockNeddle", &N::clockNeddle);
        k.field("acBtnOn", &N::acBtnOn);
        k.field("acBtnOff", &N::acBtnOff);
        k.field("heartMachine", &N::heartMachine);
        // Set to true at load, this makes the fan turn from the first frame, since onFrame only
        // reads the flag.
        k.field("playFan", &N::playFan);
        k.field("playClock", &N::playClock);
        k.field("bathWaterParticle", &N::bathWaterParticle);
        k.field("bathHandle", &N::bathHandle);
        // These two are plain sprite pointers, which NeckClicked only copies into the handle's
        // image.
        k.field("off", &N::off);
        k.field("on", &N::on);
        k.field("train", &N::train);
        k.field("trainSmoke", &N::trainSmoke);
        k.field("weightMachineText", &N::weightMachineText);
        k.field("calculateWeight", &N::calculateWeight);
        k.field("weightMachineCollider", &N::weightMachineCollider);
        k.field("tv", &N::tv);
        k.field("red_water", &N::red_water);
        k.field("green_water", &N::green_water);
        k.field("redBtn", &N::redBtn);
        k.field("greenBtn", &N::greenBtn);
        k.op("FanClicked", &N::FanClicked);
        k.op("ClockClicked", &N::ClockClicked);
        k.op("AC_ButtonClicked", &N::AC_ButtonClicked);
        k.op("MachineClicked", &N::MachineClicked);
        k.op("NeckClicked", &N::NeckClicked);
        k.op("TrainClicked", &N::TrainClicked);
        k.op("TVClicked", &N::TVClicked);
        k.op("RedButtonClicked", &N::RedButtonClicked);
        k.op("GreenButtonClicked", &N::GreenButtonClicked);
        // Must match the literals that RedButtonClicked and GreenButtonClicked hand to
        // runTapWater.
        k.op("StopRedWater", &N::StopRedWater);
        k.op("StopGreenWater", &N::StopGreenWater);
        k.op("CalculateWeight", &N::CalculateWeight);
    });
}

}  // namespace game
