#include "game/minigames/color_match/BallSink.h"

#include "platform/core/Runtime.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Rigidbody.h"

namespace game {

void BallSink::onOverlapBegin(platform::Collider& other) {
    // Only falling things: the sink never takes a bowl or a belt that brushes it.
    platform::SceneObject& o = other.object();
    const auto* body = o.getComponent<platform::Rigidbody>();
    if (body && body->bodyType == platform::BodyType::Dynamic) runtime().destroy(o);
}

}  // namespace game
