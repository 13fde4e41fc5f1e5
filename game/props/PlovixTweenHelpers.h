#pragma once
// One tween per decoration, set up in scene data and started with the scene: move (floating
// balloons and clouds), rotate (swinging signs) or scale (pulsing stars and hearts).
#include <glm/glm.hpp>

#include <cstdint>

#include "platform/core/Component.h"
#include "platform/core/Fields.h"
#include "platform/core/Routine.h"
#include "platform/tween/Ease.h"

namespace platform {
class Tween;
}

namespace game {

// What a helper's tween does at its end.
enum class TweenLoopType : int32_t { none = 0, loop = 1, pingPong = 2 };

class PlovixMoveHelper : public platform::Component {
  public:
    enum class ToTransform : int32_t { MoveTo = 0, MoveFrom = 1 };

    platform::Ease EaseType = platform::Ease::Linear;
    TweenLoopType loopType = TweenLoopType::none;
    ToTransform toTransform = ToTransform::MoveTo;
    glm::vec3 EndPoint{0.0f};
    float time = 1.0f;
    float delay = 0.0f;
    bool playOnce = false;  // wait to be told (PlayTween from the scene data)
    bool islocal = false;
    static bool playTweenForOnce;

    void PlayTween();
    // The same move once, as a routine; nothing starts it.
    platform::Routine PlayTweenForOnce();

    void onStart() override;
    void onFrame() override;
};

class PlovixRotateHelper : public platform::Component {
  public:
    enum class ToTransform : int32_t { RotateTo = 0, RotateFrom = 1 };

    platform::Ease EaseType = platform::Ease::Linear;
    TweenLoopType loopType = TweenLoopType::none;
    ToTransform toTransform = ToTransform::RotateTo;
    glm::vec3 EndingRotation{0.0f};  // Euler degrees
    float time = 1.0f;
    float delay = 0.0f;

    void PlayTween();
    void onStart() override;
};

class PlovixScaleHelper : public platform::Component {
  public:
    enum class ToTransform : int32_t { ScaleTo = 0, ScaleFrom = 1 };

    platform::Ease EaseType = platform::Ease::Linear;
    TweenLoopType loopType = TweenLoopType::none;
    ToTransform toTransform = ToTransform::ScaleTo;
    glm::vec3 EndPoint{0.0f};
    float time = 1.0f;
    float delay = 0.0f;

    void PlayTween();
    void onStart() override;
};

}  // namespace game

namespace platform {
template <>
std::span<const std::pair<const char*, game::TweenLoopType>> enumNames<game::TweenLoopType>();
template <>
std::span<const std::pair<const char*, game::PlovixMoveHelper::ToTransform>>
enumNames<game::PlovixMoveHelper::ToTransform>();
template <>
std::span<const std::pair<const char*, game::PlovixRotateHelper::ToTransform>>
enumNames<game::PlovixRotateHelper::ToTransform>();
template <>
std::span<const std::pair<const char*, game::PlovixScaleHelper::ToTransform>>
enumNames<game::PlovixScaleHelper::ToTransform>();
}  // namespace platform
