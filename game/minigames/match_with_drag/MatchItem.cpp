#include "game/minigames/match_with_drag/MatchItem.h"

#include "game/minigames/match_with_drag/DragAndDrawLine.h"
#include "platform/core/Runtime.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Collider3D.h"

namespace game {

void MatchItem::LoadMain() {
    frame.leave();
}

void MatchItem::Retry() {
    frame.retry();
}

void MatchItem::ShowWinAd() {
    invoke("ShowAd", kWinAdDelay);
}

void MatchItem::ShowAd() {
    frame.showAd();  // writes "Ad Called" first
}

void MatchItem::PlayWinParticles() {
    frame.playWinParticles(*this, winParticles);
}

void MatchItem::GamePlaySettings() {
    frame.restoreHost();
}

void MatchItem::gameOver(int ticks) {
    // Two questions judged in the same moment would both see every result shown.
    if (over_) return;
    over_ = true;
    if (ticks > kTicksToBeat) {
        // The frame writes "Calling Ad" and schedules ShowAd before the panel, as ShowWinAd does.
        frame.win(*this, next.get(), winParticles);
    } else {
        frame.fail(fail.get());
    }
    lockQuestions();
}

void MatchItem::lockQuestions() {
    platform::Runtime& rt = runtime();
    for (const auto& ref : controllers_matching) {
        platform::SceneObject* q = ref.get();
        if (!q) continue;
        if (auto* line = q->getComponent<DragAndDrawLine>()) rt.destroy(*line);
        if (auto* box3 = q->getComponent<platform::BoxCollider3D>()) rt.destroy(*box3);
        if (auto* box = q->getComponent<platform::BoxCollider>()) rt.destroy(*box);
    }
}

}  // namespace game
