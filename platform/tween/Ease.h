#pragma once
// Ease curves for tweens (Penner's set). Every curve maps 0 to 0 and 1 to 1; Back and Elastic
// overshoot in between.
#include <span>
#include <utility>

#include "platform/core/Fields.h"

namespace platform {

enum class Ease {
    Linear,
    InSine,
    OutSine,
    InOutSine,
    InQuad,
    OutQuad,
    InOutQuad,
    InCubic,
    OutCubic,
    InOutCubic,
    InQuart,
    OutQuart,
    InOutQuart,
    InQuint,
    OutQuint,
    InOutQuint,
    InExpo,
    OutExpo,
    InOutExpo,
    InCirc,
    OutCirc,
    InOutCirc,
    InBack,
    OutBack,
    InOutBack,
    InElastic,
    OutElastic,
    InOutElastic,
    InBounce,
    OutBounce,
    InOutBounce,
};

// The ease a tween gets when none is asked for: a quick start that settles softly, which suits
// panels, doors and items sliding into place alike.
inline constexpr Ease kDefaultEase = Ease::OutQuad;

// Eased progress for linear progress t; t is clamped to 0..1.
float applyEase(Ease ease, float t);

template <>
std::span<const std::pair<const char*, Ease>> enumNames<Ease>();

}  // namespace platform
