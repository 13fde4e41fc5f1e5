#include "game/sandbox/DragAndDropZubrik.h"

#include <algorithm>
#include <array>
#include <optional>
#include <string_view>

#include <glm/gtc/quaternion.hpp>

#include "game/monetization/UnlockingItems.h"
#include "game/sandbox/CharacterController.h"
#include "game/sandbox/GroundDetect.h"
#include "game/sandbox/ItemPickController.h"
#include "game/sandbox/SandboxCommon.h"
#include "platform/core/Runtime.h"
#include "platform/input/Input.h"
#include "platform/physics/Collider.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/physics/Rigidbody.h"
#include "platform/render/Image.h"
#include "platform/render/ParticleSystem.h"
#include "platform/render/ScrollView.h"
#include "platform/render/UiEvents.h"

namespace game {

using namespace game::sandbox;
using platform::SceneObject;

platform::CompRef<DragAndDropZubrik> DragAndDropZubrik::_instance;

namespace {

constexpr float kPickRayLength = 0.7f;
constexpr std::array<std::string_view, 6> kNeverPicked = {"Table",        "Chair",  "PickingSpot",
                                                          "GridCollider", "Ground", "Dot"};

bool neverPicked(const SceneObject& o) {
    for (auto tag : kNeverPicked)
        if (o.tag() == tag) return true;
    return false;
}

// A small finger's touch area: a draggable whose collider is smaller than this square (world
// units, 110 reference pixels) is also taken by a press in the square around it.
constexpr float kTouchSide = 1.1f;

// The distance from `p` to the collider's box, when `p` lies in the box grown to the touch
// square; nothing otherwise.
std::optional<float> touchDistance(const platform::BoxCollider& box, glm::vec2 p) {
    const SceneObject& o = box.object();
    const glm::vec2 centre = glm::vec2(o.transformPoint(glm::vec3(box.offset(), 0.0f)));
    const glm::vec3 s = o.lossyScale();
    const glm::vec2 half = glm::abs(box.size() * glm::vec2(s.x, s.y)) * 0.5f;
    const glm::vec2 d = glm::abs(p - centre);
    if (d.x > std::max(half.x, kTouchSide * 0.5f) || d.y > std::max(half.y, kTouchSide * 0.5f))
        return std::nullopt;
    return glm::length(glm::max(d - half, glm::vec2(0.0f)));
}

}  // namespace

void DragAndDropZubrik::onCreate() {
    _instance = platform::CompRef<DragAndDropZubrik>(this);
}

void DragAndDropZubrik::onDestroy() {
    if (_instance.get() == this) _instance.reset();
}

glm::vec2 DragAndDropZubrik::CurrentTouchPosition() const {
    return glm::vec2(platform::Input::of(runtime()).worldPosition());
}

bool DragAndDropZubrik::HasInput() const {
    return platform::Input::of(runtime()).held();
}

void DragAndDropZubrik::OverlapBegan(const SceneObject& o) {
    if (recenetDropObject.get() == &o && dropTicks_ > 1) recenetDropObject.reset();
}

void DragAndDropZubrik::onPhysicsTick() {
    if (recenetDropObject) ++dropTicks_;
    // The release is processed in the frame tick; the collider turns solid first so that the
    // physics of this frame already sees a falling object.
    if (!HasInput() && draggedObject) setTrigger(*draggedObject, false);
}

void DragAndDropZubrik::onFrame() {
    if (HasInput()) {
        DragOrPickUp();
        return;
    }
    if (CurrentScroll) CurrentScroll->horizontal = true;
    if (draggingItem) DropItem();
}

void DragAndDropZubrik::DragOrPickUp() {
    const glm::vec2 p = CurrentTouchPosition();

    if (draggedObject && draggingItem) {
        SceneObject& o = *draggedObject;
        if (CurrentScroll) CurrentScroll->horizontal = false;
        o.setPosition(glm::vec3(p + touchOffset, 0.0f));
        if (auto* rb = o.getComponent<platform::Rigidbody>()) {
            rb->setBodyType(platform::BodyType::Kinematic);
            rb->setGravityScale(1.0f);
        }
        // Undo any reaction that re-parented the object while it is still held.
        if (ItemParent && o.parent() != ItemParent.get()) o.setParent(ItemParent.get(), true);
        return;
    }

    // A locked item's colliders are off, so the pick-up ray and the touch square pass through it
    // to its neighbours: a press on its body, where no draggable lies under the finger itself,
    // opens its purchase instead (over UI the press stays the UI's).
    platform::Input& in = platform::Input::of(runtime());
    if (UnlockingItems* locked = lockedAt(p); locked && !draggableUnder(p)) {
        auto* ui = runtime().subsystem<platform::UiEvents>();
        if (ui && ui->blocksPointer(in.position())) return;
        if (in.pressedThisFrame()) locked->PurchaseItem();
        return;
    }
    SceneObject* hit = pickTarget(p, in.position());
    if (!hit) return;

    SceneObject& o = *hit;
    platform::Input::of(runtime()).capturePointer();
    draggingItem = true;
    draggedObject = platform::ObjectRef(o);
    touchOffset = glm::vec2(o.position()) - p;

    if (auto* rb = o.getComponent<platform::Rigidbody>()) rb->setSimulated(true);
    setTrigger(o, true);
    auto* ground = o.getComponent<GroundDetect>();
    if (ground) ground->isGrounded = false;
    draggedObjectParentReferance = platform::ObjectRef(o.parent());

    if (o.childCount() > 0) {
        if (auto* shadow = shadowImage(o))
            shadow->setEnabled(false);
        else if (auto* fx = firstChildParticles(o))
            fx->Play();
    }

    if (auto* ch = o.getComponent<CharacterController>()) {
        o.setRotation(glm::quat(1.0f, 0.0f, 0.0f, 0.0f));
        ch->isPanel = false;
        ch->sitOnChair = false;
        ch->StandUp();
        if (ch->character == CharacterType::child) {
            const int32_t roll = runtime().random().range(0, 10);
            playSound(roll >= 6 ? "BabyHappy" : "BabyCry");
        } else {
            o.setRectSize({72.0f, 235.0f});
        }
        if (auto* box = boxOf(o)) box->setOffset({0.0f, box->offset().y});
    } else {
        o.setLayer(o.name() == "Basaki" ? kBasakiLayer : kItemLayer);
    }

    if (contains(o.name(), "FishFood")) {
        o.setRotation(o.rotation() *
                      glm::angleAxis(glm::radians(45.0f), glm::vec3(0.0f, 0.0f, 1.0f)));
        if (auto* fx = firstChildParticles(o)) fx->Play();
    }

    if (ItemParent) {
        o.setParent(ItemParent.get(), true);
        o.setAsLastSibling();
    }

    const std::string& n = o.name();
    if (n == "ToyShake" || n == "ToyDuck" || n == "ToyDrum")
        playSound(n);
    else if (contains(n, "Chips"))
        playSound("Chips");

    recenetDropObject.reset();
}

SceneObject* DragAndDropZubrik::pickTarget(glm::vec2 p, glm::vec2 windowPx) const {
    if (UnlockingItems* locked = lockedAt(p); locked && !draggableUnder(p)) return nullptr;
    // A press on a lock's touch pad is the purchase's: the ray, running outwards from the press,
    // would carry off a neighbour from under the pad.
    if (onLockedItemUi(windowPx)) return nullptr;

    // Cast from the touch point outwards; fixtures on the ignore layer are not seen.
    SceneObject* hit = nullptr;
    for (const auto& h : platform::PhysicsWorld::of(runtime()).raycastAll(p, p, kPickRayLength)) {
        if (h.collider && h.collider->object().layer() == kIgnoreRaycastLayer) continue;
        // A mini-game loaded over the room shares the physics world; its tray, pieces and
        // clean-up triggers are not the room's to carry off.
        if (h.object && h.object->scene() != object().scene()) continue;
        hit = h.object;
        if (!hit) return nullptr;
        break;
    }
    // A near miss, or a press on furniture that is never carried (a table under the chalk), takes
    // the draggable nearest to it; only on the room itself: over UI (a lock, the item strip's
    // scrolling) the press is the UI's.
    if (!hit || neverPicked(*hit)) {
        auto* ui = runtime().subsystem<platform::UiEvents>();
        if (!ui || !ui->blocksPointer(windowPx)) hit = nearestWithinTouch(p);
    }
    return hit && !neverPicked(*hit) ? hit : nullptr;
}

bool DragAndDropZubrik::draggableUnder(glm::vec2 p) const {
    for (platform::Collider* c : platform::PhysicsWorld::of(runtime()).overlapPoint(p)) {
        const SceneObject& o = c->object();
        if (o.scene() == object().scene() && o.layer() != kIgnoreRaycastLayer && !neverPicked(o) &&
            (o.getComponent<GroundDetect>() || o.getComponent<CharacterController>()))
            return true;
    }
    return false;
}

bool DragAndDropZubrik::onLockedItemUi(glm::vec2 windowPx) const {
    auto* ui = runtime().subsystem<platform::UiEvents>();
    platform::Component* g = ui ? ui->hitGraphic(windowPx) : nullptr;
    for (SceneObject* o = g ? &g->object() : nullptr; o; o = o->parent())
        if (auto* u = o->getComponent<UnlockingItems>()) return !u->isItemUnlocked;
    return false;
}

UnlockingItems* DragAndDropZubrik::lockedAt(glm::vec2 p) const {
    for (UnlockingItems* u : runtime().findAll<UnlockingItems>())
        if (u->object().scene() == object().scene() && u->LockedAt(p)) return u;
    return nullptr;
}

SceneObject* DragAndDropZubrik::nearestWithinTouch(glm::vec2 p) const {
    SceneObject* best = nullptr;
    float bestDistance = 0.0f;
    for (platform::BoxCollider* box : runtime().findAll<platform::BoxCollider>()) {
        SceneObject& o = box->object();
        if (!box->isActiveAndEnabled() || o.scene() != object().scene() ||
            o.layer() == kIgnoreRaycastLayer || neverPicked(o) || !o.getComponent<GroundDetect>())
            continue;
        if (const auto d = touchDistance(*box, p); d && (!best || *d < bestDistance)) {
            best = &o;
            bestDistance = *d;
        }
    }
    return best;
}

void DragAndDropZubrik::DropItem() {
    if (!draggedObject) return;
    SceneObject& o = *draggedObject;
    draggingItem = false;

    const glm::vec3 lp = o.localPosition();
    o.setLocalPosition({lp.x, lp.y, 1.0f});
    o.setLocalRotation(glm::quat(1.0f, 0.0f, 0.0f, 0.0f));
    setTrigger(o, false);

    auto* ground = o.getComponent<GroundDetect>();
    if (ground && ground->pickedBy) {
        ground->pickedBy->isPickingItem = false;
        ground->pickedBy.reset();
        o.setLocalScale(ground->myLocalScale);
        o.setLayer(kItemLayer);
    }
    if (o.name() == "Towel" && ground) {
        stopBody(o);
        ground->RegenerateAfterBin();
    }
    if (o.childCount() > 0)
        if (auto* fx = firstChildParticles(o)) fx->Stop();
    if (o.name() == "Basaki") o.setLayer(kBasakiLayer);
    if (auto* rb = o.getComponent<platform::Rigidbody>())
        rb->setBodyType(platform::BodyType::Dynamic);

    recenetDropObject = platform::ObjectRef(o);
    dropTicks_ = 0;
    if (contains(o.name(), "FishFood"))
        if (auto* fx = firstChildParticles(o)) fx->Stop();
    draggedObject.reset();

    if (!o.compareTag("EatAbleItem")) playSound("Drop");
    if (ground && ground->isGrounded) CheckChildIndexForDropItems(&o);
    stopSound("BabyHappy");
    stopSound("BabyCry");
}

void DragAndDropZubrik::CheckChildIndexForDropItems(SceneObject* selectedObj) {
    SceneObject* layer = ItemParent.get();
    if (!layer || layer->childCount() < 2 || !selectedObj) return;
    const float y = selectedObj->localPosition().y;
    for (int i = int(layer->childCount()) - 2; i >= 0; --i) {
        if (y > layer->child(std::size_t(i))->localPosition().y) {
            swapInd = i;
            canSwap = true;
        }
    }
    SwapChildIndex(swapInd);
    Update_Z_Index();
}

void DragAndDropZubrik::SwapChildIndex(int32_t index) {
    if (!recenetDropObject) return;
    // The index counts among the item layer's children: it only applies to an object there.
    if (canSwap && recenetDropObject->parent() == ItemParent.get())
        recenetDropObject->setSiblingIndex(index);
    canSwap = false;
}

void DragAndDropZubrik::Update_Z_Index() {
    SceneObject* layer = ItemParent.get();
    if (!layer) return;
    for (std::size_t i = 0; i < layer->childCount(); ++i) {
        SceneObject* c = layer->child(i);
        const glm::vec3 lp = c->localPosition();
        c->setLocalPosition({lp.x, lp.y, -0.1f * float(i + 1)});
    }
}

void DragAndDropZubrik::DisableGamePlayForMiniGame() {
    if (CurrentScroll) CurrentScroll->object().setActive(false);
}

}  // namespace game
