#include "game/props/PlovixMoveHelper.h"

#include "platform/core/SceneObject.h"
#include "platform/tween/Tween.h"

namespace game {

namespace {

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
    shapeTween(t, ease, delay, loop);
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

}  // namespace game

namespace platform {

template <>
std::span<const std::pair<const char*, game::PlovixMoveHelper::ToTransform>>
enumNames<game::PlovixMoveHelper::ToTransform>() {
    using T = game::PlovixMoveHelper::ToTransform;
    static constexpr std::pair<const char*, T> names[] = {{"MoveTo", T::MoveTo},
                                                          {"MoveFrom", T::MoveFrom}};
    return names;
}

}  // namespace platform
