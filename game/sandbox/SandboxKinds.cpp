/*
 * Describes the sandbox components to the registry: a kind name for each, the fields that can be
 * reached by name and the operations that can be called by name. The registry is filled through
 * member pointers, so a changed type is followed at compile time, but the quoted names are plain
 * text and must be kept in step by hand. State that a component works out for itself when it
 * starts is largely left out.
 */
#include "game/sandbox/SandboxKinds.h"

#include "game/sandbox/BinColliderHandler.h"
#include "game/sandbox/ChairColliderController.h"
#include "game/sandbox/CharacterController.h"
#include "game/sandbox/DragAndDropZubrik.h"
#include "game/sandbox/DressController.h"
#include "game/sandbox/FridgeColliderController.h"
#include "game/sandbox/GroundDetect.h"
#include "game/sandbox/GroundLimits.h"
#include "game/sandbox/ItemPickController.h"
#include "game/sandbox/NotGround.h"
#include "game/sandbox/ShelfColliderController.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/Registry.h"
#include "platform/physics/Collider.h"
#include "platform/render/Image.h"
#include "platform/render/ScrollView.h"

namespace game {

void registerSandboxKinds(platform::ComponentRegistry& r) {
    using D = DragAndDropZubrik;
    r.add<D>("DragAndDropZubrik", [](platform::KindBuilder<D>& k) {
        k.field("draggingItem", &D::draggingItem);
        k.field("ItemParent", &D::ItemParent);
        k.field("recenetDropObject", &D::recenetDropObject);
        k.field("draggedObject", &D::draggedObject);
        k.field("CurrentScroll", &D::CurrentScroll);
        k.field("dropSound", &D::dropSound);
        k.field("eatSound", &D::eatSound);
        k.field("drinkSound", &D::drinkSound);
        k.field("touchOffset", &D::touchOffset);
        k.field("tempCollider", &D::tempCollider);
        k.field("draggedObjectParentReferance", &D::draggedObjectParentReferance);
        k.field("swapInd", &D::swapInd);
        k.field("canSwap", &D::canSwap);
        k.op("DisableGamePlayForMiniGame", &D::DisableGamePlayForMiniGame);
        // GroundDetect calls this one directly too, after landings and contacts, so a changed
        // signature affects both routes.
        k.op("CheckChildIndexForDropItems", &D::CheckChildIndexForDropItems);
    });

    // The saved home pose, drag and dotContainer are not listed because onStart fills them.
    // limits_ is private and could not be named here.
    r.add<GroundDetect>("GroundDetect", [](platform::KindBuilder<GroundDetect>& k) {
        k.field("itemType", &GroundDetect::itemType);
        // Defaults to true, so an object without a stored value rests where it was placed instead
        // of being tested for landing.
        k.field("isGrounded", &GroundDetect::isGrounded);
        k.field("isFridgeItem", &GroundDetect::isFridgeItem);
        k.field("characterCheck", &GroundDetect::characterCheck);
        k.field("pickedBy", &GroundDetect::pickedBy);
        k.field("myfridgeShelf", &GroundDetect::myfridgeShelf);
        k.field("printPos", &GroundDetect::printPos);
        k.op("RegenerateAfterBin", &GroundDetect::RegenerateAfterBin);
        // Takes a whole number of seconds, whereas the plain version has a fixed pause of two.
        k.op("RegenerateAfterBin_Custum", &GroundDetect::RegenerateAfterBin_Custum);
        // The text must equal the one GroundDetect::onFrame hands to invoke for its delayed switch
        // to a trigger.
        k.op("MakeIstriggerCollider", &GroundDetect::MakeIstriggerCollider);
    });
    // Only the per-room fields appear. The static limits and the notGround list are copied from
    // them in onStart, so a later change to notInGround has no effect on the checks.
    r.add<GroundLimits>("GroundLimits", [](platform::KindBuilder<GroundLimits>& k) {
        k.field("upperRight", &GroundLimits::upperRight);
        k.field("lowerLeft", &GroundLimits::lowerLeft);
        k.field("notInGround", &GroundLimits::notInGround);
    });
    // Both markers are needed: OnGroundCheckChar skips an area that lacks either.
    r.add<NotGround>("NotGround", [](platform::KindBuilder<NotGround>& k) {
        k.field("upperBound", &NotGround::upperBound);
        k.field("lowerBound", &NotGround::lowerBound);
    });
    r.add<ShelfColliderController>(
        "ShelfColliderController", [](platform::KindBuilder<ShelfColliderController>& k) {
            k.field("isBusy", &ShelfColliderController::isBusy);
            k.op("LayringObjects", &ShelfColliderController::LayringObjects);
        });
    r.add<FridgeColliderController>("FridgeColliderController",
                                    [](platform::KindBuilder<FridgeColliderController>& k) {
                                        k.field("isBusy", &FridgeColliderController::isBusy);
                                    });
    // Registered by name alone, with no fields or operations. GroundDetect recognises a bin by the
    // presence of this component.
    r.add<BinColliderHandler>("BinColliderHandler");

    using C = CharacterController;
    r.add<C>("CharacterController", [](platform::KindBuilder<C>& k) {
        k.field("character", &C::character);
        // ItemPickController reads this flag: while it is true, the character's holders accept
        // nothing.
        k.field("isPanel", &C::isPanel);
        k.field("eye", &C::eye);
        k.field("idleAnimName", &C::idleAnimName);
        k.field("idleToSitAnimName", &C::idleToSitAnimName);
        k.field("sleepingAnimName", &C::sleepingAnimName);
        k.field("clothInfo", &C::clothInfo);
        k.field("weightMachine", &C::weightMachine);
        k.op("Blink", &C::Blink);
        k.op("StandUp", &C::StandUp);
        k.op("PlayDreamAnimation", &C::PlayDreamAnimation);
    });
    using S = ChairColliderController;
    r.add<S>("ChairColliderController", [](platform::KindBuilder<S>& k) {
        k.field("isBusy", &S::isBusy);
        k.field("_scale", &S::_scale);
        k.field("_position", &S::_position);
        k.field("_childScale", &S::_childScale);
        k.field("_childPosition", &S::_childPosition);
        k.field("printPos", &S::printPos);
    });
    r.add<DressController>("DressController", [](platform::KindBuilder<DressController>& k) {
        k.field("dressFolding", &DressController::dressFolding);
        k.field("completeDress", &DressController::completeDress);
        k.field("dressFoldingSprite", &DressController::dressFoldingSprite);
    });

    using P = ItemPickController;
    // The candidate, the busy flag and the drag reference belong to play and are not listed.
    r.add<P>("ItemPickController", [](platform::KindBuilder<P>& k) {
        k.field("pickHolderType", &P::pickHolderType);
        // Left empty, this makes the holder inert, and onValidate logs an error.
        k.field("myParentCharcter", &P::myParentCharcter);
    });
}

}  // namespace game
