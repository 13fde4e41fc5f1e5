/*
 * Turns a press on a colour button into a copied ball, then blocks further presses for kCoolDown
 * seconds. The component sits on each button, yet setButtons reaches all four through their
 * machine, so one press rests them together. onStart locks the buttons, StartGamePlay starts the
 * belts and unlocks them, and after each press the delayed next() unlocks them again.
 */
#include "game/minigames/color_match/MachineTap.h"

#include "game/shell/AudioManager.h"
#include "platform/core/Runtime.h"
#include "platform/physics/Collider.h"

namespace game {

using platform::SceneObject;

namespace {
constexpr const char* kMachine = "Machine";
constexpr int kButtons = 4;
}  // namespace

SceneObject* MachineTap::machine() const {
    // The buttons are the machine's children; a button placed elsewhere finds it by name.
    SceneObject* parent = object().parent();
    if (parent && parent->name() == kMachine) return parent;
    return runtime().find(kMachine);
}

void MachineTap::setButtons(bool enabled) const {
    SceneObject* m = machine();
    if (!m) return;
    // Only children 0 to 3 are touched, so the buttons must be the machine's first four children.
    for (int i = 0; i < kButtons; ++i)
        if (SceneObject* button = m->child(i))
            if (auto* box = button->getComponent<platform::BoxCollider>()) box->setEnabled(enabled);
}

void MachineTap::onStart() {
    if (SceneObject* intro = popUp.get()) intro->setActive(true);
    setButtons(false);
}

void MachineTap::StartGamePlay() {
    if (SceneObject* intro = popUp.get()) intro->setActive(false);
    for (const auto& belt : beltAnimator)
        if (platform::Animation* anim = belt.get()) anim->setEnabled(true);
    setButtons(true);
}

void MachineTap::next() {
    setButtons(true);
}

void MachineTap::next123() {
    if (SceneObject* intro = popUp.get()) intro->setActive(false);
    setButtons(true);
}

// The button's object name picks the ball, and the match is exact: "blue" would yield nullptr.
const SceneObject* MachineTap::ballTemplate() const {
    const std::string& colour = object().name();
    if (colour == "Blue") return blue.get();
    if (colour == "Orange") return orange.get();
    if (colour == "Pink") return pink.get();
    if (colour == "Green") return green.get();
    return nullptr;
}

void MachineTap::onPointerPress() {
    // Checked first, so a press while the win panel shows makes no sound and starts no cool-down.
    if (SceneObject* won = nextBtn.get(); won && won->activeInHierarchy()) return;
    if (AudioManager* audio = AudioManager::instance.get()) audio->Play("Button1");
    setButtons(false);
    // Scheduled before the template lookup: the early return below would otherwise leave all four
    // buttons disabled.
    invoke("next", kCoolDown);
    const SceneObject* original = ballTemplate();
    if (!original) {
        runtime().log().error("MachineTap: no ball for a button named '" + object().name() + "'");
        return;
    }
    // Beside its template, so the copy belongs to the game's scene and ends with it.
    SceneObject& ball =
        runtime().instantiate(*original, original->parent(), kNozzle, object().rotation());
    ball.setActive(true);
}

}  // namespace game
