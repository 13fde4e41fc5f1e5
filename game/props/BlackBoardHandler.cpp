/*
 * Turns the overlap events of a dragged chalk into drawing and those of a dragged duster into
 * sound. Entry notes the chalk's position and, in stroke mode, clones a fresh line; each stay
 * event then lengthens that line or tries to place a dot, as lineType says. Drawing and wiping
 * sounds need the drag controller to be holding the tool, so a chalk merely lying on the board
 * leaves no mark. The list of dots is what maxDots limits, and removeDot gives room back.
 */
#include "game/props/BlackBoardHandler.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <string_view>
#include <utility>

#include "game/props/PropsAudio.h"
#include "game/sandbox/DragAndDropZubrik.h"
#include "game/sandbox/SandboxCommon.h"
#include "platform/anim/Animation.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/Runtime.h"
#include "platform/physics/Collider.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/render/Image.h"
#include "platform/render/LineRenderer.h"

namespace game {

namespace {
constexpr float kDotRayLength = 0.7f;
constexpr float kStrokeStep = 0.01f;  // world units the chalk moves before a stroke grows

// The order is shared with chalkColor: "Yellow" is found at 2 and takes chalkColor[2].
constexpr std::array<std::string_view, 5> kChalkNames = {"White", "Green", "Yellow", "Orange",
                                                         "Blue"};
}  // namespace

// The search covers a start that comes before the controller has set _instance.
void BlackBoardHandler::onStart() {
    drag = DragAndDropZubrik::_instance
               ? DragAndDropZubrik::_instance
               : platform::CompRef<DragAndDropZubrik>(runtime().findFirst<DragAndDropZubrik>());
    myAudio =
        platform::CompRef<platform::AudioSource>(object().getComponent<platform::AudioSource>());
}

// Compares addresses, so another chalk of the same name does not count; without a controller
// nothing is ever dragged.
bool BlackBoardHandler::isDragged(const platform::SceneObject& o) const {
    return drag && drag->draggedObject.get() == &o;
}

void BlackBoardHandler::onOverlapBegin(platform::Collider& other) {
    platform::SceneObject& chalk = other.object();
    if (!chalk.compareTag("Pointer") || !isDragged(chalk)) return;
    // The baseline for the first step test; a value left from the previous stroke would make that
    // test meaningless.
    tempPos = chalk.position();
    if (lineType != game::lineType::LineRenderer || !line) return;
    // Every entry onto the board starts a stroke of its own.
    platform::SceneObject* parent = dotContainer ? dotContainer.get() : &object();
    platform::SceneObject& copy = runtime().instantiate(line->object(), parent);
    // Activated explicitly, so the template itself may stay inactive in the scene.
    copy.setActive(true);
    tempLine =
        platform::CompRef<platform::LineRenderer>(copy.getComponent<platform::LineRenderer>());
}

void BlackBoardHandler::onOverlapStay(platform::Collider& other) {
    platform::SceneObject& o = other.object();
    if (o.compareTag("Pointer") && isDragged(o)) {
        if (lineType == game::lineType::LineRenderer)
            drawStrokePoint(o);
        else if (lineType == game::lineType::Dots)
            drawDot(o);
    }
    // Runs on every stay event; playClip starts nothing while a sound is playing, so the wiping
    // sound repeats end to end.
    if (o.compareTag("Duster") && isDragged(o)) playClip(dusterSound);
}

void BlackBoardHandler::drawStrokePoint(const platform::SceneObject& chalk) {
    const glm::vec3 p = chalk.position();
    // Either axis alone is enough: from (1, 1), a move to (1.005, 1.02) adds a point and one to
    // (1.005, 1.008) does not. tempPos stays put on a short move, so slow movement adds up until
    // it passes the step.
    if (std::abs(p.x - tempPos.x) <= kStrokeStep && std::abs(p.y - tempPos.y) <= kStrokeStep)
        return;
    if (!tempLine) return;
    // The old count is the index of the new point: with 4 points the line grows to 5 and index 4
    // is written.
    newArrayPoint = tempLine->positionCount();
    tempLine->setPositionCount(newArrayPoint + 1);
    // The point lies under the finger, though the step is measured on the chalk; without a
    // controller the chalk's own position serves.
    inputPos = drag ? drag->CurrentTouchPosition() : glm::vec2(p);
    tempLine->setPosition(newArrayPoint, glm::vec3(inputPos, 0.0f));
    tempPos = p;
}

void BlackBoardHandler::drawDot(const platform::SceneObject& chalk) {
    const glm::vec2 from(chalk.position());
    const platform::SceneObject* nearest = nullptr;
    for (const auto& h :
         platform::PhysicsWorld::of(runtime()).raycastAll(from, from, kDotRayLength)) {
        // The same rule as the pick-up ray: fixtures on the ignore layer are not seen.
        if (h.collider && h.collider->object().layer() == sandbox::kIgnoreRaycastLayer) continue;
        nearest = h.object;
        break;
    }
    // An existing dot under the chalk blocks another, so holding the chalk still does not use up
    // maxDots.
    if (!nearest || nearest->compareTag("Dot")) return;

    // A dot destroyed by anything else than the duster no longer counts.
    std::erase_if(dots, [](const platform::ObjectRef& d) { return !d || d->isDestroyed(); });
    // Both sides are signed, so a negative maxDots means no dots instead of turning into a huge
    // unsigned limit. With 500, the last dot is placed when the list holds 499.
    if (int64_t(dots.size()) < int64_t(maxDots)) {
        if (!pointPrefabs) return;
        platform::SceneObject* parent = dotContainer ? dotContainer.get() : &object();
        platform::SceneObject& dot =
            runtime().instantiate(*pointPrefabs, parent, chalk.position(), chalk.rotation());
        dot.setActive(true);
        dots.emplace_back(dot);
        playClip(chalkSound);
        SetDotColor(chalk.name(), dot.getComponent<platform::Image>());
    } else if (duster && !duster->isPlaying()) {
        duster->play();
    }
}

void BlackBoardHandler::playClip(const platform::AudioClip* clip) {
    if (!myAudio) return;
    myAudio->clip = clip;
    if (!myAudio->isPlaying()) props::playUnlessMuted(myAudio.get());
}

void BlackBoardHandler::SetDotColor(const std::string& _chalkColor, platform::Image* dotImage) {
    runtime().log().debug("Item Color : " + _chalkColor);
    const auto it = std::find(kChalkNames.begin(), kChalkNames.end(), _chalkColor);
    // Names must match exactly. An unknown name, a missing image or a chalkColor list that is too
    // short leaves the dot in its prefab colour.
    if (it == kChalkNames.end() || !dotImage) return;
    const auto index = std::size_t(it - kChalkNames.begin());
    if (index < chalkColor.size()) dotImage->color = chalkColor[index];
}

void BlackBoardHandler::removeDot(const platform::SceneObject& dot) {
    // Matches by address, so call it while the dot still exists. Empty references are dropped on
    // the way.
    std::erase_if(dots, [&dot](const platform::ObjectRef& d) { return !d || d.get() == &dot; });
}

void BlackBoardHandler::onOverlapEnd(platform::Collider& other) {
    const platform::SceneObject& o = other.object();
    // Being dragged is not required here, so a tool released by the finger still ends its hint or
    // sound on leaving.
    if (o.compareTag("Pointer")) {
        // A chalk sound already playing runs to its end; only the full-board hint is cut.
        if (duster && duster->isPlaying()) {
            duster->stop();
            if (myAudio) myAudio->stop();
        }
    } else if (o.compareTag("Duster")) {
        if (myAudio) myAudio->stop();
    }
}

}  // namespace game

namespace platform {
template <>
std::span<const std::pair<const char*, game::lineType>> enumNames<game::lineType>() {
    // Static, because the returned span only points at the table and must stay valid after the
    // call.
    static constexpr std::pair<const char*, game::lineType> names[] = {
        {"notSet", game::lineType::notSet},
        {"Dots", game::lineType::Dots},
        {"LineRenderer", game::lineType::LineRenderer}};
    return names;
}
}  // namespace platform
