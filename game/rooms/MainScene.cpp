/*
 * Runs the reception hall: picking and opening a room, the clock, and the taps on television,
 * computer, microphone, vending outlet, calendar, doors and weighing scale. onCreate publishes the
 * weighing calls through RoomHooks and onDestroy withdraws them; onStart finds the helpers that
 * later taps rely on. Slow effects outlast their tap: the torn page is removed by a delayed call,
 * the dropped item finishes in a tween callback, and the weight counts up in a routine steered by
 * calculateWeight and weighing_.
 */
#include "game/rooms/MainScene.h"

#include <charconv>
#include <string>

#include "game/minigames/MiniGameSelection.h"
#include "game/monetization/AnalyticsVantor.h"
#include "game/monetization/RewardedVideoScript.h"
#include "game/rooms/ClockFace.h"
#include "game/sandbox/RoomHooks.h"
#include "game/shell/AudioToggles.h"
#include "game/shell/LoadScene.h"
#include "platform/core/Runtime.h"
#include "platform/physics/Collider.h"
#include "platform/rate/RatePopup.h"
#include "platform/render/Button.h"
#include "platform/render/Image.h"
#include "platform/render/UiEvents.h"
#include "platform/tween/Tween.h"
#include "platform/text/Strings.h"

namespace game {

namespace {

constexpr float kDoorOpenScaleX = 0.2f;
constexpr float kDoorSeconds = 0.5f;
constexpr float kMachineDropSeconds = 1.0f;
// Measured in the outlet's space, whereas the start height is the controller's own local y plus
// kMachineDropAbove: with the controller at 0, a copy falls from 20 to -25.
constexpr float kMachineDropLocalY = -25.0f;
constexpr float kMachineDropAbove = 20.0f;
constexpr float kTornPageSeconds = 1.0f;
constexpr float kWeightStepSeconds = 0.01f;

// The whole text must be a decimal number; "3a" or "" are not.
bool parseGameNumber(const std::string& text, int32_t& out) {
    const char* first = text.data();
    const char* last = first + text.size();
    // from_chars reads 3 from "3a" and stops at the letter, so comparing end with last is what
    // rejects it. A number too large for int32_t sets ec and leaves out unchanged; "-3" is
    // accepted.
    auto [end, ec] = std::from_chars(first, last, out);
    return ec == std::errc() && end == last && first != last;
}

}  // namespace

// The stored lambdas capture this, so they must not outlive the component; onDestroy clears them.
void MainScene::onCreate() {
    RoomHooks::hall = {platform::CompRef<platform::Component>(this),
                       [this] { CalculateWeight(); },
                       [this] { stopWeight(); },
                       {}};
}

void MainScene::onDestroy() {
    // The owner check matters when another hall has been created before this one goes: its fresh
    // hooks must survive.
    if (RoomHooks::hall.owner.get() == this) RoomHooks::hall = {};
}

void MainScene::onStart() {
    eventSystem = runtime().subsystem<platform::UiEvents>();
    loadSceneScript = platform::CompRef<LoadScene>(object().getComponent<LoadScene>());
    AnalyticsVantor::EventReport(analyticsScenes::GamePlay, analyticsGameEvents::SceneStart,
                                 " Selection Scene");
    if (auto* rate = runtime().subsystem<platform::RatePopup>()) {
        // Checked before countEvent, so the present visit is not yet counted when the conditions
        // are tested.
        rate->showIfConditionsMet();
        rate->countEvent();
    }
}

void MainScene::onFrame() {
    const platform::ClockTime now = runtime().time().localClock();
    if (digitalClock) showClockTime(*digitalClock, seprater.get(), now);
    // Shown on even seconds and hidden on odd ones. Just the component is switched, so its object
    // still gives showClockTime a position.
    if (seprater) seprater->setEnabled(now.second % 2 == 0);
}

// Steps forward for ind of 1 or more, back otherwise, and stops at both ends: with 5 pictures,
// index 4 stays 4 on a forward step. An empty list gives last = -1 and shows nothing.
void MainScene::SwitchSelectionImages(int32_t ind) {
    const int32_t last = int32_t(sceneImages.size()) - 1;
    if (ind >= 1 && sceneind < last)
        ++sceneind;
    else if (ind <= 0 && sceneind > 0)
        --sceneind;
    for (auto& picture : sceneImages)
        if (picture) picture->setActive(false);
    // sceneind can be preset through its registered field, so it is checked again before it is
    // used as an index.
    if (sceneind >= 0 && sceneind <= last)
        if (platform::SceneObject* shown = sceneImages[std::size_t(sceneind)].get())
            shown->setActive(true);
    playSound("Click");
}

void MainScene::LoadSelectedScene() {
    auto& log = runtime().log();
    auto open = [this, &log](int32_t index) {
        if (loadSceneScript)
            loadSceneScript->LoadingScreenActivate(index);
        else
            log.error("MainScene on '" + object().path() + "' has no LoadScene beside it");
    };
    // Links the picture's index to the number handed to LoadScene, so reordering sceneImages
    // requires changing these cases too. Picture 2 opens no room and just clicks.
    switch (sceneind) {
        case 0:
            log.debug("Nursery");
            open(4);
            break;
        case 1:
            log.debug("WardRoom");
            open(6);
            break;
        case 2:
            log.debug("DoNothing");
            break;
        case 3:
            log.debug("Lab");
            open(3);
            break;
        case 4:
            log.debug("TestRoom");
            open(5);
            break;
        default:
            log.debug("Defualt");
            break;
    }
    playSound("Click");
}

void MainScene::TV_Clicked() {
    auto& log = runtime().log();
    if (!tvImage) {
        log.error("MainScene: no television screen");
        playSound("Click");
        return;
    }
    log.debug("Selected Game : " + tvImage->object().name());
    // The mini-game panel is reached through the rewarded video component, so a missing offer,
    // panel object or MiniGameSelection all end in the same null.
    auto* offer = runtime().findFirst<RewardedVideoScript>();
    MiniGameSelection* selection = offer && offer->gameSelection
                                       ? offer->gameSelection->getComponent<MiniGameSelection>()
                                       : nullptr;
    // The sprite's name carries the game number: a screen showing a sprite named "12" starts game
    // 12.
    const std::string shown = tvImage->sprite ? tvImage->sprite->name : std::string();
    int32_t number = 0;
    if (!selection) {
        log.error("MainScene: no mini-game panel to start the television's game");
    } else if (!parseGameNumber(shown, number)) {
        // Setting the flag first would mislabel the next start from the panel.
        log.error("MainScene: the television shows '" + shown + "', not a mini-game number");
    } else {
        selection->tvClicked = true;
        selection->LoadSelectedGame(number);
    }
    playSound("Click");
}

void MainScene::Computer_Clicked() {
    if (computerImage) computerImage->setEnabled(!computerImage->enabled());
    playSound("Click");
}

void MainScene::Mic_Clicked() {
    if (!micAnimation) return;
    auto* image = micAnimation->object().getComponent<platform::Image>();
    // The tap is a toggle, and the stopping half returns early so that the announcement is not
    // played again.
    if (micAnimation->isPlaying()) {
        micAnimation->stop();
        if (image) image->setEnabled(false);
        return;
    }
    // The clips cannot switch a component on, so the start shows the image again itself.
    if (image) image->setEnabled(true);
    micAnimation->play();
    playSound("Announcement");
}

void MainScene::WanderMachineItemClicked() {
    // The op takes no argument, so the item to copy is whatever the event system holds as
    // selected.
    platform::SceneObject* pressed = eventSystem ? eventSystem->currentSelected() : nullptr;
    if (!pressed) {
        runtime().log().debug("Null");
    } else if (!machineExitPosint) {
        runtime().log().error("MainScene: the wander machine has no outlet");
    } else {
        platform::SceneObject& copy = runtime().instantiate(*pressed, machineExitPosint.get());
        copy.setLocalPosition({0.0f, object().localPosition().y + kMachineDropAbove, 0.0f});
        // Without its Button the copy cannot be pressed to drop further copies of itself.
        if (auto* button = copy.getComponent<platform::Button>()) runtime().destroy(*button);
        // The copy is a room item now: its picture and the button's clear touch pad must not
        // keep the room's presses from the items around it.
        for (auto* image : copy.getComponentsInChildren<platform::Image>(true))
            image->raycastTarget = false;
        // The callback holds a reference that can be tested instead of a raw pointer, since the
        // copy may be destroyed during the one-second drop.
        platform::ObjectRef dropped(copy);
        platform::tween::moveLocalY(copy, kMachineDropLocalY, kMachineDropSeconds)
            .onComplete([dropped] {
                if (!dropped) return;
                if (auto* box = dropped->getComponent<platform::BoxCollider>())
                    box->setEnabled(true);
            });
    }
    playSound("WanderManchine");
}

// The button sits on the page's parent, not on the page; null when the page, its parent or the
// button is missing.
platform::Component* MainScene::calendarButton() const {
    platform::SceneObject* holder = calanderPaper ? calanderPaper->parent() : nullptr;
    return holder ? holder->getComponent<platform::Button>() : nullptr;
}

void MainScene::CalanderPageClicked() {
    if (!calanderPaper) return;
    platform::SceneObject& page = *calanderPaper;
    // Copied before the date changes, so the torn sheet keeps the old day while the page beneath
    // shows the new one.
    platform::SceneObject& torn =
        runtime().instantiate(page, &page, page.position(), page.rotation());
    tempTearPaper = platform::ObjectRef(torn);
    if (auto* anim = torn.getComponent<platform::Animation>()) anim->play();

    calanderDate = calanderDate + 1;
    if (calanderDate > kLastDay) calanderDate = 1;
    // The day text must stay the page's first child; the torn copy is parented to the same page.
    if (platform::SceneObject* day = page.child(0))
        if (auto* text = day->getComponent<platform::Text>())
            text->text = std::to_string(calanderDate);

    // Blocks further taps until DestroyPaperClone runs, because tempTearPaper can hold one copy: a
    // second tap would replace the reference and leave the first sheet undestroyed.
    if (auto* button = calendarButton()) button->setEnabled(false);
    invoke("DestroyPaperClone", kTornPageSeconds);
}

void MainScene::DestroyPaperClone() {
    if (tempTearPaper) runtime().destroy(*tempTearPaper);
    tempTearPaper.reset();
    if (auto* button = calendarButton()) button->setEnabled(true);
}

void MainScene::DoorClicked(int32_t ind) {
    if (ind < 0 || std::size_t(ind) >= doors.size() || !doors[std::size_t(ind)]) {
        runtime().log().error("MainScene: no door " + std::to_string(ind));
        return;
    }
    platform::SceneObject& door = *doors[std::size_t(ind)];
    // Exactly 1 counts as closed. A door caught halfway, say at 0.6, therefore goes back to 1
    // instead of on to 0.2.
    const float target = door.localScale().x == 1.0f ? kDoorOpenScaleX : 1.0f;
    // Ends a slide still under way, which would otherwise pull the same scale towards its old
    // target.
    platform::tween::killAll(door);
    platform::tween::scaleX(door, target, kDoorSeconds);
    playSound("SlideDoor");
}

void MainScene::CalculateWeight() {
    if (weightMachineText) weightMachineText->setEnabled(true);
    calculateWeight = true;
    playSound("Weight");
    // One count at a time: an earlier one left waiting would count along and leave its own
    // reading on the display.
    if (weighing_ != 0) stopRoutine(weighing_);
    weighing_ = startRoutine(EnableWeightMachineText());
}

// Does not end the routine: clearing the flag makes it wait frame by frame without counting, until
// the next CalculateWeight replaces it.
void MainScene::stopWeight() {
    calculateWeight = false;
    if (weightMachineText) weightMachineText->setEnabled(false);
}

void MainScene::showWeight(int32_t kg) {
    if (weightMachineText) weightMachineText->text = platform::fillIn(
            platform::localized(runtime(), "scale.kilograms", "%1 kg"), {std::to_string(kg)});
}

platform::Routine MainScene::EnableWeightMachineText() {
    // The upper bound itself is never drawn. A weight of 60 takes 60 steps of 0.01 s, so at least
    // 0.6 s to count.
    weight2Show = runtime().random().range(kMinWeight, kMaxWeightExclusive);
    tempWeight = 0;
    while (tempWeight < weight2Show) {
        if (calculateWeight) {
            ++tempWeight;
            co_await platform::WaitSeconds{kWeightStepSeconds};
            showWeight(tempWeight);
        } else {
            // A wait is needed here too, since tempWeight stands still in this branch and the loop
            // would otherwise block the frame.
            co_await platform::NextFrame{};
            showWeight(weight2Show);
        }
    }
    calculateWeight = false;
    showWeight(weight2Show);
    // Marks that no count is running, so the next CalculateWeight does not try to stop a finished
    // routine.
    weighing_ = 0;
}

}  // namespace game
