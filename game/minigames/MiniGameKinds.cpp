/*
 * Binds text names to the fields and methods of two mini-game components, so that data and delayed
 * calls can reach them. The names are part of the contract: MiniGameFrame::win invokes "ShowAd" on
 * its controller and MiniGameSelection invokes "GamePlaySettings" on itself, so renaming one here
 * alone breaks that call.
 */
#include "game/minigames/MiniGameKinds.h"

#include "game/minigames/MiniGameSelection.h"
#include "game/minigames/StandInGame.h"
#include "platform/core/Registry.h"

namespace game {

void registerMiniGameKinds(platform::ComponentRegistry& registry) {
    using S = MiniGameSelection;
    registry.add<S>("MiniGameSelection", [](platform::KindBuilder<S>& k) {
        k.field("positions", &S::positions);
        k.field("gamesIcon", &S::gamesIcon);
        // Entry i is the slot where icon i of `gamesIcon` stands, and the slot in turn indexes
        // `positions`, so the three lists belong together.
        k.field("currentPos", &S::currentPos);
        k.field("iconClicked", &S::iconClicked);
        k.field("tvClicked", &S::tvClicked);
        k.op("ActivatePanel", &S::ActivatePanel);
        k.op("ClosePanel", &S::ClosePanel);
        k.op("NextBackBtnClicked", &S::NextBackBtnClicked);
        k.op("GameIconClicked", &S::GameIconClicked);
        k.op("LoadSelectedGame", &S::LoadSelectedGame);
        k.op("GamePlaySettings", &S::GamePlaySettings);
    });
    using G = StandInGame;
    registry.add<G>("StandInGame", [](platform::KindBuilder<G>& k) {
        k.field("winPanel", &G::winPanel);
        k.field("failPanel", &G::failPanel);
        k.field("winParticles", &G::winParticles);
        k.field("gameScene", &G::gameScene);
        k.op("Win", &G::Win);
        k.op("Fail", &G::Fail);
        k.op("LoadMain", &G::LoadMain);
        k.op("Retry", &G::Retry);
        k.op("ShowAd", &G::ShowAd);
        k.op("PlayWinParticles", &G::PlayWinParticles);
        k.op("GamePlaySettings", &G::GamePlaySettings);
    });
}

}  // namespace game
