/*
 * Runs a placeholder round by passing its buttons on to one shared frame object, built once and
 * named after gameScene or, if that is empty, the controller's own scene. Win and Fail share one
 * latch, so whichever comes first settles the round and the other does nothing.
 */
#include "game/minigames/StandInGame.h"

#include "platform/core/Runtime.h"

namespace game {

void StandInGame::onCreate() {
    frame();
}

const MiniGameFrame& StandInGame::frame() {
    if (!frame_) {
        std::string scene = gameScene;
        // With neither a set name nor a scene, the frame is still built, under an empty name.
        if (scene.empty() && object().scene()) scene = object().scene()->name();
        frame_.emplace(*this, scene);
    }
    return *frame_;
}

void StandInGame::Win() {
    if (oneTime) return;
    oneTime = true;
    frame().win(*this, winPanel.get(), winParticles);
}

void StandInGame::Fail() {
    if (oneTime) return;
    oneTime = true;
    frame().fail(failPanel.get());
}

void StandInGame::LoadMain() {
    frame().leave(&oneTime);
}

void StandInGame::Retry() {
    frame().retry(&oneTime);
}

void StandInGame::ShowAd() {
    frame().showAd();
}

void StandInGame::PlayWinParticles() {
    frame().playWinParticles(*this, winParticles);
}

void StandInGame::GamePlaySettings() {
    frame().restoreHost();
}

}  // namespace game
