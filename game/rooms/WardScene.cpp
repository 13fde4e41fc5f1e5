/*
 * Switches the ward's lamps, monitors and television directly from taps, reading the current state
 * from the objects themselves instead of keeping flags. Taps on lamps and monitors carry a list
 * index, which is checked before use.
 */
#include "game/rooms/WardScene.h"

#include <string>

#include "game/monetization/AnalyticsVantor.h"
#include "game/sandbox/SandboxCommon.h"
#include "platform/core/Runtime.h"
#include "platform/render/Image.h"

namespace game {

namespace {
void flip(platform::Image* image) {
    if (image) image->setEnabled(!image->enabled());
}
void show(platform::Image* image, bool on) {
    if (image) image->setEnabled(on);
}
}  // namespace

using sandbox::playSound;
using sandbox::stopSound;

void WardScene::onStart() {
    AnalyticsVantor::EventReport(analyticsScenes::GamePlay, analyticsGameEvents::SceneStart,
                                 " Ward Room");
    // A monitor that opens with its trace running beeps from the start, as a switched-on one
    // does.
    for (const auto& m : heartMachine)
        if (m && m->activeInHierarchy()) {
            playSound("HeartMachine");
            // One running monitor is enough, as they share the sound; going on would start it
            // again for each.
            break;
        }
}

void WardScene::LightClicked(int32_t ind) {
    // An empty slot within range is passed over by flip without a log entry.
    if (ind >= 0 && std::size_t(ind) < lights.size())
        flip(lights[std::size_t(ind)].get());
    else
        runtime().log().error("No lamp " + std::to_string(ind));
    playSound("Click");
}

void WardScene::LightSwitchClicked() {
    // The main light follows the "off" face, so the switch always shows exactly one face.
    const bool offShown = switchOff && switchOff->enabled();
    // With the "off" face showing, a tap hides it and the main light and shows the "on" face; the
    // next tap reverses all three.
    show(switchOff.get(), !offShown);
    show(mainLight.get(), !offShown);
    show(switchOn.get(), offShown);
    playSound("Click");
}

void WardScene::HeartMachineClicked(int32_t ind) {
    // The bounds are tested before the slot is read, and an empty slot is logged like a bad index.
    if (ind < 0 || std::size_t(ind) >= heartMachine.size() || !heartMachine[std::size_t(ind)]) {
        runtime().log().error("No heart monitor " + std::to_string(ind));
        return;
    }
    platform::SceneObject& monitor = *heartMachine[std::size_t(ind)];
    if (monitor.activeInHierarchy()) {
        monitor.setActive(false);
        stopSound("HeartMachine");
    } else {
        monitor.setActive(true);
        playSound("HeartMachine");
    }
}

void WardScene::TvClicked() {
    flip(tvScreen.get());
    playSound("Click");
}

}  // namespace game
