#include "game/minigames/match_with_drag/DragAndDrawLine.h"

#include "game/minigames/match_with_drag/MatchItem.h"
#include "game/minigames/match_with_drag/MatchingColliderHandler.h"
#include "game/shell/AudioManager.h"
#include "game/shell/SoundManager.h"
#include "platform/core/Runtime.h"
#include "platform/core/Scene.h"
#include "platform/core/SceneLookups.h"
#include "platform/input/Input.h"
#include "platform/physics/Collider.h"
#include "platform/render/Camera.h"
#include "platform/render/CameraLookups.h"

namespace game {

using platform::SceneObject;

namespace {

constexpr const char* kAnswerTag = "MatchAns";

}  // namespace

SceneObject* DragAndDrawLine::marker() const {
    return marker_.get();
}

MatchingColliderHandler* DragAndDrawLine::handler() const {
    SceneObject* m = marker_.get();
    return m ? m->getComponent<MatchingColliderHandler>() : nullptr;
}

void DragAndDrawLine::onStart() {
    offset = object().position();
    SceneObject& q = object();
    if (q.childCount() >= 2) {
        marker_ = platform::ObjectRef(q.child(1));
    } else if (SceneObject* holder = q.child(0)) {
        marker_ = platform::ObjectRef(holder->child(0));
    }
    if (!marker_) runtime().log().error("DragAndDrawLine on " + q.path() + ": no end marker");
    if (myLine && myLine->positionCount() < 2)
        runtime().log().error("DragAndDrawLine on " + q.path() + ": the line needs two points");
    // The marker rests on the line's start: an axis never dragged inside the rectangle keeps
    // it there rather than at the world's origin, far off the board.
    Collider_max_x = offset.x;
    Collider_max_y = offset.y;
    // Only this game's results and controller: the host, or a copy of the game being unloaded
    // for a retry, may hold objects of the same kinds.
    totalAns.clear();
    if (platform::Scene* scene = q.scene())
        for (SceneObject* o : platform::allWithTag(*scene, kAnswerTag)) totalAns.emplace_back(o);
    _mainScript = platform::CompRef<MatchItem>(
        q.scene() ? platform::firstInScene<MatchItem>(*q.scene()) : nullptr);
}

platform::Camera* DragAndDrawLine::gameCamera() const {
    // The game draws over its host with a camera of its own; of this scene's cameras, the one on
    // top that shows the question.
    const platform::Scene* scene = object().scene();
    platform::Camera* cam = scene ? platform::topCamera(*scene, glm::vec2(offset)) : nullptr;
    return cam ? cam : platform::Camera::main();
}

void DragAndDrawLine::collapse() {
    if (auto* line = myLine.get()) line->setPosition(1, glm::vec3(0.0f));
    if (SceneObject* m = marker_.get()) m->setLocalPosition(glm::vec3(0.0f));
}

void DragAndDrawLine::onPointerPress() {
    if (MatchItem* game = _mainScript.get())
        if (SceneObject* hint = game->tutorial.get()) hint->setActive(false);
    collapse();  // the result keeps its state until the release
}

void DragAndDrawLine::onPointerDrag() {
    platform::Camera* cam = gameCamera();
    if (!cam) return;
    const glm::vec2 px = platform::Input::of(runtime()).position();
    curScreenPoint = glm::vec3(px, 0.0f);
    const glm::vec3 world = platform::screenToWorld(*cam, px);
    curPosition = world - offset;
    const glm::vec3& p = curPosition;
    const bool xIn = min_x < p.x && p.x < max_x;
    const bool yIn = min_y < p.y && p.y < max_y;
    SceneObject* m = marker_.get();
    glm::vec3 end(x_pos, y_pos, 0.0f);
    glm::vec3 at(Collider_max_x, Collider_max_y, kMarkerDepth);
    if (xIn && yIn) {
        end = glm::vec3(p.x, p.y, 0.0f);
        at = glm::vec3(world.x, world.y, cam->object().position().z + kMarkerDepth);
    } else if (xIn) {
        end.x = p.x;
        at.x = world.x;
    } else if (yIn) {
        end.y = p.y;
        at.y = world.y;
    }
    if (auto* line = myLine.get()) line->setPosition(1, end);
    if (m) m->setPosition(at);
    const glm::vec3 rest = m ? m->position() : at;
    if (xIn) {
        x_pos = p.x;
        Collider_max_x = rest.x;
    }
    if (yIn) {
        y_pos = p.y;
        Collider_max_y = rest.y;
    }
}

void DragAndDrawLine::onPointerRelease() {
    MatchingColliderHandler* h = handler();
    if (h && h->attached) {
        invoke("Status", kJudgeDelay);
        return;
    }
    collapse();
    if (auto* img = result.get()) img->setEnabled(false);
}

bool DragAndDrawLine::shown(const SceneObject& answer) const {
    const auto* img = answer.getComponent<platform::Image>();
    return img && img->enabled() && answer.activeInHierarchy();
}

void DragAndDrawLine::Status() {
    ++count;
    MatchItem* game = _mainScript.get();
    MatchingColliderHandler* h = handler();
    platform::Image* img = result.get();
    if (h && h->correctMatched) {
        if (img && game) img->sprite = game->tick;
        const AudioManager* audio = AudioManager::instance.get();
        if (!(audio && audio->isSoundMute))
            if (SoundManager* sounds = SoundManager::instance.get())
                if (const platform::AudioClip* cheer = sounds->randomCheer())
                    sounds->PlayEffect(cheer);
    } else {
        if (img && game) img->sprite = game->cross;
        if (AudioManager* audio = AudioManager::instance.get()) audio->Play("wrongInput");
    }
    if (img) img->setEnabled(true);
    if (count == kJudgementsAllowed) {
        // The line stays where it is; the question can no longer be pressed.
        if (auto* box = object().getComponent<platform::BoxCollider>()) runtime().destroy(*box);
        runtime().destroy(*this);
    }
    // The end-of-game test, afresh over every result.
    correctAnsCount = 0;
    bool allShown = true;
    for (const auto& ref : totalAns) {
        const SceneObject* answer = ref.get();
        if (!answer || !shown(*answer)) {
            allShown = false;
            continue;
        }
        const auto* shownImg = answer->getComponent<platform::Image>();
        if (game && game->tick && shownImg->sprite == game->tick) ++correctAnsCount;
    }
    if (allShown && game) game->gameOver(correctAnsCount);
}

}  // namespace game
