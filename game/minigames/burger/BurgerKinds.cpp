/*
 * Ties strings to the burger game's four components. Several BurgerDrag fields listed here are
 * working values that its onStart recomputes, so what is set through them does not last into play.
 */
#include "game/minigames/burger/BurgerKinds.h"

#include "game/minigames/burger/BurgerDrag.h"
#include "game/minigames/burger/DestroyObjects.h"
#include "game/minigames/burger/Generate.h"
#include "game/minigames/burger/ObjDestroyer.h"
#include "platform/core/Registry.h"

namespace game {

void registerBurgerKinds(platform::ComponentRegistry& registry) {
    registry.add<Generate>("Generate", [](platform::KindBuilder<Generate>& k) {
        k.field("cheese", &Generate::cheese);
        k.field("cucumber", &Generate::cucumber);
        k.field("leaf", &Generate::leaf);
        k.field("patty", &Generate::patty);
        k.field("top", &Generate::top);
        k.field("sortingOrder", &Generate::sortingOrder);
        k.field("popUp", &Generate::popUp);
        k.op("StartGamePlay", &Generate::StartGamePlay);
        k.op("next", &Generate::next);
        k.op("next1", &Generate::next1);
    });
    using B = BurgerDrag;
    registry.add<B>("BurgerDrag", [](platform::KindBuilder<B>& k) {
        k.field("offset", &B::offset);
        // With a BoxCollider on the tray, onStart replaces f and f1 by the collider's own offset
        // and height; without one, the values set here stay.
        k.field("f", &B::f);
        k.field("f1", &B::f1);
        // Recomputed at start as kBarFull / count: a count of 10 gives 0.539 per catch.
        k.field("forBar", &B::forBar);
        k.field("failPanel", &B::failPanel);
        k.field("winPanel", &B::winPanel);
        k.field("winParticles", &B::winParticles);
        k.field("counter", &B::counter);
        // Overwritten at start by a random draw from 9 to 16.
        k.field("count", &B::count);
        k.op("LoadMain", &B::LoadMain);
        k.op("next12", &B::next12);
        k.op("Retry", &B::Retry);
        // Fails the game; the win has no operation and comes from onFrame.
        k.op("next", &B::next);
        k.op("ShowAd", &B::ShowAd);
        k.op("PlayWinParticles", &B::PlayWinParticles);
        k.op("GamePlaySettings", &B::GamePlaySettings);
    });
    registry.add<ObjDestroyer>("ObjDestroyer", [](platform::KindBuilder<ObjDestroyer>&) {});
    registry.add<DestroyObjects>("DestroyObjects", [](platform::KindBuilder<DestroyObjects>&) {});
}

}  // namespace game
