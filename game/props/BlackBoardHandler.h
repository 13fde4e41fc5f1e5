#pragma once
// A blackboard: a trigger area on which a dragged chalk (tag "Pointer", named after its colour)
// draws dots or continuous strokes, and over which a dragged duster (tag "Duster") sounds. The
// duster's own GroundDetect erases the dots it touches and takes them off `dots`.
#include <glm/glm.hpp>

#include <cstdint>
#include <string>
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Fields.h"
#include "platform/core/SceneObject.h"
#include "platform/render/Color.h"

namespace platform {
class Animation;
class AudioSource;
class Image;
class LineRenderer;
}  // namespace platform

namespace game {

class DragAndDropZubrik;

enum class lineType : int32_t { notSet = 0, Dots = 1, LineRenderer = 2 };

class BlackBoardHandler : public platform::Component {
  public:
    game::lineType lineType = game::lineType::notSet;
    int32_t maxDots = 500;
    std::vector<platform::ObjectRef> dots;          // oldest first
    platform::ObjectRef pointPrefabs;               // one dot, with an Image tinted per chalk
    platform::ObjectRef dotContainer;               // parent of every dot and stroke
    platform::CompRef<platform::Animation> duster;  // the "wipe me" hint when the board is full
    const platform::AudioClip* dusterSound = nullptr;
    const platform::AudioClip* chalkSound = nullptr;
    std::vector<platform::Color> chalkColor;  // White, Green, Yellow, Orange, Blue
    glm::vec3 tempPos{0.0f};
    platform::CompRef<platform::LineRenderer> line;  // template of one stroke
    platform::CompRef<DragAndDropZubrik> drag;
    platform::CompRef<platform::AudioSource> myAudio;
    int32_t newArrayPoint = 0;
    glm::vec2 inputPos{0.0f};
    platform::CompRef<platform::LineRenderer> tempLine;

    void SetDotColor(const std::string& _chalkColor, platform::Image* dotImage);
    // Takes an erased dot off the list (GroundDetect destroys it).
    void removeDot(const platform::SceneObject& dot);

    void onStart() override;
    void onOverlapBegin(platform::Collider& other) override;
    void onOverlapStay(platform::Collider& other) override;
    void onOverlapEnd(platform::Collider& other) override;

  private:
    bool isDragged(const platform::SceneObject& o) const;
    void drawStrokePoint(const platform::SceneObject& chalk);
    void drawDot(const platform::SceneObject& chalk);
    void playClip(const platform::AudioClip* clip);
};

}  // namespace game

namespace platform {
template <>
std::span<const std::pair<const char*, game::lineType>> enumNames<game::lineType>();
}  // namespace platform
