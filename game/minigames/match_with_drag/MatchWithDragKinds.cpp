/*
 * Binds text names to the members of the line game's four component kinds, so that the registry
 * can reach them by name. The texts matter beyond this code: the delayed calls in DragAndDrawLine
 * and MatchItem name their target by the same strings.
 */
#include "game/minigames/match_with_drag/MatchWithDragKinds.h"

#include "game/minigames/match_with_drag/DragAndDrawLine.h"
#include "game/minigames/match_with_drag/MatchItem.h"
#include "game/minigames/match_with_drag/MatchedObject.h"
#include "game/minigames/match_with_drag/MatchingColliderHandler.h"
#include "platform/core/Registry.h"

namespace game {

void registerMatchWithDragKinds(platform::ComponentRegistry& registry) {
    using D = DragAndDrawLine;
    registry.add<D>("DragAndDrawLine", [](platform::KindBuilder<D>& k) {
        k.field("myLine", &D::myLine);
        k.field("result", &D::result);
        k.field("max_x", &D::max_x);
        k.field("min_x", &D::min_x);
        k.field("max_y", &D::max_y);
        k.field("min_y", &D::min_y);
        // A value set here lasts only until onStart, which overwrites both Collider_max fields
        // with the question's position; x_pos and y_pos are not reset there.
        k.field("Collider_max_x", &D::Collider_max_x);
        k.field("Collider_max_y", &D::Collider_max_y);
        k.field("x_pos", &D::x_pos);
        k.field("y_pos", &D::y_pos);
        // Status raises this and locks the question when it equals 2, so a starting value of 1
        // leaves a single judgement.
        k.field("count", &D::count);
        k.field("correctAnsCount", &D::correctAnsCount);
        // onPointerRelease passes this text to invoke, so the two must change together.
        k.op("Status", &D::Status);
    });
    using H = MatchingColliderHandler;
    registry.add<H>("MatchingColliderHandler", [](platform::KindBuilder<H>& k) {
        k.field("correctMatched", &H::correctMatched);
        k.field("attached", &H::attached);
        k.field("attachedObj", &H::attachedObj);
    });
    registry.add<MatchedObject>("MatchedObject", [](platform::KindBuilder<MatchedObject>& k) {
        k.field("isAttached", &MatchedObject::isAttached);
    });
    registry.add<MatchItem>("MatchItem", [](platform::KindBuilder<MatchItem>& k) {
        k.field("tutorial", &MatchItem::tutorial);
        k.field("next", &MatchItem::next);
        k.field("fail", &MatchItem::fail);
        k.field("tick", &MatchItem::tick);
        k.field("cross", &MatchItem::cross);
        k.field("controllers_matching", &MatchItem::controllers_matching);
        k.field("winParticles", &MatchItem::winParticles);
        k.op("LoadMain", &MatchItem::LoadMain);
        k.op("Retry", &MatchItem::Retry);
        k.op("ShowWinAd", &MatchItem::ShowWinAd);
        // ShowWinAd schedules this operation by its text, 0.3 s ahead.
        k.op("ShowAd", &MatchItem::ShowAd);
        k.op("PlayWinParticles", &MatchItem::PlayWinParticles);
        k.op("GamePlaySettings", &MatchItem::GamePlaySettings);
    });
}

}  // namespace game
