#pragma once
// One question of the line-matching game. A press collapses its line; dragging draws the line
// from the question to the finger and carries the end marker with it, each axis following the
// finger only while it stays inside the question's rectangle (and otherwise keeping its last
// inside value). Released with the marker on a target, the connection is judged 0.2 s later:
// a tick or a cross beside the question. The second judgement locks the question.
//
// Layout: the line drawer's two points are relative to the question (point 0 the start, point
// 1 the end). The end marker is child 1 when there are two or more children, else child 0 of
// child 0. The marker lives in depth: it follows the finger 90 units in front of the camera and
// rests at z 90 on an axis held outside the rectangle, where the targets' 3D boxes meet it.
#include <glm/glm.hpp>

#include <vector>

#include "platform/core/Component.h"
#include "platform/core/SceneObject.h"
#include "platform/render/Image.h"
#include "platform/render/LineRenderer.h"

namespace platform {
class Camera;
}

namespace game {

class MatchItem;
class MatchingColliderHandler;

class DragAndDrawLine : public platform::Component {
  public:
    static constexpr float kJudgeDelay = 0.2f;
    static constexpr float kMarkerDepth = 90.0f;
    static constexpr int kJudgementsAllowed = 2;

    platform::CompRef<platform::LineRenderer> myLine;
    platform::CompRef<platform::Image> result;  // tick or cross beside the question
    // The rectangle, relative to the question's start, inside which the line end follows.
    float max_x = 0.0f, min_x = 0.0f, max_y = 0.0f, min_y = 0.0f;
    // The marker's world x and y, and the line end's relative x and y, at the last drag that
    // was inside the rectangle on that axis.
    float Collider_max_x = 0.0f, Collider_max_y = 0.0f;
    float x_pos = 0.0f, y_pos = 0.0f;
    glm::vec3 offset{0.0f};  // the question's world position at start
    glm::vec3 curScreenPoint{0.0f};
    glm::vec3 curPosition{0.0f};                // the pointer's world point relative to offset
    std::vector<platform::ObjectRef> totalAns;  // every result image of the game
    platform::CompRef<MatchItem> _mainScript;
    int count = 0;            // judgements of this question so far
    int correctAnsCount = 0;  // ticks at the latest end-of-game test

    // The judgement (delayed call after a release on a target).
    void Status();

    // The end marker (nullptr without one).
    platform::SceneObject* marker() const;

    void onStart() override;
    void onPointerPress() override;
    void onPointerDrag() override;
    void onPointerRelease() override;

  private:
    platform::Camera* gameCamera() const;
    void collapse();
    MatchingColliderHandler* handler() const;
    bool shown(const platform::SceneObject& answer) const;

    platform::ObjectRef marker_;
};

}  // namespace game
