/*
 * Brings a loose object to rest and sends it home once it is used up. Each frame, an object
 * neither grounded nor dragged is tested against the band and edges of GroundLimits; touching
 * something lower or a shelf can ground it sooner. Being dropped on a bin shrinks it to nothing,
 * and the end of that tween starts the return to the parent, position and scale saved in onStart,
 * so onStart has to run first. While isGrounded is true the landing and edge tests are skipped.
 */
#include "game/sandbox/GroundDetect.h"

#include <algorithm>
#include <array>

#include "game/sandbox/BinColliderHandler.h"
#include "game/sandbox/DragAndDropZubrik.h"
#include "game/sandbox/FridgeColliderController.h"
#include "game/sandbox/GroundLimits.h"
#include "game/sandbox/ItemPickController.h"
#include "game/sandbox/RoomHooks.h"
#include "game/sandbox/SandboxCommon.h"
#include "game/sandbox/ShelfColliderController.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/Log.h"
#include "platform/core/Runtime.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Rigidbody.h"
#include "platform/render/Image.h"
#include "platform/tween/Tween.h"

namespace game {

using namespace game::sandbox;
using platform::SceneObject;

namespace {

// ItemPickController::onOverlapStay compares these names as text with its own table, so "hand",
// "mask" and "hat" must be spelled alike in both.
constexpr std::array<std::pair<const char*, ItemType>, 4> kItemTypes = {{
    {"itemNotDefine", ItemType::itemNotDefine},
    {"hand", ItemType::hand},
    {"mask", ItemType::mask},
    {"hat", ItemType::hat},
}};

constexpr float kTriggerDelay = 0.03f;
constexpr float kGrowBackSeconds = 0.5f;

}  // namespace

const char* itemTypeName(ItemType t) {
    return platform::enumName(t);
}

// Saves the home pose. myInitinalPos is local to the parent, while tempPosition is in world space
// because onFrame compares it with world heights.
void GroundDetect::onStart() {
    SceneObject& x = object();
    myLocalScale = x.localScale();
    myInitinalPos = x.localPosition();
    myInitialParent = platform::ObjectRef(x.parent());
    tempPosition = glm::vec2(x.position());
    drag = DragAndDropZubrik::_instance
               ? DragAndDropZubrik::_instance
               : platform::CompRef<DragAndDropZubrik>(runtime().findFirst<DragAndDropZubrik>());
    limits_ = platform::CompRef<GroundLimits>(runtime().findFirst<GroundLimits>());
    platform::Component* board = nullptr;
    // The board is looked up by kind name, which spares this code its header. The null test makes
    // the first match win; a room without a board leaves dotContainer empty.
    runtime().forEachObject(
        [&board](SceneObject& o) {
            if (!board) board = o.getComponentByKind("BlackBoardHandler");
        },
        false);
    dotContainer = platform::CompRef<platform::Component>(board);
}

void GroundDetect::stop() {
    stopBody(object());
}

void GroundDetect::showShadow() {
    if (auto* img = shadowImage(object())) img->setEnabled(true);
}

// onFrame passes this name to invoke as text, so a rename must also change those strings and the
// op in SandboxKinds.
void GroundDetect::MakeIstriggerCollider() {
    setTrigger(object(), true);
}

void GroundDetect::onFrame() {
    SceneObject& x = object();
    const bool dragged = drag && drag->draggedObject.get() == &x;
    auto relayer = [this, &x] {
        if (drag) drag->CheckChildIndexForDropItems(&x);
    };

    // An object being dragged is left alone, or the limits would pull against the drag.
    if (!isGrounded && !dragged) {
        const glm::vec3 pos = x.position();
        if (characterCheck) {
            if (GroundLimits::OnGroundCheckChar(pos)) {
                stop();
                isGrounded = true;
                // Characters become triggers at once; the other two branches wait kTriggerDelay
                // first.
                setTrigger(x, true);
                relayer();
            }
        } else if (runtime().activeSceneName() == "2.Garage") {
            // In this scene ordinary items also respect the NotGround rectangles, so they keep
            // falling through them. The layer order is not refreshed here.
            if (GroundLimits::OnGroundCheckChar(pos)) {
                stop();
                invoke("MakeIstriggerCollider", kTriggerDelay);
                isGrounded = true;
            }
        } else if (GroundLimits::OnGroundCheck(pos)) {
            stop();
            invoke("MakeIstriggerCollider", kTriggerDelay);
            isGrounded = true;
            platform::log().debug("Yes Layering");
            relayer();
        }

        // These tests read the markers' current positions, unlike the band tests, which use copies
        // taken at start. Without lowerLeft, the right edge is not tested either.
        SceneObject* lowerLeft = limits_ ? limits_->lowerLeft.get() : nullptr;
        SceneObject* upperRight = limits_ ? limits_->upperRight.get() : nullptr;
        if (lowerLeft) {
            const glm::vec3 ll = lowerLeft->position();
            glm::vec3 p = x.position();
            // With the lower edge at -5, an object at -5.3 is put at -4.9 and grounded, so it
            // cannot fall out again next frame.
            if (p.y < ll.y) {
                platform::log().debug("Fly Out from Scene");
                stop();
                x.setPosition({p.x, ll.y + 0.1f, p.z});
                isGrounded = true;
                relayer();
            }
            // Read again: the step above may have put the object back up.
            p = x.position();
            // With the left edge at -8, an object at -8.2 moves to -7.5. A sideways correction
            // does not ground it, so an object still in the air goes on falling.
            if (p.x < ll.x) {
                platform::log().debug("Out From Left");
                x.setPosition({ll.x + 0.5f, p.y, p.z});
                relayer();
            } else if (upperRight && p.x > upperRight->position().x) {
                platform::log().debug("Out From Right");
                x.setPosition({upperRight->position().x - 0.5f, p.y, p.z});
                relayer();
            }
        }
    }

    // tempPosition holds the last recorded rest. The landing branches above do not update it, so a
    // fall from 1.0 to 0.8 is noticed here in the same frame: 0.2 exceeds 0.1 and the shadow
    // appears. Recording the new place stops this from repeating every frame.
    if (isGrounded && tempPosition.y - x.position().y > 0.1f) {
        stop();
        invoke("MakeIstriggerCollider", kTriggerDelay);
        if (auto* img = shadowImage(x)) {
            platform::log().debug("Active Shadow");
            img->setEnabled(true);
        }
        tempPosition = glm::vec2(x.position());
    }

    if (printPos) platform::log().debug("Pos :" + vecText(x.localPosition()));
}

void GroundDetect::onContactBegin(platform::Collider& other) {
    SceneObject& x = object();
    SceneObject& y = other.object();
    if (y.position().y < x.position().y) {
        // A fridge slot holds up fridge items only. Anything else still becomes a trigger below,
        // but is not grounded there.
        if (!y.getComponent<FridgeColliderController>() || isFridgeItem) {
            isGrounded = true;
            stop();
        }
        setTrigger(x, true);
    }
    if (auto* shelf = y.getComponent<ShelfColliderController>()) {
        stop();
        // The parent is set before the local position, because height 2 is measured in the shelf's
        // space. The item keeps its place along the shelf.
        x.setParent(&y, true);
        setTrigger(x, true);
        x.setLocalPosition({x.localPosition().x, 2.0f, 0.0f});
        shelf->LayringObjects();
        showShadow();
        isGrounded = true;
    }
    if (drag) drag->CheckChildIndexForDropItems(&x);
    // Taken after the shelf has moved the object, so that onFrame measures the next drop from the
    // final place.
    tempPosition = glm::vec2(x.position());
}

void GroundDetect::onOverlapBegin(platform::Collider& other) {
    SceneObject& k = other.object();
    if (object().compareTag("Duster") && k.compareTag("Dot") && !k.isDestroyed()) {
        // The board's list is updated before the dot is destroyed, while the reference passed to
        // the hook is still good.
        if (dotContainer && SandboxHooks::removeDot) SandboxHooks::removeDot(*dotContainer, k);
        runtime().destroy(k);
    }
    if (drag) drag->OverlapBegan(object());
}

void GroundDetect::onOverlapStay(platform::Collider& other) {
    SceneObject& x = object();
    SceneObject& bin = other.object();
    if (!bin.getComponent<BinColliderHandler>()) return;
    // Only the object dropped last is binned; one carried across the bin or lying in it is
    // ignored.
    if (!drag || drag->recenetDropObject.get() != &x) return;

    if (auto* box = boxOf(x)) box->setEnabled(false);
    // Undoes the kinematic state a holder may have set. stop() then removes gravity and speed,
    // leaving the movement to the tweens.
    if (auto* rb = x.getComponent<platform::Rigidbody>())
        rb->setBodyType(platform::BodyType::Dynamic);
    stop();
    x.setParent(&bin, true);
    playEffectSource(bin.getComponent<platform::AudioSource>());  // the bin's clatter
    // In a bin that had no children, child 0 is now the object itself, which would make it jump to
    // its own place.
    if (SceneObject* spot = bin.child(0); spot && spot != &x)
        platform::tween::jump(x, platform::Space::Local, spot->localPosition(), 50.0f, 1, 1.0f);
    // The tween outlasts this call, so it keeps a checked reference instead of a bare pointer.
    // Objects tagged "NotRegenerate" stay at scale zero.
    platform::CompRef<GroundDetect> self(this);
    platform::tween::scaleTo(x, 0.0f, 1.5f).onComplete([self] {
        if (self && !self->object().compareTag("NotRegenerate")) self->RegenerateAfterBin();
    });
}

// The parent comes first because the saved position is local to it.
void GroundDetect::parentBackHome() {
    SceneObject& x = object();
    SceneObject* home = myInitialParent.get();
    if (x.parent() != home) x.setParent(home, true);
    x.setLocalPosition(myInitinalPos);
    // Home is a resting place: the object does not fall or get pulled in from there.
    isGrounded = true;
    tempPosition = glm::vec2(x.position());
}

// Runs when the grow tween ends, so the collider disabled by the bin or the mouth stays off while
// the object is small. With keepScale, the scale reached becomes the target of the next return.
void GroundDetect::grownBack(bool keepScale) {
    SceneObject& x = object();
    if (auto* box = boxOf(x)) {
        box->setEnabled(true);
        box->setTrigger(true);
    }
    showShadow();
    if (keepScale) myLocalScale = x.localScale();
}

void GroundDetect::RegenerateAfterBin() {
    SceneObject& x = object();
    parentBackHome();
    if (contains(x.name(), "Bowl_") && x.childCount() > 0) {
        // Hides all children but the last: of three, 0 and 1. Writing i + 1 avoids subtracting
        // from an unsigned count. If child 0 is the shadow, grownBack shows it again.
        for (std::size_t i = 0; i + 1 < x.childCount(); ++i)
            if (auto* img = x.child(i)->getComponent<platform::Image>()) img->setEnabled(false);
    }
    if (contains(x.name(), "Glass_")) {
        for (std::size_t i = 0; i < x.childCount(); ++i)
            if (auto* img = x.child(i)->getComponent<platform::Image>()) img->fillAmount = 0.0f;
    }
    platform::CompRef<GroundDetect> self(this);
    // The object is full size 2.5 s after this call: a 2 s pause and 0.5 s of growth.
    platform::tween::scaleTo(x, myLocalScale, kGrowBackSeconds).delay(2.0f).onComplete([self] {
        if (self) self->grownBack(false);
    });
}

void GroundDetect::RegenerateAfterBin_Custum(int32_t _time) {
    SceneObject& x = object();
    parentBackHome();
    if (SceneObject* home = myInitialParent.get())
        if (auto* shelf = home->getComponent<ShelfColliderController>()) shelf->LayringObjects();
    platform::CompRef<GroundDetect> self(this);
    platform::tween::scaleTo(x, myLocalScale, kGrowBackSeconds)
        .delay(float(std::max<int32_t>(_time, 0)))
        .onComplete([self] {
            if (self) self->grownBack(true);
        });
}

}  // namespace game

// The header declares this specialisation so that it is known before any use. The span stays valid
// because the table has static storage.
template <>
std::span<const std::pair<const char*, game::ItemType>> platform::enumNames<game::ItemType>() {
    return game::kItemTypes;
}
