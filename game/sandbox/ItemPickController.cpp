/*
 * Lets a character's holder take or eat an object dropped on it. onOverlapBegin notes a candidate
 * while it is dragged or just after its release, onOverlapStay waits for the drop and then
 * attaches or consumes it, and onOverlapEnd forgets it. The drag controller's recenetDropObject
 * ties the steps together: only a candidate that is also the last dropped object is accepted.
 * Eaten food goes back through GroundDetect after a delay.
 */
#include "game/sandbox/ItemPickController.h"

#include <array>
#include <cstring>

#include "game/sandbox/CharacterController.h"
#include "game/sandbox/DragAndDropZubrik.h"
#include "game/sandbox/GroundDetect.h"
#include "game/sandbox/SandboxCommon.h"
#include "platform/core/Log.h"
#include "platform/core/Runtime.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Rigidbody.h"
#include "platform/tween/Tween.h"

namespace game {

using namespace game::sandbox;
using platform::SceneObject;

namespace {

// "mouth" and "notSet" have no equal in the ItemType table, so neither can match in the holding
// branch; an undefined item therefore never fits an unset holder.
constexpr std::array<std::pair<const char*, PickHolderType>, 5> kHolderTypes = {{
    {"notSet", PickHolderType::notSet},
    {"hand", PickHolderType::hand},
    {"mask", PickHolderType::mask},
    {"hat", PickHolderType::hat},
    {"mouth", PickHolderType::mouth},
}};

bool isDrink(const std::string& name) {
    return contains(name, "Can") || contains(name, "Cup") || contains(name, "Drink") ||
           contains(name, "Bottle");
}

// Gravity and speed are cleared before the body turns kinematic, so no leftover motion pulls the
// item off its holder.
void hold(SceneObject& y) {
    stopBody(y);
    if (auto* rb = y.getComponent<platform::Rigidbody>())
        rb->setBodyType(platform::BodyType::Kinematic);
}

}  // namespace

const char* pickHolderTypeName(PickHolderType t) {
    return platform::enumName(t);
}

void ItemPickController::onValidate() {
    if (!myParentCharcter) platform::log().error("Character Not Define");
}

void ItemPickController::onStart() {
    drag = DragAndDropZubrik::_instance
               ? DragAndDropZubrik::_instance
               : platform::CompRef<DragAndDropZubrik>(runtime().findFirst<DragAndDropZubrik>());
}

// A holder without its character is inert, like one in the panel.
bool ItemPickController::characterInPanel() const {
    return !myParentCharcter || myParentCharcter->isPanel;
}

void ItemPickController::onOverlapBegin(platform::Collider& other) {
    if (characterInPanel() || !drag) return;
    // A flick can reach the holder and be let go before a physics tick sees it arrive: the
    // object just dropped counts as brought here as well as one still carried.
    const bool justDropped = drag->recenetDropObject.get() == &other.object();
    if (!drag->draggedObject && !justDropped) return;
    // Keeps a character from being taken by its own holder.
    if (drag->draggedObject.get() == &myParentCharcter->object()) return;
    platform::log().debug("Yes");
    Object2BePicked = platform::ObjectRef(other.object());
}

void ItemPickController::onOverlapStay(platform::Collider& other) {
    if (characterInPanel() || !drag) return;
    SceneObject& y = other.object();
    SceneObject& holder = object();
    // Only the object that was dropped here is taken, not one that merely lies under the holder.
    const bool dropped = Object2BePicked && drag->recenetDropObject == Object2BePicked &&
                         Object2BePicked.get() == &y;

    auto* ground = y.getComponent<GroundDetect>();
    if (!isPickingItem && ground &&
        std::strcmp(itemTypeName(ground->itemType), pickHolderTypeName(pickHolderType)) == 0) {
        // A matching item still being dragged returns here on each tick and is taken on a tick
        // after its release.
        if (drag->draggedObject || !dropped) return;
        y.setLayer(kHeldLayer);
        y.setParent(&holder, true);
        other.setTrigger(true);
        hold(y);
        // The later cases override this default: a hand lowers the item to -15, and a "Kit" ends
        // at -53 whichever holder takes it.
        y.setLocalPosition({0.0f, 0.0f, 0.0f});
        // Depth scale 1 keeps the held item's matrix invertible.
        if (pickHolderType == PickHolderType::hand) {
            y.setLocalScale({0.8f, 0.8f, 1.0f});
            y.setLocalPosition({0.0f, -15.0f, 0.0f});
        }
        if (y.compareTag("Kit")) {
            y.setLocalPosition({0.0f, -53.0f, 0.0f});
            y.setLocalScale({0.8f, 0.8f, 1.0f});
        }
        ground->pickedBy = platform::CompRef<ItemPickController>(this);
        // Stops GroundDetect from treating the held item as falling.
        ground->isGrounded = true;
        isPickingItem = true;
        return;
    }

    if (pickHolderType != PickHolderType::mouth) return;
    const bool keeps = y.compareTag("NotRegenerate");
    // Clones are never eaten. "NotRegenerate" items are, but they do not come back.
    if (!(y.compareTag("EatAbleItem") || keeps) || contains(y.name(), "(Clone)") || !dropped)
        return;

    y.setParent(&holder, true);
    other.setEnabled(false);
    hold(y);
    y.setLocalPosition({0.0f, 0.0f, 0.0f});
    if (ground) ground->isGrounded = true;
    // Shrinking takes 1 s, while the routine waits 1.5 s, so the return cannot begin before the
    // food is gone. With the 2 s pause and 0.5 s of growth, it is whole again about 4 s after the
    // bite.
    if (!keeps && ground) startRoutine(CallGenerateFunction(platform::ObjectRef(y)));
    playSound(isDrink(y.name()) ? "Drinking" : "Eating");
    platform::tween::scaleTo(y, 0.0f, 1.0f).onComplete([] {
        stopSound("Drinking");
        stopSound("Eating");
    });
}

// The reference is taken by value because the routine resumes after its caller has returned. The
// object may be destroyed during the wait, hence the tests afterwards.
platform::Routine ItemPickController::CallGenerateFunction(platform::ObjectRef eatObject) {
    co_await platform::WaitSeconds{1.5f};
    GroundDetect* ground = eatObject ? eatObject->getComponent<GroundDetect>() : nullptr;
    if (ground && !eatObject->isDestroyed())
        ground->RegenerateAfterBin_Custum(2);
    else
        platform::log().debug("Null Referance");
}

void ItemPickController::onOverlapEnd(platform::Collider& other) {
    // Only the candidate leaving ends its chance here; other objects come and go freely.
    if (!characterInPanel() && Object2BePicked.get() == &other.object()) {
        Object2BePicked.reset();
        if (drag) drag->OverlapBegan(other.object());
    }
    // Checked whichever object leaves: the holder is free again only when it has no children left.
    if (object().childCount() == 0) isPickingItem = false;
}

}  // namespace game

template <>
std::span<const std::pair<const char*, game::PickHolderType>>
platform::enumNames<game::PickHolderType>() {
    return game::kHolderTypes;
}
