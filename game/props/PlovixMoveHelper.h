#pragma once
// A decoration that moves: to a point or from it back to where it stands (floating balloons
// and clouds).
#include <glm/glm.hpp>

#include <cstdint>
#include <span>
#include <utility>

#include "game/props/PlovixTweenHelpers.h"
#include "platform/core/Component.h"
#include "platform/core/Fields.h"
#include "platform/core/Routine.h"
#include "platform/tween/Ease.h"

namespace game {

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

}  // namespace game

namespace platform {
template <>
std::span<const std::pair<const char*, game::PlovixMoveHelper::ToTransform>>
enumNames<game::PlovixMoveHelper::ToTransform>();
}  // namespace platform
