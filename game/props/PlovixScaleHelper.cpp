/*
 * Scales a decoration to EndPoint, or from it to the size it has when PlayTween runs, beginning
 * with onStart; shapeTween sets ease, delay and loops last.
 */
#include "game/props/PlovixScaleHelper.h"

#include "platform/core/SceneObject.h"
#include "platform/tween/Tween.h"

namespace game {

void PlovixScaleHelper::onStart() {
    PlayTween();
}

void PlovixScaleHelper::PlayTween() {
    platform::SceneObject& o = object();
    const glm::vec3 here = o.localScale();
    // Depth keeps its present value and EndPoint.z is ignored: a scale of (1, 1, 1) with EndPoint
    // (2, 2, 0) gives (2, 2, 1).
    const glm::vec3 there(EndPoint.x, EndPoint.y, here.z);
    platform::Tween t;
    if (toTransform == ToTransform::ScaleFrom) {
        t = platform::tween::scaleTo(o, here, time);
        o.setLocalScale(there);
        t.from(there);
    } else {
        t = platform::tween::scaleTo(o, there, time);
    }
    shapeTween(t, EaseType, delay, loopType);
}

}  // namespace game

namespace platform {

template <>
std::span<const std::pair<const char*, game::PlovixScaleHelper::ToTransform>>
enumNames<game::PlovixScaleHelper::ToTransform>() {
    using T = game::PlovixScaleHelper::ToTransform;
    static constexpr std::pair<const char*, T> names[] = {{"ScaleTo", T::ScaleTo},
                                                          {"ScaleFrom", T::ScaleFrom}};
    return names;
}

}  // namespace platform
