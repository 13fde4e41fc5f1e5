/*
 * Turns first landings into progress and a full bar into the win. The platforms share barFloat and
 * oneTime as statics, so a landing on one lengthens the bar for all, and whichever platform first
 * sees it full runs the win.
 */
#include "game/minigames/avoid_bomb/Platforms.h"

#include "game/minigames/avoid_bomb/BallJump.h"
#include "platform/core/Runtime.h"
#include "platform/render/SpriteRenderer.h"

namespace game {

bool Platforms::oneTime = false;
float Platforms::barFloat = 0.0f;

// Statics outlive the scene, so a replay would otherwise begin with the old progress and the win
// already spent.
void Platforms::onStart() {
    barFloat = 0.0f;
    oneTime = false;
    f = kStep;
}

platform::SpriteRenderer* Platforms::progressBar() const {
    const platform::SceneObject* cam = camera.get();
    const platform::SceneObject* frameObj = cam ? cam->child(0) : nullptr;
    const platform::SceneObject* bar = frameObj ? frameObj->child(0) : nullptr;
    return bar ? bar->getComponent<platform::SpriteRenderer>() : nullptr;
}

void Platforms::onContactBegin(platform::Collider& /*other*/) {
    if (i != 0) return;
    // Re-armed before the bar is looked up, so jumping works even in a scene without one.
    BallJump::check = true;
    barFloat += f;
    if (platform::SpriteRenderer* bar = progressBar()) {
        bar->size = {barFloat, bar->size.y};
        // The bar sits centred in its frame and grows from the frame's left end.
        platform::SceneObject& o = bar->object();
        // After one landing x is (0.539 - 5.39) / 2 = -2.4255 and the left end lies at -2.695; at
        // full width x is 0 and the left end is still -2.695.
        const glm::vec3 p = o.localPosition();
        o.setLocalPosition({(barFloat - kFullBar) * 0.5f, p.y, p.z});
    }
    i += 1;
}

void Platforms::onFrame() {
    const platform::SpriteRenderer* bar = progressBar();
    if (!bar || !(bar->drawnSize().x >= kFullBar)) return;
    if (platform::SceneObject* c = canvas.get())
        for (std::size_t k = 0; k < 2; ++k)
            if (platform::SceneObject* child = c->child(k)) child->setActive(false);
    // The hiding above repeats on each tick while the bar is full; only the win is held to one
    // run.
    if (oneTime) return;
    oneTime = true;
    frame.win(*this, next.get(), levelWinParticles);  // logs "Single Call" first
}

void Platforms::LoadMain() {
    frame.leave(&oneTime);
}

void Platforms::next12() {
    frame.leave(&oneTime);
}

void Platforms::ShowAd() {
    frame.showAd();
}

void Platforms::PlayWinParticles() {
    frame.playWinParticles(*this, levelWinParticles);
}

void Platforms::GamePlaySettings() {
    frame.restoreHost();
}

}  // namespace game
