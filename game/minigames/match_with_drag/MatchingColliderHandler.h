#pragma once
// The end marker of a question's line: a 3D trigger box that snaps onto the answer target it
// touches, if that target holds no other marker. Its tag names the pair it belongs to.
#include "platform/core/Component.h"
#include "platform/core/SceneObject.h"

namespace game {

class MatchingColliderHandler : public platform::Component {
  public:
    bool correctMatched = false;  // the target touched last has the marker's tag
    bool attached = false;        // the marker rests on a target
    platform::ObjectRef attachedObj;

    void onOverlapBegin3D(platform::Collider3D& other) override;
    void onOverlapEnd3D(platform::Collider3D& other) override;
};

}  // namespace game
