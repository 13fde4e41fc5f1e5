/*
 * Adds to, spends from and displays the coin balance. A gain or a purchase reads the stored
 * number, works out the new one in 64 bits, writes it back and reads it again to learn whether the
 * store took it. Only an accepted change plays the flourish, while Update_UI copies whatever is
 * stored into the counter text. checkStoredBalance needs no component, so it can correct the store
 * before a display exists.
 */
#include "game/monetization/CoinSystem.h"

#include <algorithm>
#include <limits>
#include <string>

#include "platform/core/Runtime.h"
#include "platform/settings/SettingsStore.h"
#include "platform/tween/Tween.h"

namespace game {

namespace {

constexpr float kFlourishRise = 20.0f;  // canvas units
constexpr float kFlourishSeconds = 1.0f;
constexpr int32_t kTestPrice = 2500;

// The sum must already be 64-bit, or it would overflow before it got here: 2147483647 + 1 comes
// back as 2147483647.
int32_t clampToInt32(int64_t v) {
    return int32_t(std::clamp<int64_t>(v, std::numeric_limits<int32_t>::min(),
                                       std::numeric_limits<int32_t>::max()));
}

}  // namespace

platform::CompRef<CoinSystem> CoinSystem::instance;

void CoinSystem::onStart() {
    instance = platform::CompRef<CoinSystem>(this);
    Update_UI();
}

void CoinSystem::AddCoins(int32_t coinsAmount) {
    auto& settings = platform::settings(runtime());
    runtime().log().debug("Coins Added");
    const int32_t balance = clampToInt32(int64_t(settings.getInt(kCoinsKey)) + coinsAmount);
    settings.setInt(kCoinsKey, balance);
    Update_UI();
    // The store keeps a balance it cannot save for the rest of the run; only a refused one
    // (a busy file) is no gain.
    if (settings.getInt(kCoinsKey) == balance) PlayAnimation(false, coinsAmount);
}

bool CoinSystem::CanPurchaseItem(int32_t itemPrice) {
    auto& settings = platform::settings(runtime());
    const int32_t balance = settings.getInt(kCoinsKey);
    // An exact match is enough: 2500 coins pay for an item of 2500 and leave 0.
    if (balance < itemPrice) return false;
    const int32_t left = clampToInt32(int64_t(balance) - itemPrice);
    settings.setInt(kCoinsKey, left);
    // Reading back is how a refused write is noticed; without it the caller would hand out an item
    // that was not paid for.
    if (settings.getInt(kCoinsKey) != left) return false;
    Update_UI();
    PlayAnimation(true, itemPrice);
    return true;
}

void CoinSystem::checkStoredBalance(platform::Runtime& rt) {
    auto& settings = platform::settings(rt);
    const int32_t stored = settings.getInt(kCoinsKey);
    if (stored >= 0) return;
    rt.log().error(std::string("Coins: the stored balance ") + std::to_string(stored) +
                   " is below 0: it is set to 0");
    settings.setInt(kCoinsKey, 0);
}

void CoinSystem::Update_UI() {
    if (coinsText) coinsText->text = std::to_string(platform::settings(runtime()).getInt(kCoinsKey));
}

void CoinSystem::TestingPurchase() {
    if (CanPurchaseItem(kTestPrice))
        runtime().log().error("Item Purchase Successfully");
    else
        runtime().log().error("Not Enough Coins");
}

void CoinSystem::PlayAnimation(bool direction, int32_t text) {
    platform::Text* label = custumAnimationText.get();
    if (!label) return;
    platform::SceneObject& o = label->object();
    // Only the height is animated. Each run sets its own start height, 0 for a spend and 20 for a
    // gain, so it does not matter where an earlier run ended.
    const glm::vec3 p = o.localPosition();
    if (direction) {
        label->text = std::string("-").append(std::to_string(text));
        label->color = {1.0f, 0.0f, 0.0f, 1.0f};
        o.setLocalPosition({p.x, 0.0f, p.z});
    } else {
        label->text = std::string("+").append(std::to_string(text));
        label->color = {0.0f, 1.0f, 0.0f, 1.0f};
        o.setLocalPosition({p.x, kFlourishRise, p.z});
    }
    o.setActive(true);
    // The tween ends a second later, when the object may be gone, so the callback holds a handle
    // and checks it.
    platform::ObjectRef ref(&o);
    platform::tween::moveLocalY(o, direction ? kFlourishRise : 0.0f, kFlourishSeconds)
        .onComplete([ref] {
            if (platform::SceneObject* t = ref.get()) t->setActive(false);
        });
}

}  // namespace game
