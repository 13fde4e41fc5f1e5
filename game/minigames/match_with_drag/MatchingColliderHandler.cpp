#include "game/minigames/match_with_drag/MatchingColliderHandler.h"

#include "game/minigames/match_with_drag/MatchedObject.h"
#include "platform/core/Runtime.h"
#include "platform/physics/Collider3D.h"

namespace game {

void MatchingColliderHandler::onOverlapBegin3D(platform::Collider3D& other) {
    platform::SceneObject& target = other.object();
    auto& log = runtime().log();
    log.debug("Enter : " + target.name());
    auto* slot = target.getComponent<MatchedObject>();
    if (!slot || slot->isAttached) return;  // not a target, or another marker rests on it
    log.debug("Enter 2 : " + target.name());
    correctMatched = target.tag() == object().tag();
    log.debug(correctMatched ? "Matched" : "Not Matched");
    // Sliding straight from one target onto the next (their boxes touching) must not leave the
    // first one taken by a marker that has moved on.
    if (platform::SceneObject* previous = attachedObj.get(); attached && previous != &target)
        if (auto* old = previous->getComponent<MatchedObject>()) old->isAttached = false;
    attached = true;
    slot->isAttached = true;
    attachedObj = platform::ObjectRef(&target);
}

void MatchingColliderHandler::onOverlapEnd3D(platform::Collider3D& other) {
    platform::SceneObject& target = other.object();
    if (attachedObj.get() != &target) return;
    runtime().log().debug("Exit Called");
    attached = false;
    if (auto* slot = target.getComponent<MatchedObject>()) slot->isAttached = false;
}

}  // namespace game
