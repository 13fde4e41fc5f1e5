/*
 * Counts a ball when it touches a bowl whose name its own name contains, and turns that into
 * height on the progress bar. The bar's drawn height is the running score: a matching contact
 * reads it, adds kStep and writes it back. oneTime and barIncerement are static, so the bowls
 * share one score and one win.
 */
#include "game/minigames/color_match/BowlCheck.h"

#include "game/minigames/color_match/GenerateBowls.h"
#include "platform/anim/Animation.h"
#include "platform/core/Runtime.h"
#include "platform/physics/Collider.h"
#include "platform/render/SpriteRenderer.h"

namespace game {

using platform::SceneObject;

bool BowlCheck::oneTime = false;
float BowlCheck::barIncerement = 0.0f;

platform::SpriteRenderer* BowlCheck::progressBar() {
    SceneObject* bar = platform::runtime().find("BarEmpty");
    SceneObject* fill = bar ? bar->child(0) : nullptr;
    return fill ? fill->getComponent<platform::SpriteRenderer>() : nullptr;
}

// A height left from an earlier round would pass the win test on the first contact, whatever the
// ball's colour.
void BowlCheck::onStart() {
    barIncerement = 0.0f;
}

void BowlCheck::onContactBegin(platform::Collider& other) {
    SceneObject& ball = other.object();
    if (ball.name().find(object().name()) != std::string::npos) {
        // Without a bar the sum restarts from 0 each time, stays at 1.078 and never reaches the
        // win.
        platform::SpriteRenderer* bar = progressBar();
        // The step is added to the height the bar shows, in single precision.
        barIncerement = (bar ? bar->drawnSize().y : 0.0f) + kStep;
        ball.setName(kCounted);
        // Widened to double, the fifth step (the float nearest 5.39) still lies below 5.39, so
        // the bar is drawn full before the win.
        if (bar && double(barIncerement) >= 0.0 && double(barIncerement) < 5.39)
            bar->size = {kBarWidth, barIncerement};
    }
    if (barIncerement >= kFull && !oneTime) win();
}

void BowlCheck::win() {
    // Set before the frame is called, so a later contact with the bar still full cannot start a
    // second win.
    oneTime = true;
    frame.win(*this, next.get(), levelWinParticles, [&rt = runtime()] {
        if (auto* bowls = rt.findFirst<GenerateBowls>())
            if (auto* anim = bowls->object().getComponent<platform::Animation>())
                anim->setEnabled(false);
    });
}

void BowlCheck::LoadMain() {
    frame.leave(&oneTime);
}

void BowlCheck::next12() {
    frame.leave(&oneTime);
}

void BowlCheck::Retry() {
    frame.retry(&oneTime);
}

void BowlCheck::ShowAd() {
    frame.showAd();
}

void BowlCheck::PlayWinParticles() {
    frame.playWinParticles(*this, levelWinParticles);
}

void BowlCheck::GamePlaySettings() {
    frame.restoreHost();
}

}  // namespace game
