/*
 * Keeps an item locked until it is paid for with coins, and remembers the purchase in the settings
 * store under the object's name. PurchaseItem opens the confirmation shared through
 * RewardedVideoScript and points its buy button at this item; that button then runs MakePurchase,
 * which pays, stores and unlocks. On later runs onStart reads the key back and unlocks without
 * paying. Two objects with the same name therefore share one purchase, and renaming an object
 * loses it.
 */
#include "game/monetization/UnlockingItems.h"

#include <string>

#include "game/monetization/AnalyticsVantor.h"
#include "game/monetization/CoinSystem.h"
#include "game/monetization/RewardedVideoScript.h"
#include "platform/core/Runtime.h"
#include "platform/device/Device.h"
#include "platform/render/Button.h"
#include "platform/render/ParticleSystem.h"
#include "platform/settings/SettingsStore.h"

namespace game {

namespace {
// May return null: PurchaseItem then gives up, while MakePurchase goes on without popups or stars.
RewardedVideoScript* offer(platform::Runtime& rt) {
    return rt.findFirst<RewardedVideoScript>();
}
}  // namespace

void UnlockingItems::onStart() {
    if (platform::settings(runtime()).getInt(object().name()) == 1 || isItemUnlocked)
        UnlockPurchasedItem();
    else
        setColliders(false);
    if (priceText) priceText->text = std::to_string(priceForUnlock);
}

void UnlockingItems::PurchaseItem() {
    RewardedVideoScript* popups = offer(runtime());
    if (!popups) {
        runtime().log().error("No RewardedVideoScript for the purchase of '" + object().name() +
                              "'");
        return;
    }
    popups->ActivatePurchasePopup();
    if (platform::Button* buy = popups->purchaseCoinButton.get()) {
        // The button still carries the listener of the item asked about before; without clearing
        // it, one press could buy both.
        buy->removeAllListeners();
        // A reference and not a bare this, as the item may be gone by the time the button is
        // pressed.
        platform::CompRef<UnlockingItems> self(this);
        buy->addListener([self] {
            if (UnlockingItems* item = self.get()) item->MakePurchase();
        });
    }
}

void UnlockingItems::MakePurchase() {
    CoinSystem* coins = CoinSystem::instance.get();
    if (!coins) {
        runtime().log().error("No coin display has started; nothing bought");
        return;
    }
    RewardedVideoScript* popups = offer(runtime());
    platform::SettingsStore& store = platform::settings(runtime());
    // The coins paid and the unlock land together: a kill between two writes would keep the
    // payment and lose the item.
    platform::SettingsTransaction purchase(store);
    // Takes the price as well as checking it, which is why it must run inside the transaction.
    if (coins->CanPurchaseItem(priceForUnlock)) {
        store.setInt(object().name(), 1);
        purchase.commit();
        // Reading the key back shows whether the commit held; the unlock, stars and report wait
        // for that.
        if (store.getInt(object().name()) != 1) {
            // Refused as a whole (a busy file): the coins are back and nothing is bought.
            coins->Update_UI();
            return;
        }
        if (popups) {
            popups->NoPressed();
            if (platform::ParticleSystem* stars = popups->starParticlesUnlocking.get()) {
                stars->object().setPosition(object().position());
                stars->Play();
            }
        }
        UnlockPurchasedItem();
        AnalyticsVantor::EventReport(analyticsScenes::Coins, analyticsGameEvents::UnlockItems,
                                     "  " + object().name());
    } else {
        platform::device().vibrate();
        if (popups) popups->ActivateNotEnoughPopup();
    }
}

// Writes nothing to the store, so onStart can use it as well as MakePurchase.
void UnlockingItems::UnlockPurchasedItem() {
    isItemUnlocked = true;
    if (lockImage) lockImage->setActive(false);
    setColliders(true);
}

bool UnlockingItems::LockedAt(glm::vec2 world) const {
    if (isItemUnlocked || !isActiveAndEnabled()) return false;
    for (const auto& c : myColliders) {
        const auto* box = dynamic_cast<const platform::BoxCollider*>(c.get());
        // Checks the object but not the collider's own enabled state, which is off for as long as
        // the item is locked.
        if (!box || !box->object().activeInHierarchy()) continue;
        const platform::SceneObject& o = box->object();
        const glm::vec2 centre = glm::vec2(o.transformPoint(glm::vec3(box->offset(), 0.0f)));
        const glm::vec3 s = o.lossyScale();
        // The absolute value keeps mirrored items working: size (2, 1) at scale (-1.5, 2) gives
        // half extents (1.5, 1), not a negative width that no point could match.
        const glm::vec2 half = glm::abs(box->size() * glm::vec2(s.x, s.y)) * 0.5f;
        const glm::vec2 d = glm::abs(world - centre);
        if (d.x <= half.x && d.y <= half.y) return true;
    }
    return false;
}

void UnlockingItems::setColliders(bool on) {
    for (auto& c : myColliders)
        if (platform::Collider* collider = c.get()) collider->setEnabled(on);
}

}  // namespace game
