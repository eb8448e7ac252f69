/*
 * Drives the wallet, payments, boosts, power-ups, weapons and heroines through their managers,
 * without starting the whole meta-game. A test writes raw values to Store or adds records first,
 * then starts just the manager it needs, and reads the outcome back from that manager or from the
 * Store key. Where an error or warning belongs to the expected outcome, a LogCapture exists before
 * the call and is asked for the message afterwards.
 */
#include "meta/MetaTestKit.h"

#include "meta/economy/PurchaseHelper.h"

namespace {

using Price = PurchaseCost::EType;
using Result = PurchaseHelper::EPurchaseResult;

// The callback writes to a local by reference, so the result has to arrive before DoPurchaseHelper
// returns. NULL_ comes back if the callback was not called.
Result Pay(const PurchaseCost& cost) {
    Result heard = Result::NULL_;
    PurchaseHelper::DoPurchaseHelper(cost, {}, [&](Result result) { heard = result; });
    return heard;
}

TEST(Wallet, StopsAtTheLargestBalance) {
    // Seven below the largest int: adding 10 would pass it by 3, so the balance has to stop there
    // instead of wrapping to a negative one.
    Store::SetInt("CM_C", 2147483640);
    CurrencyManager::AddCoins(10);
    EXPECT_EQ(Store::GetInt("CM_C"), 2147483647);
}

TEST(Wallet, ABalanceSavedBelowNothingCountsAsNothing) {
    LogCapture log;
    Store::SetInt("CM_C", -5000);
    Store::SetString("CM_G", "plenty");
    EXPECT_EQ(CurrencyManager::_pCoins(), 0);
    EXPECT_EQ(CurrencyManager::_pGems(), 0);
    EXPECT_TRUE(log.Has("\"CM_C\" is -5000"));
    EXPECT_TRUE(log.Has("\"CM_G\" holds a text"));
    CurrencyManager::AddCoins(10);
    EXPECT_EQ(Store::GetInt("CM_C"), 10);
}

TEST(Payment, SucceedsBeforeThePriceIsRemoved) {
    CurrencyManager::_pGems(30);
    int balanceAtResult = 0;
    // The callback still sees 30 gems because it runs before the price is taken, so code reacting
    // to SUCCESS must not count on the lower balance.
    PurchaseHelper::DoPurchaseHelper({Price::HARD_CURRENCY, 30}, {}, [&](Result result) {
        EXPECT_EQ(result, Result::SUCCESS);
        balanceAtResult = CurrencyManager::_pGems();
    });
    EXPECT_EQ(balanceAtResult, 30);
    EXPECT_EQ(CurrencyManager::_pGems(), 0);
}

TEST(Payment, AFailureLeavesTheWalletAlone) {
    CurrencyManager::_pCoins(99);
    LogCapture log;
    // One coin short, then a cost without a type, then a video price without its button helper.
    // The balance check at the end covers all three.
    EXPECT_EQ(Pay({Price::SOFT_CURRENCY, 100}), Result::FAIL);
    EXPECT_EQ(Pay(PurchaseCost::NULL_), Result::FAIL);
    EXPECT_EQ(Pay({Price::REWARD_VIDEO_AD, 0}), Result::FAIL);
    EXPECT_TRUE(log.TookError("Unhandled purchase cost type: NULL"));
    EXPECT_TRUE(log.TookError("Must provide RewardVideoAdButtonHelper"));
    EXPECT_EQ(CurrencyManager::_pCoins(), 99);
}

TEST(Boosts, TheCountNeverGoesBelowZero) {
    MetaBoostManager::Initialise();
    LogCapture log;
    MetaBoostManager::UseBoost(MetaBoost::EType::REVIVE);
    EXPECT_TRUE(log.TookError("Negative newCount: REVIVE"));
    // The refused use writes nothing, not even a zero.
    EXPECT_FALSE(Store::HasKey("MBM_BC3"));
}

TEST(PowerUps, DurationsComeFromTheTableAndThenTheFormula) {
    // The table covers levels 1 and 2, so level 2 reads 6. Level 3 lies past it and uses the
    // formula, where d1 is the entry at index 1: 6 + 3 = 9. Level 4 is above _levelMax and gives 0
    // with an error.
    AddRecord("Timed", "MetaPowerUp", R"("_levelMax": 3, "_durations": [5, 6], "_durationFunction": "d1+L")");
    AddRecord("Faulty", "MetaPowerUp", R"("_levelMax": 3, "_durationFunction": "x*2")");
    const Ref<MetaPowerUp> timed = Resources::Load<MetaPowerUp>("Timed");
    EXPECT_EQ(timed->GetDurationAtLevel(2), 6);
    EXPECT_EQ(timed->GetDurationAtLevel(3), 9);
    EXPECT_ANY_THROW(Resources::Load<MetaPowerUp>("Faulty")->GetDurationAtLevel(1));
    LogCapture log;
    EXPECT_EQ(timed->GetDurationAtLevel(4), 0);
    EXPECT_TRUE(log.TookError("Level too high: 4"));
}

TEST(Weapons, EveryOwnedWeaponOfTheCategoryAddsToTheScore) {
    AddRecord(
        "Weapons/Pistol1", "MetaWeapon",
        R"("_type": "PISTOL_1", "_baseScoreMultipler": 0.1, "_multiplierIncrease": 0.05, "_upgradeCostCoinsBase": 100, "_upgradeCostCoinsMultiplier": 37.5)");
    AddRecord("Weapons/Pistol2", "MetaWeapon",
              R"("_type": "PISTOL_2", "_baseScoreMultipler": 0.2, "_multiplierIncrease": 0.05)");
    AddRecord("MetaWeaponManagerSettings", "MetaWeaponManagerSettings", R"("_weaponLevelMax": 3)");
    MetaWeaponManager::Initialise();
    const Ref<MetaWeapon> pistol = MetaWeaponManager::_pActiveWeapon();
    // 100 + 37.5 is 137.5, and the fraction is dropped.
    EXPECT_EQ(pistol->_pUpgradeCostCoins(), 137);

    LogCapture log;
    // With a limit of 3, two upgrades go through and the third is refused, hence exactly one
    // error.
    for (int i = 0; i < 3; ++i) {
        pistol->Upgrade({});
    }
    EXPECT_EQ(log.TookErrors("Can't upgrade maxed-out weapon"), 1);
    EXPECT_FLOAT_EQ(MetaWeaponManager::_pScoreMultiplierContribution(), 0.5f);
}

TEST(Heroines, OnlyTheWholePriceInHerOwnCurrencyUnlocksOne) {
    using Unlock = MetaKyrel::EUnlockType;
    MetaKyrelManager::Initialise();
    const Ref<MetaKyrel> mirsk = MetaKyrelManager::GetKyrelFromType(MetaKyrel::eType::MIRSK);
    MetaKyrelManager::SetActiveKyrel(mirsk);
    const int price = mirsk->_pUnlockCostCoins();
    // Starts at -1, so the 0 seen after the refusals must have been written by a refused call.
    int spent = -1;

    LogCapture log;
    EXPECT_FALSE(MetaKyrelManager::TryUnlockActiveKyrel(Unlock::GEMS, price, spent));
    EXPECT_TRUE(log.TookError("Unexpected kyrel unlock type: COINS"));
    EXPECT_FALSE(MetaKyrelManager::TryUnlockActiveKyrel(Unlock::COINS, price - 1, spent));
    EXPECT_EQ(spent, 0);
    EXPECT_TRUE(MetaKyrelManager::TryUnlockActiveKyrel(Unlock::COINS, price, spent));
    EXPECT_EQ(spent, price);
    EXPECT_FALSE(mirsk->_pIsLocked());
}

} // namespace
