/*
 * Registers SpotDifferemce by name with its fields and operations. The odd spellings in the
 * strings are part of the names, and anything that refers to them must use them unchanged.
 */
#include "game/minigames/find_difference/FindDifferenceKinds.h"

#include "game/minigames/find_difference/SpotDifferemce.h"
#include "platform/core/Registry.h"

namespace game {

void registerFindDifferenceKinds(platform::ComponentRegistry& registry) {
    registry.add<SpotDifferemce>("SpotDifferemce", [](platform::KindBuilder<SpotDifferemce>& k) {
        k.field("pages", &SpotDifferemce::pages);
        // Run state, like activePage and generateDifferance below: the draw at start writes it.
        k.field("random4", &SpotDifferemce::random4);
        k.field("correct_diff_count", &SpotDifferemce::correct_diff_count);
        k.field("activePage", &SpotDifferemce::activePage);
        k.field("generateDifferance", &SpotDifferemce::generateDifferance);
        k.field("next", &SpotDifferemce::next);
        k.field("winParticles", &SpotDifferemce::winParticles);
        // Takes the item's index in the active page; the other operations take no argument.
        k.op("CorrectDifferacneClicked", &SpotDifferemce::CorrectDifferacneClicked);
        k.op("LoadMain", &SpotDifferemce::LoadMain);
        k.op("NextBtnClicked", &SpotDifferemce::NextBtnClicked);
        k.op("Retry", &SpotDifferemce::Retry);
        k.op("ShowAd", &SpotDifferemce::ShowAd);
        k.op("PlayWinParticles", &SpotDifferemce::PlayWinParticles);
        k.op("GamePlaySettings", &SpotDifferemce::GamePlaySettings);
    });
}

}  // namespace game
