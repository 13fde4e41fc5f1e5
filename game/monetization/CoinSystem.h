#pragma once
// The coin balance: kept only in the settings store under "Coins", read afresh by every
// operation, shown by the display that started last (`instance`), with a "+" or "-" flourish
// on every gain and spend.
#include <cstdint>

#include "platform/core/Component.h"
#include "platform/render/Text.h"

namespace game {

class CoinSystem : public platform::Component {
  public:
    static constexpr const char* kCoinsKey = "Coins";

    platform::CompRef<platform::Text> coinsText;  // the balance, a plain decimal number
    static platform::CompRef<CoinSystem> instance;
    platform::CompRef<platform::Text> custumAnimationText;  // the flourish; hidden when idle

    // Adds to the stored balance, saturating at the largest 32-bit value, then refreshes the
    // counter and plays the gain flourish.
    void AddCoins(int32_t coinsAmount);
    // Pays `itemPrice` when the balance covers it: the check and the deduction are one step, so
    // true means paid. False changes nothing (also when the store refuses the write).
    bool CanPurchaseItem(int32_t itemPrice);
    void Update_UI();
    // A test button: tries to pay 2500 and logs the outcome.
    void TestingPurchase();
    // The flourish: a spend (direction true) shows "-amount" in red rising, a gain "+amount" in
    // green falling, over one second; then the text hides.
    void PlayAnimation(bool direction, int32_t text);

    void onStart() override;

    // At game start: a stored balance below 0 (a tampered store) becomes 0, with one line.
    static void checkStoredBalance(platform::Runtime& rt);
};

}  // namespace game
