/*
 * Makes a released character react to the colliders it overlaps. While an overlap lasts,
 * onOverlapStay offers the other collider to the seat, bed, dress and panel steps in turn. These
 * steps rely on the drag controller's shared state: the object held now and the one just dropped.
 * Taking a seat or bed switches its collider off and keeps a reference to it, which StandUp needs
 * to switch it on again. The drag controller calls StandUp at pick-up, so a character leaves its
 * place before it is carried away.
 */
#include "game/sandbox/CharacterController.h"

#include <array>

#include "game/sandbox/ChairColliderController.h"
#include "game/sandbox/DragAndDropZubrik.h"
#include "game/sandbox/DressController.h"
#include "game/sandbox/GroundDetect.h"
#include "game/sandbox/RoomHooks.h"
#include "game/sandbox/SandboxCommon.h"
#include "platform/anim/Animation.h"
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

// The array size is fixed, so a new CharacterType value needs both an entry here and a larger
// size, or it has no name in enumNames.
constexpr std::array<std::pair<const char*, CharacterType>, 4> kCharacterTypes = {{
    {"notDefine", CharacterType::notDefine},
    {"male", CharacterType::male},
    {"female", CharacterType::female},
    {"child", CharacterType::child},
}};
constexpr std::array<std::pair<const char*, DressPartsName>, 3> kDressParts = {{
    {"NotSet", DressPartsName::NotSet},
    {"LeftLeg", DressPartsName::LeftLeg},
    {"RightLeg", DressPartsName::RightLeg},
}};

constexpr float kSeatSeconds = 0.3f;

// Room hooks are looked up at start; a room controller that starts later is taken when first
// needed.
platform::CompRef<platform::Component> hookOwner(platform::CompRef<platform::Component>& kept,
                                                 const RoomHook& slot) {
    // An owner is adopted only while none is kept, so a different one that takes the slot later
    // does not replace it.
    if (!kept && slot.present()) kept = slot.owner;
    return kept;
}

// The hook is a pointer to member, which lets one helper serve calculateWeight, stopWeight and
// eximeActivate.
void callHook(platform::CompRef<platform::Component>& kept, const RoomHook& slot,
              const std::function<void()> RoomHook::*hook) {
    auto owner = hookOwner(kept, slot);
    // If the slot now belongs to another owner than the kept one, the call is dropped; the same
    // happens when there is no owner.
    if (owner && slot.owner.get() == owner.get()) RoomHooks::call(slot, hook);
}

}  // namespace

void PlayerClothesData::describe(platform::FieldList& f) {
    f.add("folding", &PlayerClothesData::folding);
    f.add("wearDress", &PlayerClothesData::wearDress);
}

void ClothParts::describe(platform::FieldList& f) {
    f.add("id", &ClothParts::id);
    f.add("dressPartsName", &ClothParts::dressPartsName);
    f.add("lower", &ClothParts::lower);
}

void CharacterController::onStart() {
    // The search is needed only when _instance is not set. If it finds nothing either, drag stays
    // empty and onOverlapStay does nothing.
    drag = DragAndDropZubrik::_instance
               ? DragAndDropZubrik::_instance
               : platform::CompRef<DragAndDropZubrik>(runtime().findFirst<DragAndDropZubrik>());
    myAnim = platform::CompRef<platform::Animation>(object().getComponent<platform::Animation>());
    myRb = platform::CompRef<platform::Rigidbody>(object().getComponent<platform::Rigidbody>());
    // The scale at start counts as the standing size: StandUp returns to it after a seat has
    // changed it.
    myScale = object().localScale();
    Blink();
    if (RoomHooks::hall.present()) _script_1 = RoomHooks::hall.owner;
    if (RoomHooks::nursery.present()) _script_2 = RoomHooks::nursery.owner;
    if (RoomHooks::testRoom.present()) _script_3 = RoomHooks::testRoom.owner;
}

void CharacterController::stop() {
    stopBody(object());
}

void CharacterController::setTrigger(bool trigger) {
    sandbox::setTrigger(object(), trigger);
}

void CharacterController::playClip(const std::string& name) {
    if (myAnim) myAnim->play(name);
}

// Each call flips the eye image and schedules the next call, so a single call keeps the cycle
// going: shown for 0.5 s, hidden for 1.5 s. Without an eye image no cycle starts.
void CharacterController::Blink() {
    if (!eye) return;
    if (eye->enabled()) {
        eye->setEnabled(false);
        invoke("Blink", 1.5f);
    } else {
        eye->setEnabled(true);
        invoke("Blink", 0.5f);
    }
}

void CharacterController::PlayDreamAnimation() {
    playClip("Dreaming");
}

