/*
 * Applies the ease, delay and looping of a decoration's tween and pairs the loop modes with their
 * text names.
 */
#include "game/props/PlovixTweenHelpers.h"

#include "platform/tween/Tween.h"

namespace game {

platform::Tween& shapeTween(platform::Tween& t, platform::Ease ease, float delay,
                            TweenLoopType loop) {
    t.ease(ease).delay(delay);
    // With none, no loops call is made and the tween's own default stands.
    if (loop == TweenLoopType::loop)
        t.loops(-1, platform::LoopKind::Restart);
    else if (loop == TweenLoopType::pingPong)
        t.loops(-1, platform::LoopKind::PingPong);
    return t;
}

}  // namespace game

namespace platform {

template <>
std::span<const std::pair<const char*, game::TweenLoopType>> enumNames<game::TweenLoopType>() {
    // Static because the returned span still points into this array after the call.
    static constexpr std::pair<const char*, game::TweenLoopType> names[] = {
        {"none", game::TweenLoopType::none},
        {"loop", game::TweenLoopType::loop},
        {"pingPong", game::TweenLoopType::pingPong}};
    return names;
}

}  // namespace platform
