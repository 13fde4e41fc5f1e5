#include "game/props/PlovixTweenHelpers.h"

#include "platform/core/SceneObject.h"
#include "platform/tween/Tween.h"

namespace game {

namespace {

platform::Tween& shape(platform::Tween& t, platform::Ease ease, float delay, TweenLoopType loop) {
    t.ease(ease).delay(delay);
    if (loop == TweenLoopType::loop)
        t.loops(-1, platform::LoopKind::Restart);
    else if (loop == TweenLoopType::pingPong)
        t.loops(-1, platform::LoopKind::PingPong);
    return t;
}

// Moves `o` to x, y of `end` (or from there back to where it is), depth unchanged.
void playMove(platform::SceneObject& o, bool local, bool from, const glm::vec3& end, float time,
              platform::Ease ease, float delay, TweenLoopType loop) {
    const glm::vec3 here = local ? o.localPosition() : o.position();
    const glm::vec3 there(end.x, end.y, here.z);
    const glm::vec3 target = from ? here : there;
    platform::Tween t = local ? platform::tween::moveLocal(o, target, time)
                              : platform::tween::moveTo(o, target, time);
    if (from) {
        // Put there at once, not only when a delay has run out.
        if (local)
            o.setLocalPosition(there);
        else
            o.setPosition(there);
        t.from(there);
    }
    shape(t, ease, delay, loop);
}

}  // namespace

bool PlovixMoveHelper::playTweenForOnce = false;

void PlovixMoveHelper::onStart() {
    if (!playOnce) PlayTween();
}

void PlovixMoveHelper::PlayTween() {
    playMove(object(), islocal, toTransform == ToTransform::MoveFrom, EndPoint, time, EaseType,
             delay, loopType);
}

platform::Routine PlovixMoveHelper::PlayTweenForOnce() {
    playMove(object(), islocal, toTransform == ToTransform::MoveFrom, EndPoint, time, EaseType,
             delay, TweenLoopType::none);
    co_return;
}

void PlovixMoveHelper::onFrame() {
    if (!playTweenForOnce) return;
    playTweenForOnce = false;
    // Built and dropped unstarted: the once-move is there for a caller that never came.
    [[maybe_unused]] platform::Routine once = PlayTweenForOnce();
}

void PlovixRotateHelper::onStart() {
    PlayTween();
}

void PlovixRotateHelper::PlayTween() {
    platform::SceneObject& o = object();
    platform::Tween t;
    if (toTransform == ToTransform::RotateFrom) {
        const glm::vec3 here = o.euler();
        t = platform::tween::rotateTo(o, here, time);
        o.setEuler(EndingRotation);
        t.from(EndingRotation);
    } else {
        t = platform::tween::rotateTo(o, EndingRotation, time);
    }
    shape(t, EaseType, delay, loopType);
}

void PlovixScaleHelper::onStart() {
    PlayTween();
}

void PlovixScaleHelper::PlayTween() {
    platform::SceneObject& o = object();
    const glm::vec3 here = o.localScale();
    const glm::vec3 there(EndPoint.x, EndPoint.y, here.z);
    platform::Tween t;
    if (toTransform == ToTransform::ScaleFrom) {
        t = platform::tween::scaleTo(o, here, time);
        o.setLocalScale(there);
        t.from(there);
    } else {
        t = platform::tween::scaleTo(o, there, time);
    }
    shape(t, EaseType, delay, loopType);
}

}  // namespace game

namespace platform {

template <>
std::span<const std::pair<const char*, game::TweenLoopType>> enumNames<game::TweenLoopType>() {
    static constexpr std::pair<const char*, game::TweenLoopType> names[] = {
        {"none", game::TweenLoopType::none},
        {"loop", game::TweenLoopType::loop},
        {"pingPong", game::TweenLoopType::pingPong}};
    return names;
}

template <>
std::span<const std::pair<const char*, game::PlovixMoveHelper::ToTransform>>
enumNames<game::PlovixMoveHelper::ToTransform>() {
    using T = game::PlovixMoveHelper::ToTransform;
    static constexpr std::pair<const char*, T> names[] = {{"MoveTo", T::MoveTo},
                                                          {"MoveFrom", T::MoveFrom}};
    return names;
}

template <>
std::span<const std::pair<const char*, game::PlovixRotateHelper::ToTransform>>
enumNames<game::PlovixRotateHelper::ToTransform>() {
    using T = game::PlovixRotateHelper::ToTransform;
    static constexpr std::pair<const char*, T> names[] = {{"RotateTo", T::RotateTo},
                                                          {"RotateFrom", T::RotateFrom}};
    return names;
}

template <>
std::span<const std::pair<const char*, game::PlovixScaleHelper::ToTransform>>
enumNames<game::PlovixScaleHelper::ToTransform>() {
    using T = game::PlovixScaleHelper::ToTransform;
    static constexpr std::pair<const char*, T> names[] = {{"ScaleTo", T::ScaleTo},
                                                          {"ScaleFrom", T::ScaleFrom}};
    return names;
}

}  // namespace platform
