#pragma once
// A decoration that grows to a size or from it (pulsing stars and hearts).
#include <glm/glm.hpp>

#include <cstdint>
#include <span>
#include <utility>

#include "game/props/PlovixTweenHelpers.h"
#include "platform/core/Component.h"
#include "platform/core/Fields.h"
#include "platform/tween/Ease.h"

namespace game {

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
std::span<const std::pair<const char*, game::PlovixScaleHelper::ToTransform>>
enumNames<game::PlovixScaleHelper::ToTransform>();
}  // namespace platform
