// The coin balance, its flourish and the item locks, over the showcase room with its two
// locked toys (the drum costs 100, the duck 30).
#include <unistd.h>

#include <filesystem>
#include <limits>

#include "game/monetization/UnlockingItems.h"
#include "platform/physics/Collider.h"
#include "tests/game/minigames/FrameFixture.h"

namespace frametest {
namespace {

// The last part of each path is also the settings key that records the purchase: "ToyDrum" and
// "ToyDuck".
constexpr const char* kDrum = "Canvas/Items/ToyDrum";
constexpr const char* kDuck = "Canvas/Items/ToyDuck";

class CoinsTest : public FrameFixture {
  protected:
    // The base set-up comes first because entering the room needs its runtime; the coin system is
    // looked up only after that.
    void SetUp() override {
        FrameFixture::SetUp();
        enterShowcase();
    }
    CoinSystem& coins() { return *CoinSystem::instance; }
    // Reads the stored number, while coinsShown() reads the label; tests check both because they
    // can drift apart.
    int32_t balance() { return platform::settings(*rt).getInt("Coins"); }
    // Writes the store directly, skipping the coin system's limits and flourish, so the label has
    // to be refreshed by hand.
    void setBalance(int32_t v) {
        platform::settings(*rt).setInt("Coins", v);
        coins().Update_UI();
    }
    UnlockingItems& lock(const char* path) { return comp<UnlockingItems>(path); }
    bool collidersOn(const char* path) { return comp<Collider>(path).enabled(); }
    Text& flourish() { return comp<Text>("Canvas/CoinDisplay/FlourishAnchor/Flourish"); }
};

TEST_F(CoinsTest, AFirstRunShowsNothingAndLocksTheToys) {
    EXPECT_EQ(coinsShown(), "0");
    for (const char* item : {kDrum, kDuck}) {
        EXPECT_FALSE(collidersOn(item)) << item;
        EXPECT_TRUE(active(std::string(item) + "/Lock")) << item;
    }
    EXPECT_EQ(comp<Text>(std::string(kDrum) + "/Lock/PriceTag/Price").text, "100");
}

// A gain slides from 20 down to 0 and a spend from 0 up to 20; the label hides itself when the
// slide ends.
TEST_F(CoinsTest, TheFlourishGainsGreenDownwardAndSpendsRedUpward) {
    SceneObject& label = flourish().object();
    coins().AddCoins(50);
    EXPECT_EQ(coinsShown(), "50");
    EXPECT_EQ(flourish().text, "+50");
    EXPECT_EQ(flourish().color, (Color{0.0f, 1.0f, 0.0f, 1.0f}));
    EXPECT_TRUE(label.activeSelf());
    EXPECT_FLOAT_EQ(label.localPosition().y, 20.0f);
    seconds(0.5f);
    // Half-way only a range is checked, so the test doesn't depend on the easing curve.
    EXPECT_GT(label.localPosition().y, 0.0f);
    EXPECT_LT(label.localPosition().y, 20.0f);
    // Together with the first wait this makes 1.05 s, enough for the slide to have ended.
    seconds(0.55f);
    EXPECT_FLOAT_EQ(label.localPosition().y, 0.0f);
    EXPECT_FALSE(label.activeSelf());

    // Despite its name this is no mere question: on success it takes the coins, leaving 50 - 30 =
    // 20.
    ASSERT_TRUE(coins().CanPurchaseItem(30));
    EXPECT_EQ(flourish().text, "-30");
    EXPECT_EQ(flourish().color, (Color{1.0f, 0.0f, 0.0f, 1.0f}));
    EXPECT_FLOAT_EQ(label.localPosition().y, 0.0f);
    seconds(1.05f);
    EXPECT_FLOAT_EQ(label.localPosition().y, 20.0f);
    EXPECT_FALSE(label.activeSelf());
    EXPECT_EQ(coinsShown(), "20");
}

TEST_F(CoinsTest, BuyingAtExactlyTheBalanceAndWithOneCoinLess) {
    setBalance(99);
    // Only opens the confirmation and stops dragging; coins and lock change when the buy button is
    // clicked.
    lock(kDrum).PurchaseItem();
    EXPECT_TRUE(active("Canvas/RewardedOffer/PurchaseConfirmation"));
    EXPECT_FALSE(drag().enabled());
    click("Canvas/RewardedOffer/PurchaseConfirmation/Frame/BuyBtn");
    EXPECT_EQ(balance(), 99);
    // Checks for the key itself, since a refused purchase must not even store a zero.
    EXPECT_EQ(platform::settings(*rt).hasKey("ToyDrum"), false);
    EXPECT_EQ(dev->vibrations(), 1);
    EXPECT_TRUE(active("Canvas/RewardedOffer/NotEnoughCoins"));
    EXPECT_FALSE(active("Canvas/RewardedOffer/PurchaseConfirmation"));
    EXPECT_FALSE(collidersOn(kDrum));
    EXPECT_TRUE(sent("Coins", "UnlockItems").empty());
    // Closes the popup so that the second attempt starts from a clean state.
    offer().NoPressed();

    // The price itself is enough: 100 - 100 leaves 0, so the comparison includes equality.
    setBalance(100);
    lock(kDrum).PurchaseItem();
    click("Canvas/RewardedOffer/PurchaseConfirmation/Frame/BuyBtn");
    EXPECT_EQ(balance(), 0);
    EXPECT_EQ(coinsShown(), "0");
    EXPECT_EQ(flourish().text, "-100");
    EXPECT_EQ(platform::settings(*rt).getInt("ToyDrum"), 1);
    EXPECT_TRUE(collidersOn(kDrum));
    EXPECT_FALSE(active(std::string(kDrum) + "/Lock"));
    EXPECT_FALSE(active("Canvas/RewardedOffer/PurchaseConfirmation"));
    EXPECT_TRUE(active("Canvas/RewardedOffer/VideoAdButton"));
    EXPECT_TRUE(drag().enabled());
    // Compares the whole list, so the refused attempt must have added nothing; the two leading
    // spaces belong to the value.
    EXPECT_EQ(sent("Coins", "UnlockItems"), std::vector<std::string>{"  ToyDrum"});
    ParticleSystem& stars = comp<ParticleSystem>("Canvas/RewardedOffer/StarBurst");
    EXPECT_TRUE(stars.isPlaying());
    EXPECT_EQ(stars.object().position(), at(kDrum).position());
    // Still the one from the refusal: a successful purchase doesn't vibrate.
    EXPECT_EQ(dev->vibrations(), 1);
}

// The popup holds one pending item and the later press replaces it: 500 - 30 = 470, where buying
// both would leave 370.
TEST_F(CoinsTest, TwoLocksPressedThenBuyBuysOnlyTheSecond) {
    setBalance(500);
    lock(kDrum).PurchaseItem();
    lock(kDuck).PurchaseItem();
    click("Canvas/RewardedOffer/PurchaseConfirmation/Frame/BuyBtn");
    EXPECT_EQ(balance(), 470);
    EXPECT_EQ(platform::settings(*rt).getInt("ToyDuck"), 1);
    EXPECT_FALSE(platform::settings(*rt).hasKey("ToyDrum"));
    EXPECT_TRUE(collidersOn(kDuck));
    EXPECT_FALSE(collidersOn(kDrum));
}

// Checks both sides of the limit: 2499 is refused and left untouched, 2500 is spent to 0.
TEST_F(CoinsTest, TestingPurchaseNeedsTwentyFiveHundred) {
    setBalance(2499);
    coins().TestingPurchase();
    EXPECT_TRUE(logged("Not Enough Coins"));
    EXPECT_EQ(balance(), 2499);
    setBalance(2500);
    coins().TestingPurchase();
    EXPECT_TRUE(logged("Item Purchase Successfully"));
    EXPECT_EQ(balance(), 0);
}

TEST_F(CoinsTest, AddingSaturatesAtTheLargestBalance) {
    constexpr int32_t kMax = std::numeric_limits<int32_t>::max();
    // The first start would overflow by 40, the second lands exactly on the maximum and the third
    // is already there.
    for (int32_t start : {kMax - 10, kMax - 50, kMax}) {
        setBalance(start);
        coins().AddCoins(50);
        EXPECT_EQ(balance(), kMax) << start;
    }
    // One lower, the sum fits and must not be clamped: max - 51 + 50 = max - 1.
    setBalance(kMax - 51);
    coins().AddCoins(50);
    EXPECT_EQ(balance(), kMax - 1);
}

TEST_F(CoinsTest, ANegativeStoredBalanceStartsAsZeroWithOneLine) {
    // Covers the lowest possible value as well as 0, which is valid and must not be reported.
    for (int32_t stored : {-50, std::numeric_limits<int32_t>::min(), 0, 30}) {
        SCOPED_TRACE(stored);
        setBalance(stored);
        // Cleared after the balance is set, so the count below covers the check alone.
        rt->log().clear();
        CoinSystem::checkStoredBalance(*rt);
        EXPECT_EQ(balance(), std::max(stored, 0));
        const std::string line =
            "Coins: the stored balance " + std::to_string(stored) + " is below 0: it is set to 0";
        EXPECT_EQ(rt->log().count(line), stored < 0 ? 1u : 0u);
    }
}

// A purchase survives the end of the run: the settings file is opened again by a new runtime.
class UnlockRestartTest : public FrameFixture {
  protected:
    // Call it after SetUp, which makes the runtime, and before enterShowcase, so that the room
    // starts on the file's values.
    void useStore(const std::string& path) {
        platform::installSettings(*rt, openSqliteSettingsStore(path, rt->log()));
    }
};

TEST_F(UnlockRestartTest, AnUnlockIsKeptAfterARestart) {
    // The process id keeps test processes running side by side out of each other's files; the
    // removal below clears leftovers from an earlier run with the same id.
    const std::filesystem::path dir =
        std::filesystem::temp_directory_path() / ("frame-unlock-" + std::to_string(getpid()));
    std::filesystem::remove_all(dir);
    std::filesystem::create_directories(dir);
    const std::string file = (dir / "settings.db").string();

    useStore(file);
    enterShowcase();
    platform::settings(*rt).setInt("Coins", 30);
    comp<UnlockingItems>(kDuck).PurchaseItem();
    comp<UnlockingItems>(kDuck).MakePurchase();
    ASSERT_EQ(platform::settings(*rt).getInt("ToyDuck"), 1);

    // Run by hand to get a new runtime in the middle of the test, so what is seen afterwards can
    // only come from the file.
    TearDown();
    SetUp();
    useStore(file);
    enterShowcase();
    EXPECT_TRUE(comp<Collider>(kDuck).enabled());
    EXPECT_FALSE(active(std::string(kDuck) + "/Lock"));
    EXPECT_TRUE(comp<UnlockingItems>(kDuck).isItemUnlocked);
    EXPECT_FALSE(comp<Collider>(kDrum).enabled());
    // The spent balance was kept too: 30 - 30 = 0.
    EXPECT_EQ(coinsShown(), "0");
    // The runtime goes first so that its settings store lets go of the database before the
    // directory is deleted.
    rt.reset();
    std::filesystem::remove_all(dir);
}

}  // namespace
}  // namespace frametest
