#pragma once
// What the decoration tweens share: how a tween ends (once, looping or back and forth) and the
// shaping every helper gives its tween. PlovixMoveHelper, PlovixRotateHelper and
// PlovixScaleHelper each set up one tween in scene data and start it with the scene.
#include <cstdint>
#include <span>
#include <utility>

#include "platform/core/Fields.h"
#include "platform/tween/Ease.h"

namespace platform {
class Tween;
}

namespace game {

// What a helper's tween does at its end.
enum class TweenLoopType : int32_t { none = 0, loop = 1, pingPong = 2 };

// Gives `t` its ease, delay and loops; returns `t`.
platform::Tween& shapeTween(platform::Tween& t, platform::Ease ease, float delay,
                            TweenLoopType loop);

}  // namespace game

namespace platform {
template <>
std::span<const std::pair<const char*, game::TweenLoopType>> enumNames<game::TweenLoopType>();
}  // namespace platform
