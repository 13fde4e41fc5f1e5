#pragma once
// The lock on an item that has to be bought. Locked, its colliders are off (it cannot be picked
// up; a tap on its body or its lock opens the purchase) and the lock shows; bought, the settings store keeps 1 under the item's
// exact object name and the item starts unlocked on every later run.
#include <glm/glm.hpp>

#include <cstdint>
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/SceneObject.h"
#include "platform/physics/Collider.h"
#include "platform/render/Text.h"

namespace game {

class UnlockingItems : public platform::Component {
  public:
    int32_t priceForUnlock = 0;
    platform::CompRef<platform::Text> priceText;
    std::vector<platform::CompRef<platform::Collider>> myColliders;
    platform::ObjectRef lockImage;
    bool isItemUnlocked = false;  // set in the scene: unlocked without a stored key

    // The lock was pressed: open the shared purchase confirmation with this item as the buy.
    void PurchaseItem();
    // The confirmation's buy: pay, store, unlock and report; or vibrate and say "not enough".
    void MakePurchase();
    void UnlockPurchasedItem();
    // Still locked, and the world point lies on the item's body (the boxes of its colliders,
    // off while locked): a tap there is the purchase's, as a tap on the lock is.
    bool LockedAt(glm::vec2 world) const;

    void onStart() override;

  private:
    void setColliders(bool on);
};

}  // namespace game
