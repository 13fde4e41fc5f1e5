/*
 * Describes WardScene to the registry under string names for its fields and tap operations.
 */
#include "game/rooms/WardKinds.h"

#include "game/rooms/WardScene.h"
#include "platform/core/Registry.h"
#include "platform/render/Image.h"

namespace game {

void registerWardKinds(platform::ComponentRegistry& r) {
    using W = WardScene;
    r.add<W>("WardScene", [](platform::KindBuilder<W>& k) {
        // LightClicked's argument is an index into this list, so the order of its entries decides
        // which lamp a tap flips.
        k.field("lights", &W::lights);
        // HeartMachineClicked indexes this list in the same way.
        k.field("heartMachine", &W::heartMachine);
        k.field("mainLight", &W::mainLight);
        k.field("switchOff", &W::switchOff);
        k.field("switchOn", &W::switchOn);
        k.field("tvScreen", &W::tvScreen);
        k.op("LightClicked", &W::LightClicked);
        k.op("LightSwitchClicked", &W::LightSwitchClicked);
        k.op("HeartMachineClicked", &W::HeartMachineClicked);
        k.op("TvClicked", &W::TvClicked);
    });
}

}  // namespace game
