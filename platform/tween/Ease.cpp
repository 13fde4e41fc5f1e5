/*
 * Turns linear progress into eased progress by handing it to the matching tweeny curve, and lists
 * the name of each ease. `applyEase` settles the ends itself, so the curves only see values
 * strictly between 0 and 1. A new ease needs its enumerator, a case in the switch and a row in the
 * name table.
 */
#include "platform/tween/Ease.h"

#include <tweeny/easing.h>

#include <algorithm>

namespace platform {

namespace {

// A template because each tweeny curve is an object of its own type. The float ends 0 and 1 make
// the result a fraction of the way; integer ends would have it cut to whole numbers.
template <typename Curve>
float run(const Curve& c, float t) {
    return c.run(t, 0.0f, 1.0f);
}

}  // namespace

float applyEase(Ease ease, float t) {
    t = std::clamp(t, 0.0f, 1.0f);
    // Exact ends: some curves (the exponential ones) miss 0 and 1 by a hair.
    if (t <= 0.0f) return 0.0f;
    if (t >= 1.0f) return 1.0f;
    using E = tweeny::easing;
    // There is no default case, so a compiler can warn when an enumerator has none.
    switch (ease) {
        case Ease::Linear:
            return t;
        case Ease::InSine:
            return run(E::sinusoidalIn, t);
        case Ease::OutSine:
            return run(E::sinusoidalOut, t);
        case Ease::InOutSine:
            return run(E::sinusoidalInOut, t);
        case Ease::InQuad:
            // In starts slowly, Out ends slowly, InOut does both: at t = 0.5 InQuad gives 0.25 and
            // OutQuad 0.75, while InOutQuad gives 0.125 at t = 0.25.
            return run(E::quadraticIn, t);
        case Ease::OutQuad:
            return run(E::quadraticOut, t);
        case Ease::InOutQuad:
            return run(E::quadraticInOut, t);
        case Ease::InCubic:
            return run(E::cubicIn, t);
        case Ease::OutCubic:
            return run(E::cubicOut, t);
        case Ease::InOutCubic:
            return run(E::cubicInOut, t);
        case Ease::InQuart:
            return run(E::quarticIn, t);
        case Ease::OutQuart:
            return run(E::quarticOut, t);
        case Ease::InOutQuart:
            return run(E::quarticInOut, t);
        case Ease::InQuint:
            return run(E::quinticIn, t);
        case Ease::OutQuint:
            return run(E::quinticOut, t);
        case Ease::InOutQuint:
            return run(E::quinticInOut, t);
        case Ease::InExpo:
            return run(E::exponentialIn, t);
        case Ease::OutExpo:
            return run(E::exponentialOut, t);
        case Ease::InOutExpo:
            return run(E::exponentialInOut, t);
        case Ease::InCirc:
            return run(E::circularIn, t);
        case Ease::OutCirc:
            return run(E::circularOut, t);
        case Ease::InOutCirc:
            return run(E::circularInOut, t);
        case Ease::InBack:
            // The result is not clamped, so callers must accept values outside 0..1: InBack gives
            // about -0.09 at t = 0.5.
            return run(E::backIn, t);
        case Ease::OutBack:
            return run(E::backOut, t);
        case Ease::InOutBack:
            return run(E::backInOut, t);
        case Ease::InElastic:
            return run(E::elasticIn, t);
        case Ease::OutElastic:
            return run(E::elasticOut, t);
        case Ease::InOutElastic:
            return run(E::elasticInOut, t);
        case Ease::InBounce:
            return run(E::bounceIn, t);
        case Ease::OutBounce:
            // OutBounce first touches 1 near t = 0.36 and falls back, so an eased value of 1 does
            // not mean the end is reached.
            return run(E::bounceOut, t);
        case Ease::InOutBounce:
            return run(E::bounceInOut, t);
    }
    // Reached only by a value that is no enumerator, such as one cast from an integer; it moves
    // linearly.
    return t;
}

template <>
std::span<const std::pair<const char*, Ease>> enumNames<Ease>() {
    // Static, because the returned span only points at the array and must stay valid after the
    // call.
    static const std::pair<const char*, Ease> names[] = {
        {"Linear", Ease::Linear},           {"InSine", Ease::InSine},
        {"OutSine", Ease::OutSine},         {"InOutSine", Ease::InOutSine},
        {"InQuad", Ease::InQuad},           {"OutQuad", Ease::OutQuad},
        {"InOutQuad", Ease::InOutQuad},     {"InCubic", Ease::InCubic},
        {"OutCubic", Ease::OutCubic},       {"InOutCubic", Ease::InOutCubic},
        {"InQuart", Ease::InQuart},         {"OutQuart", Ease::OutQuart},
        {"InOutQuart", Ease::InOutQuart},   {"InQuint", Ease::InQuint},
        {"OutQuint", Ease::OutQuint},       {"InOutQuint", Ease::InOutQuint},
        {"InExpo", Ease::InExpo},           {"OutExpo", Ease::OutExpo},
        {"InOutExpo", Ease::InOutExpo},     {"InCirc", Ease::InCirc},
        {"OutCirc", Ease::OutCirc},         {"InOutCirc", Ease::InOutCirc},
        {"InBack", Ease::InBack},           {"OutBack", Ease::OutBack},
        {"InOutBack", Ease::InOutBack},     {"InElastic", Ease::InElastic},
        {"OutElastic", Ease::OutElastic},   {"InOutElastic", Ease::InOutElastic},
        {"InBounce", Ease::InBounce},       {"OutBounce", Ease::OutBounce},
        {"InOutBounce", Ease::InOutBounce},
    };
    return names;
}

}  // namespace platform