void CharacterController::onOverlapBegin(platform::Collider& other) {
    SceneObject& k = other.object();
    if (!isPanel && k.getComponent<DressController>()) {
        // Only remembered here; the swap waits until dressFrom sees that this dress is the object
        // just dropped.
        dressToChange = platform::ObjectRef(k);
        canChangeDress = true;
    }
    if (k.compareTag("Chair") || k.compareTag("Bed")) platform::log().debug("Null ('.')");
    // Reported for panel characters too. Once a second physics tick has begun since the drop, a
    // new overlap clears recenetDropObject, and seats, beds and panel slots then no longer accept
    // this character.
    if (drag) drag->OverlapBegan(object());
}

void CharacterController::onOverlapEnd(platform::Collider& other) {
    if (!isPanel && other.object().getComponent<DressController>()) {
        dressToChange.reset();
        canChangeDress = false;
    }
}

void CharacterController::onOverlapStay(platform::Collider& other) {
    if (isPanel || !drag) return;
    // A character still in the hand passes over seats and beds without taking them.
    if (drag->draggedObject.get() == &object()) return;
    const bool justDropped = drag->recenetDropObject.get() == &object();
    // The first place that deals with the character ends the search.
    if (sitOn(other, justDropped)) return;
    if (lieOn(other, justDropped)) return;
    if (dressFrom(other)) return;
    backToPanel(other, justDropped);
}

bool CharacterController::sitOn(platform::Collider& seat, bool justDropped) {
    SceneObject& self = object();
    SceneObject& k = seat.object();
    // A child object under the seat means it is taken, and sitOnChair stops a seated character
    // from taking a second seat.
    if (!k.compareTag("Chair") || sitOnChair || k.childCount() != 0 || !justDropped) return false;
    platform::log().debug("Chair");
    const bool babySeat = k.name() == "BathCollider" || contains(k.name(), "BabySitCollider");
    // A baby seat refuses grown-ups, and nothing else is tried for them.
    if (babySeat && character != CharacterType::child) return true;

    sitOnChair = true;
    drag->draggedObject.reset();
    drag->draggingItem = false;
    stop();
    chairCollider = platform::CompRef<platform::Collider>(seat);
    // With its collider off the seat reports no more overlaps to other characters.
    seat.setEnabled(false);

    if (auto* chair = k.getComponent<ChairColliderController>()) {
        chairScript = platform::CompRef<ChairColliderController>(chair);
        // Parenting comes before the moves because the chair's positions are local to the seat. It
        // also gives the seat a child, which marks it as taken.
        self.setParent(&k, true);
        chair->isBusy = true;
        const glm::vec3 seatPos(chair->_position, 0.0f);
        if (character == CharacterType::child) {
            platform::tween::moveLocal(self, glm::vec3(chair->_childPosition, 0.0f), kSeatSeconds);
        } else if (character == CharacterType::male) {
            platform::tween::moveLocal(self, seatPos, kSeatSeconds);
            // Depth scale stays 1: a flat depth would make the object's matrix singular and
            // whatever is parented under it later (held items) would get no valid place.
            platform::tween::scaleTo(self, glm::vec3(chair->_scale, 1.0f), kSeatSeconds);
        }
        if (k.parent() && k.parent()->name() == "WaitMachine") {
            // Both rooms are tried; a room without a matching owner ignores its call.
            callHook(_script_1, RoomHooks::hall, &RoomHook::calculateWeight);
            callHook(_script_2, RoomHooks::nursery, &RoomHook::calculateWeight);
        }
        if (k.name() == "XrayMachine") {
            // The x-ray run is a chain, each step started when the one before completes: tilt 0.5
            // s, move to local y 0 in 2 s, wait 5 s, return to the seat in 2 s, 9.5 s in all. The
            // 0.3 s seat move is over before the second step starts. The character may be gone by
            // then, so the reference is tested each time. The tilt stays until a pick-up resets
            // the rotation.
            platform::ObjectRef me(self);
            platform::tween::rotateLocal(self, {50.0f, 0.0f, 0.0f}, 0.5f).onComplete([me, seatPos] {
                if (!me) return;
                platform::tween::moveLocalY(*me, 0.0f, 2.0f).onComplete([me, seatPos] {
                    if (me) platform::tween::moveLocal(*me, seatPos, 2.0f).delay(5.0f);
                });
            });
        }
        if (k.name() == "StandPosition")
            callHook(_script_3, RoomHooks::testRoom, &RoomHook::eximeActivate);
    }
    // The drop made the collider solid; a seated character becomes a trigger again. This and the
    // clip also apply to a seat without a ChairColliderController, where the character is not
    // moved.
    setTrigger(true);
    playClip(idleToSitAnimName);
    return true;
}

