#pragma once
// The room's single pointer turned into pick-up, drag and drop of items and characters. It owns
// the state the reacting components read: the object held now and the object just dropped.
#include <glm/glm.hpp>

#include <cstdint>
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/SceneObject.h"

namespace platform {
class AudioSource;
class BoxCollider;
class ScrollView;
}  // namespace platform

namespace game {

class UnlockingItems;

class DragAndDropZubrik : public platform::Component {
  public:
    bool draggingItem = false;
    platform::ObjectRef ItemParent;  // the item layer; its children are kept in depth order
    // The object released last; a reaction accepts an object only while it is still this one.
    // It stays the one until the next pick-up, or until it meets something new after its first
    // physics tick (it fell or slid there): other objects' events never end it.
    platform::ObjectRef recenetDropObject;
    platform::ObjectRef draggedObject;
    platform::CompRef<platform::ScrollView> CurrentScroll;
    // Kept for the scene data; every sound goes through the audio manager.
    platform::CompRef<platform::AudioSource> dropSound;
    platform::CompRef<platform::AudioSource> eatSound;
    platform::CompRef<platform::AudioSource> drinkSound;
    glm::vec2 touchOffset{0.0f};
    static platform::CompRef<DragAndDropZubrik> _instance;
    std::vector<platform::CompRef<platform::BoxCollider>> tempCollider;
    platform::ObjectRef draggedObjectParentReferance;
    int32_t swapInd = 0;
    bool canSwap = false;

    // The controller of the running room; nullptr when there is none.
    static DragAndDropZubrik* Instance() { return _instance.get(); }
    // The pointer in world coordinates, through the main camera.
    glm::vec2 CurrentTouchPosition() const;
    // The primary pointer is held.
    bool HasInput() const;

    // Re-layers ItemParent after `selectedObj` came to rest: lower objects draw in front.
    void CheckChildIndexForDropItems(platform::SceneObject* selectedObj);
    // What a press at world point `p` (window pixel `windowPx`) would pick up, as the pick-up
    // attempt decides it, without picking: the item or character, or nullptr (nothing near, UI,
    // a locked item's body, furniture).
    platform::SceneObject* pickTarget(glm::vec2 p, glm::vec2 windowPx) const;
    // An overlap of `o` began (or its holder lost it): the end of the drop when `o` is the object
    // just dropped and its first physics tick is over. Its first tick's overlaps are where it was
    // let go, and a quick flick arrives there and is released in the same moment.
    void OverlapBegan(const platform::SceneObject& o);
    // A mini-game opened over the room: hide the item strip.
    void DisableGamePlayForMiniGame();

    void onCreate() override;
    void onDestroy() override;
    void onPhysicsTick() override;
    void onFrame() override;

  private:
    int dropTicks_ = 0;  // physics ticks begun since the drop

    void DragOrPickUp();
    // The draggable whose touch area (its collider, grown to a small finger's square) holds the
    // press and whose collider lies nearest to it; nullptr when none. For a press the pick-up
    // ray missed.
    platform::SceneObject* nearestWithinTouch(glm::vec2 p) const;
    // The still-locked item of this room whose body holds the point; nullptr when none.
    UnlockingItems* lockedAt(glm::vec2 p) const;
    // An enabled collider of an item or character of this room lies under the point itself.
    bool draggableUnder(glm::vec2 p) const;
    // The window point lies on UI of a still-locked item (its padlock, price or touch pad).
    bool onLockedItemUi(glm::vec2 windowPx) const;
    void DropItem();
    void SwapChildIndex(int32_t index);
    void Update_Z_Index();
};

}  // namespace game
