/*
 * Turns a decoration to EndingRotation, or from there back to the angle it has when PlayTween
 * runs; onStart plays the tween once, and shapeTween adds ease, delay and loops last.
 */
#include "game/props/PlovixRotateHelper.h"

#include "platform/core/SceneObject.h"
#include "platform/tween/Tween.h"

namespace game {

void PlovixRotateHelper::onStart() {
    PlayTween();
}

void PlovixRotateHelper::PlayTween() {
    platform::SceneObject& o = object();
    platform::Tween t;
    if (toTransform == ToTransform::RotateFrom) {
        // Read before setEuler below overwrites it, because this angle is the goal of a RotateFrom
        // tween: from z 0 with EndingRotation z 30, the object jumps to 30 and turns back to 0.
        const glm::vec3 here = o.euler();
        t = platform::tween::rotateTo(o, here, time);
        o.setEuler(EndingRotation);
        t.from(EndingRotation);
    } else {
        t = platform::tween::rotateTo(o, EndingRotation, time);
    }
    shapeTween(t, EaseType, delay, loopType);
}

}  // namespace game

namespace platform {

template <>
std::span<const std::pair<const char*, game::PlovixRotateHelper::ToTransform>>
enumNames<game::PlovixRotateHelper::ToTransform>() {
    using T = game::PlovixRotateHelper::ToTransform;
    static constexpr std::pair<const char*, T> names[] = {{"RotateTo", T::RotateTo},
                                                          {"RotateFrom", T::RotateFrom}};
    return names;
}

}  // namespace platform