bool CharacterController::lieOn(platform::Collider& bed, bool justDropped) {
    SceneObject& k = bed.object();
    // The character is not parented to the bed, so the bed's disabled collider and isSleeping, not
    // a child count, mark this stay.
    if (!k.compareTag("Bed") || k.childCount() != 0 || !justDropped || isSleeping) return false;
    isSleeping = true;
    drag->draggedObject.reset();
    drag->draggingItem = false;
    stop();
    bedCollider = platform::CompRef<platform::Collider>(bed);
    bed.setEnabled(false);
    setTrigger(true);
    playClip(sleepingAnimName);
    // A pending Blink would hide the eye image again, so it is cancelled first; the image then
    // stays shown until StandUp restarts the cycle.
    cancelInvoke("Blink");
    if (eye) eye->setEnabled(true);
    return true;
}

bool CharacterController::dressFrom(platform::Collider& other) {
    auto* dress = other.object().getComponent<DressController>();
    if (!dress) return false;
    // Here the dress, not the character, must be the object just dropped, and nothing may be in
    // the hand.
    if (drag->draggedObject || !dressToChange || drag->recenetDropObject != dressToChange)
        return false;
    ChangeDress(*dress);
    return true;
}

bool CharacterController::backToPanel(platform::Collider& slot, bool justDropped) {
    SceneObject& self = object();
    SceneObject& k = slot.object();
    if (!k.compareTag("GridCollider") || !justDropped || character == CharacterType::child)
        return false;
    drag->draggedObject.reset();
    self.setParent(&k, true);
    // From here on onOverlapStay ignores the character, until a pick-up clears isPanel.
    isPanel = true;
    if (auto* ground = self.getComponent<GroundDetect>()) ground->isGrounded = true;
    stop();
    setTrigger(true);
    return true;
}

void CharacterController::ChangeDress(DressController& newDress) {
    if (!canChangeDress) return;
    // The old sprites are saved before they are overwritten. If the character wears A and B is
    // dropped on it, it ends up wearing B, while the dress object shows A folded and carries both
    // A sprites, ready for a swap back.
    const platform::Sprite* keptFolded = clothInfo.folding;
    const platform::Sprite* keptWorn = clothInfo.wearDress ? clothInfo.wearDress->sprite : nullptr;
    if (clothInfo.wearDress) clothInfo.wearDress->sprite = newDress.completeDress;
    clothInfo.folding = newDress.dressFoldingSprite;
    if (newDress.dressFolding) newDress.dressFolding->sprite = keptFolded;
    newDress.dressFoldingSprite = keptFolded;
    newDress.completeDress = keptWorn;
    // One contact gives one swap: a dress has to begin a new overlap before the next.
    canChangeDress = false;
}

// Runs at every pick-up, also for a character that was neither seated nor lying, so each place is
// released only if its reference is set.
void CharacterController::StandUp() {
    SceneObject& self = object();
    if (chairCollider) {
        chairCollider->setEnabled(true);
        // Stops seat and x-ray moves that would pull the character back. It must come before the
        // scale tween below, which it would otherwise kill as well.
        platform::tween::killAll(self);
        SceneObject* seatParent = chairCollider->object().parent();
        if (seatParent && seatParent->name() == "WaitMachine") {
            platform::log().debug("Stop Weight");
            callHook(_script_1, RoomHooks::hall, &RoomHook::stopWeight);
        }
        chairCollider.reset();
        if (chairScript) chairScript->isBusy = false;
    }
    if (bedCollider) {
        bedCollider->setEnabled(true);
        bedCollider.reset();
    }
    sitOnChair = false;
    isSleeping = false;
    platform::tween::scaleTo(self, myScale, kSeatSeconds);
    playClip(idleAnimName);
    if (SceneObject* first = self.child(0); first && first->childCount() > 0)
        if (auto* img = first->child(first->childCount() - 1)->getComponent<platform::Image>())
            img->setEnabled(false);
    // The pending call is cancelled so that the fresh Blink does not run beside an older cycle.
    // After sleep the image is shown, so this call hides it at once.
    cancelInvoke("Blink");
    Blink();
}

}  // namespace game

// The returned span views a constexpr array with static lifetime, so it stays valid for the
// caller.
template <>
std::span<const std::pair<const char*, game::CharacterType>>
platform::enumNames<game::CharacterType>() {
    return game::kCharacterTypes;
}
template <>
std::span<const std::pair<const char*, game::DressPartsName>>
platform::enumNames<game::DressPartsName>() {
    return game::kDressParts;
}
