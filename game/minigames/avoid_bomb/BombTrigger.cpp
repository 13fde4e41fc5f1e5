/*
 * Handles a hit in two stages: the overlap removes what entered and shows the blast at once, then
 * the delayed next removes the bomb and fails the game with the panel held by BallJump.
 */
#include "game/minigames/avoid_bomb/BombTrigger.h"

#include "game/minigames/avoid_bomb/AvoidBombCommon.h"
#include "game/minigames/avoid_bomb/BallJump.h"
#include "game/shell/AudioManager.h"
#include "platform/core/Runtime.h"
#include "platform/physics/Collider.h"
#include "platform/render/SpriteRenderer.h"

namespace game {

void BombTrigger::onOverlapBegin(platform::Collider& other) {
    if (AudioManager* audio = AudioManager::instance.get()) audio->Play("blast");
    avoid_bomb::hideJumpButtons(*this);
    runtime().destroy(other.object());
    if (platform::SceneObject* explosion = object().child(0)) explosion->setActive(true);
    // Only the sprite is switched off, because the explosion is a child and needs this object
    // active.
    if (auto* sprite = object().getComponent<platform::SpriteRenderer>()) sprite->setEnabled(false);
    invoke("next", kFailDelay);
}

void BombTrigger::next() {
    runtime().destroy(object());
    // Without a BallJump the fail still runs, just with no panel.
    BallJump* game = runtime().findFirst<BallJump>();
    frame.fail(game ? game->failPanel.get() : nullptr);  // logs "Fail intersitial" last
}

}  // namespace game
