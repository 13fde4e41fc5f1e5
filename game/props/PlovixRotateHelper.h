#pragma once
// A decoration that turns to an angle or from it (swinging signs).
#include <glm/glm.hpp>

#include <cstdint>
#include <span>
#include <utility>

#include "game/props/PlovixTweenHelpers.h"
#include "platform/core/Component.h"
#include "platform/core/Fields.h"
#include "platform/tween/Ease.h"

namespace game {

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

}  // namespace game

namespace platform {
template <>
std::span<const std::pair<const char*, game::PlovixRotateHelper::ToTransform>>
enumNames<game::PlovixRotateHelper::ToTransform>();
}  // namespace platform
