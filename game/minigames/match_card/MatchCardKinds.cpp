/*
 * Binds text names to the members of Check and TimeBarPin, so that the registry can reach their
 * fields and operations by name. Check's entry covers only what each card holds for itself. The
 * state shared by all cards, such as doCheck and barDecrement, is static and stays out of the
 * list; resetShared resets it instead.
 */
#include "game/minigames/match_card/MatchCardKinds.h"

#include "game/minigames/match_card/Check.h"
#include "game/minigames/match_card/TimeBarPin.h"
#include "platform/core/Registry.h"

namespace game {

void registerMatchCardKinds(platform::ComponentRegistry& registry) {
    registry.add<Check>("Check", [](platform::KindBuilder<Check>& k) {
        k.field("fillBar", &Check::fillBar);
        k.field("gameobjects", &Check::gameobjects);
        k.field("nextButton", &Check::nextButton);
        k.field("popUp", &Check::popUp);
        k.field("failPopup", &Check::failPopup);
        k.field("winParticles", &Check::winParticles);
        k.field("isGameStart", &Check::isGameStart);
        k.op("StartGamePlay", &Check::StartGamePlay);
        k.op("play12", &Check::play12);
        k.op("Retry", &Check::Retry);
        k.op("next", &Check::next);
        k.op("next1", &Check::next1);
        k.op("ShowAd", &Check::ShowAd);
        k.op("next123123", &Check::next123123);
        k.op("PlayWinParticles", &Check::PlayWinParticles);
        k.op("GamePlaySettings", &Check::GamePlaySettings);
    });
    // The pin needs only its edge: the width comes from the sprite renderer on the same object.
    registry.add<TimeBarPin>("TimeBarPin", [](platform::KindBuilder<TimeBarPin>& k) {
        k.field("leftEdge", &TimeBarPin::leftEdge);
    });
}

}  // namespace game
