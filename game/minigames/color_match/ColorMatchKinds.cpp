/*
 * Registers the colour match components under string names, together with the fields and
 * operations that can be reached by name. The strings are separate from the C++ identifiers, so
 * renaming a member does not change its string. Whatever refers to a string depends on it staying
 * the same.
 */
#include "game/minigames/color_match/ColorMatchKinds.h"

#include "game/minigames/color_match/BallSink.h"
#include "game/minigames/color_match/BarPin.h"
#include "game/minigames/color_match/BowlCheck.h"
#include "game/minigames/color_match/GenerateBowls.h"
#include "game/minigames/color_match/MachineTap.h"
#include "platform/core/Registry.h"

namespace game {

void registerColorMatchKinds(platform::ComponentRegistry& registry) {
    registry.add<MachineTap>("MachineTap", [](platform::KindBuilder<MachineTap>& k) {
        k.field("blue", &MachineTap::blue);
        k.field("orange", &MachineTap::orange);
        k.field("pink", &MachineTap::pink);
        k.field("green", &MachineTap::green);
        k.field("popUp", &MachineTap::popUp);
        k.field("nextBtn", &MachineTap::nextBtn);
        k.field("beltAnimator", &MachineTap::beltAnimator);
        k.op("StartGamePlay", &MachineTap::StartGamePlay);
        // MachineTap passes this same string to invoke() to end its cool-down, so the two must
        // change together.
        k.op("next", &MachineTap::next);
        k.op("next123", &MachineTap::next123);
    });
    registry.add<GenerateBowls>("GenerateBowls", [](platform::KindBuilder<GenerateBowls>& k) {
        k.field("belt1", &GenerateBowls::belt1);
        k.field("belt3", &GenerateBowls::belt3);
        k.field("belt4", &GenerateBowls::belt4);
        k.field("belt5", &GenerateBowls::belt5);
        k.op("startCycle", &GenerateBowls::startCycle);
    });
    // oneTime and barIncerement are left out: they are static run state, not settings of one bowl.
    registry.add<BowlCheck>("BowlCheck", [](platform::KindBuilder<BowlCheck>& k) {
        k.field("next", &BowlCheck::next);
        k.field("levelWinParticles", &BowlCheck::levelWinParticles);
        k.op("LoadMain", &BowlCheck::LoadMain);
        k.op("next12", &BowlCheck::next12);
        k.op("Retry", &BowlCheck::Retry);
        k.op("ShowAd", &BowlCheck::ShowAd);
        k.op("PlayWinParticles", &BowlCheck::PlayWinParticles);
        k.op("GamePlaySettings", &BowlCheck::GamePlaySettings);
    });
    registry.add<BarPin>("BarPin", [](platform::KindBuilder<BarPin>& k) {
        k.field("bottomEdge", &BarPin::bottomEdge);
    });
    // No builder is passed, as BallSink has no fields or operations to name.
    registry.add<BallSink>("BallSink");
}

}  // namespace game
