/*
 * Ties strings to the fields and methods of the bomb game's three components. The names passed to
 * invoke in BallJump and BombTrigger appear here as operations, so a renamed method needs its
 * string kept in step in both places.
 */
#include "game/minigames/avoid_bomb/AvoidBombKinds.h"

#include "game/minigames/avoid_bomb/BallJump.h"
#include "game/minigames/avoid_bomb/BombTrigger.h"
#include "game/minigames/avoid_bomb/Platforms.h"
#include "platform/core/Registry.h"

namespace game {

void registerAvoidBombKinds(platform::ComponentRegistry& registry) {
    using B = BallJump;
    // The static check has no entry: it is shared state that onStart sets to true.
    registry.add<B>("BallJump", [](platform::KindBuilder<B>& k) {
        k.field("ball", &B::ball);
        k.field("singleJumpX", &B::singleJumpX);
        k.field("singleJumpY", &B::singleJumpY);
        k.field("doubleJumpX", &B::doubleJumpX);
        k.field("doubleJumpY", &B::doubleJumpY);
        k.field("platforms", &B::platforms);
        k.field("camera", &B::camera);
        k.field("difficultyIncrement", &B::difficultyIncrement);
        k.field("check1", &B::check1);
        // onStart leaves f alone, so the scroll begins from this value: the first moving tick puts
        // the camera at f plus difficultyIncrement.
        k.field("f", &B::f);
        k.field("startthegame", &B::startthegame);
        k.field("popUp", &B::popUp);
        k.field("failPanel", &B::failPanel);
        k.field("jumpBtns", &B::jumpBtns);
        k.op("StartGamePlay", &B::StartGamePlay);
        k.op("singleJump", &B::singleJump);
        k.op("doubleJump", &B::doubleJump);
        k.op("next", &B::next);
        k.op("LoadMain", &B::LoadMain);
        k.op("Retry", &B::Retry);
        k.op("BtnStatus", &B::BtnStatus);
        k.op("next123", &B::next123);
        k.op("GamePlaySettings", &B::GamePlaySettings);
    });
    using P = Platforms;
    registry.add<P>("Platforms", [](platform::KindBuilder<P>& k) {
        k.field("camera", &P::camera);
        // Here next is a field, the win panel; in the other two kinds the same string is an
        // operation.
        k.field("next", &P::next);
        k.field("canvas", &P::canvas);
        k.field("levelWinParticles", &P::levelWinParticles);
        k.field("f", &P::f);
        // A platform counts only while i is 0, so a nonzero value set here would stop it from
        // re-arming the jump or adding progress.
        k.field("i", &P::i);
        k.op("LoadMain", &P::LoadMain);
        k.op("next12", &P::next12);
        k.op("ShowAd", &P::ShowAd);
        k.op("PlayWinParticles", &P::PlayWinParticles);
        k.op("GamePlaySettings", &P::GamePlaySettings);
    });
    registry.add<BombTrigger>("BombTrigger", [](platform::KindBuilder<BombTrigger>& k) {
        k.op("next", &BombTrigger::next);
    });
}

}  // namespace game
