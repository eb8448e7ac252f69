/*
 * Reports distance, currency, items and kills to the score manager through its static calls, then
 * reads the outcome back from the current run's record, the wallet, the total and the saved store.
 * The fixture boots an arena and empties the record before each of its cases, so those cases can
 * compare against absolute values. The formula cases build their data directly and need no boot.
 * The validation cases write their saved values before booting, because the check that they look
 * for runs during the boot.
 */
#include "run/score/ScoreManager.h"

#include "inrun_ui/hud/HUDSlideTextController.h"
#include "meta/MetaTestKit.h"
#include "run/ArenaTestKit.h"
#include "run/score/ScoreManagerData.h"

namespace {

// Asks the manager for the record at every use, so a check made after a transfer reads the record
// that is current then.
Score& TheRun() {
    return ScoreManager::_pCurrentRun();
}

/// Boots into a run whose record starts empty.
class ScoreManagerTest : public testing::Test {
protected:
    // The reset has to follow the boot, so that nothing the boot may have counted is left to shift
    // expectations such as a base score of exactly 10.
    void SetUp() override {
        BootIntoArena();
        TheRun().Reset();
    }
};

/// A report to the manager, and the points that it is worth before any multiplier.
struct Report {
    std::string name;
    std::function<void()> send;
    // Zero for a report that is counted without being worth points, as with time.
    float points;
};

// The points grow with the length of the streak: for an enemy worth 50 and a kill multiplier of 1,
// the third kill of a streak gives 150. The int return type drops any fraction of the product.
int KillScore(const Enemy& enemy, int killStreak) {
    return enemy._pKillScore() * killStreak * MetaKyrelManager::_pActiveKyrel()->_pKillMultiplier();
}

/// Whether the announcement of that name is crossing the screen.
bool IsAnnouncing(std::string_view name) {
    // The name has to match an object below the controller, because the result of Find is used
    // directly.
    return HUDSlideTextController::_pInstance()->Owner().Find(name)->IsActiveSelf();
}

} // namespace

TEST_F(ScoreManagerTest, EveryAmountEntersTheBaseScoreAsItIsAndTheOtherScoreMultiplied) {
    const std::vector<Report> reports{
        {"distance", [] { ScoreManager::AddDistanceToRun(10); }, 10},
        {"coins", [] { ScoreManager::AddCoinsToRun(3); }, 3},
        {"gems", [] { ScoreManager::AddGemsToRun(2); }, 2},
        {"coin streak", [] { ScoreManager::AddCoinStreakToRun(20); }, 20},
        {"gadget", [] { ScoreManager::AddGadgetsToRun(1); }, 1},
        {"binder", [] { ScoreManager::AddBindersToRun(1); }, 1},
        {"explosive", [] { ScoreManager::AddExplosivesToRun(1); }, 1},
        {"package", [] { ScoreManager::AddPackagesToRun(1); }, 1},
        {"time", [] { ScoreManager::AddTimeToRun(5); }, 0},
    };
    // Read once, before the reports, so the loop relies on the multiplier staying the same while
    // they are sent.
    const float multiplier = TheRun()._pScoreMultiplier();
    ASSERT_GT(multiplier, 1) << "a multiplier of 1 would hide which score is which";
    for (const Report& report : reports) {
        // The record keeps growing from one report to the next, so each report is judged by the
        // difference that it makes.
        const float base = TheRun()._pBaseScore();
        const float multiplied = TheRun()._pScoreWithMultipliers();
        report.send();
        EXPECT_FLOAT_EQ(TheRun()._pBaseScore() - base, report.points) << report.name;
        EXPECT_NEAR(TheRun()._pScoreWithMultipliers() - multiplied, report.points * multiplier, 1e-3f) << report.name;
    }
    // Each report was sent once, so the counters now hold single amounts. The coin streak of 20
    // counts as one streak, although it was worth 20 points.
    EXPECT_FLOAT_EQ(TheRun()._pDistance(), 10);
    EXPECT_FLOAT_EQ(TheRun()._pTimeMoving(), 5);
    EXPECT_EQ(TheRun()._pCoinStreaks(), 1);
    for (const int counter :
         {TheRun()._pGadgets(), TheRun()._pBinders(), TheRun()._pExplosives(), TheRun()._pPackages()}) {
        EXPECT_EQ(counter, 1);
    }
}

TEST_F(ScoreManagerTest, CoinsAndGemsReachTheWalletAtOnceAndStayThere) {
    // The wallet may already hold something after the boot, so the checks are relative to these
    // amounts.
    const int coins = CurrencyManager::_pCoins();
    const int gems = CurrencyManager::_pGems();
    ScoreManager::AddCoinsToRun(3);
    ScoreManager::AddGemsToRun(2);
    EXPECT_EQ(CurrencyManager::_pCoins(), coins + 3);
    EXPECT_EQ(CurrencyManager::_pGems(), gems + 2);

    // The coins and gems were paid out when they were added. A transfer that paid them again would
    // leave the wallet at coins + 6 and gems + 4.
    ScoreManager::TransferRunToTotal();
    EXPECT_EQ(CurrencyManager::_pCoins(), coins + 3);
    EXPECT_EQ(CurrencyManager::_pGems(), gems + 2);
}

TEST_F(ScoreManagerTest, TheDoubleScorePowerUpDoublesOnlyTheMultipliedScore) {
    MetaPowerUpManager::UnlockPowerUp(MetaPowerUp::EType::DOUBLE);
    Heroine().OnDoubleScorePowerUp();
    // Without this the later check could fail for want of the power-up rather than because of the
    // score.
    ASSERT_TRUE(Heroine()._pHasDoubleScorePowerUp());
    ScoreManager::AddDistanceToRun(10);
    EXPECT_FLOAT_EQ(TheRun()._pBaseScore(), 10);
    // The power-up's factor of 2 comes on top of the run's own multiplier: with a multiplier of
    // 1.5, 10 points would become 30.
    EXPECT_NEAR(TheRun()._pScoreWithMultipliers(), 2 * TheRun()._pScoreMultiplier() * 10, 1e-3f);
}

TEST_F(ScoreManagerTest, KillsWithinThreeSecondsOfEachOtherMakeAStreakThatScoresMore) {
    // The same enemy is reported for every kill, so the points differ only by the streak.
    const Ref<Enemy> enemy = SpawnEnemy({30, 0, 0});
    // Seconds since the previous kill, or a broken streak, and the streak that the kill should make.
    const std::vector<std::pair<double, int>> kills{{3.1, 1}, {2.9, 2}, {2.9, 3}, {3.1, 1}, {-1, 1}};
    float expectedBase = 0;
    for (const auto& [pause, streak] : kills) {
        // The second that follows is well inside the three-second window, so the fall back to a
        // streak of 1 can only come from EndKillStreak.
        if (pause < 0) {
            ScoreManager::EndKillStreak();
            RunSeconds(1);
        } else {
            RunSeconds(pause);
        }
        ScoreManager::AddKillToRun(*enemy);
        expectedBase += static_cast<float>(KillScore(*enemy, streak));
        EXPECT_FLOAT_EQ(TheRun()._pBaseScore(), expectedBase) << "kill " << TheRun()._pKills();
    }
    EXPECT_EQ(TheRun()._pKills(), 5);
    // The best streak outlives the shorter ones that follow it.
    EXPECT_EQ(TheRun()._pBestKillStreakCount(), 3);
}

TEST_F(ScoreManagerTest, EveryKillOfAStreakAfterTheFirstIsAnnounced) {
    const std::vector<std::string_view> combos{"Combo2", "Combo3", "Combo4", "ComboPlus"};
    const auto isAnnouncingAny = [&] { return std::ranges::any_of(combos, IsAnnouncing); };
    const Ref<Enemy> enemy = SpawnEnemy({30, 0, 0});
    RunSeconds(3.1);
    ScoreManager::AddKillToRun(*enemy);
    // The frames give an announcement the chance to appear before its absence is checked.
    RunFrames(2);
    EXPECT_FALSE(isAnnouncingAny());

    // Far enough apart for each announcement to be over before the next, but near enough to keep the streak.
    for (const std::string_view combo : {"Combo2", "Combo3", "Combo4", "ComboPlus", "ComboPlus"}) {
        // These kills bring the streak to 2, 3, 4, 5 and 6, and the last two share ComboPlus.
        RunSeconds(2.5);
        ScoreManager::AddKillToRun(*enemy);
        RunFrames(2);
        EXPECT_TRUE(IsAnnouncing(combo)) << combo;
    }

    // A pause of this length kept the streak alive in the loop, so the silence after the next kill
    // is owed to EndKillStreak.
    RunSeconds(2.5);
    ScoreManager::EndKillStreak();
    ScoreManager::AddKillToRun(*enemy);
    RunFrames(2);
    EXPECT_FALSE(isAnnouncingAny());
}

TEST_F(ScoreManagerTest, ATransferKeepsTheBestScoreEarnsExperienceAndEmptiesTheRun) {
    TheRun().AddToBaseScore(500);
    // The fraction makes the base score 523.9, so that rounding and truncation can give different
    // results.
    ScoreManager::AddDistanceToRun(23.9f);
    const float score = TheRun()._pScoreWithMultipliers();
    const int truncated = Math::TruncateToInt(score);
    const int xp = ScoreManager::_pPlayerXp();
    const float total = ScoreManager::_pTotal()._pScoreWithMultipliers();
    // The transfer replaces the best score only when the run beats it, so the run has to start out
    // ahead.
    ASSERT_GT(score, static_cast<float>(ScoreManager::_pBestScore()));

    ScoreManager::TransferRunToTotal();
    EXPECT_EQ(ScoreManager::_pBestScore(), truncated);
    EXPECT_EQ(Store::GetInt("ScoreManager-BestScore"), truncated);
    // The shipped formula is 10 + s / 10, of the score truncated to a whole number.
    const int earned = Math::TruncateToInt(10 + static_cast<float>(truncated) / 10);
    EXPECT_EQ(ScoreManager::_pPlayerXp(), xp + earned);
    EXPECT_EQ(Store::GetInt("SMPX"), xp + earned);
    // The total takes the score with its fraction, unlike the best score and the experience.
    EXPECT_FLOAT_EQ(ScoreManager::_pTotal()._pScoreWithMultipliers(), total + score);
    EXPECT_EQ(TheRun()._pBaseScore(), 0);
    EXPECT_EQ(TheRun()._pScoreWithMultipliers(), 0);
    EXPECT_EQ(TheRun()._pDistance(), 0);

    // A lesser run leaves the best score alone, but still earns.
    TheRun().AddToBaseScore(1);
    ScoreManager::TransferRunToTotal();
    EXPECT_EQ(ScoreManager::_pBestScore(), truncated);
    // The constant 10 in the formula gives experience even for a score near zero.
    EXPECT_GT(ScoreManager::_pPlayerXp(), xp + earned);
}

TEST_F(ScoreManagerTest, OnlyACoinMultiplyingHeroineEarnsBonusCoins) {
    MetaKyrel& heroine = *MetaKyrelManager::_pActiveKyrel();
    heroine._pAbilityType(MetaKyrel::eAbility::STREAK_X3);
    ScoreManager::AddCoinsToRun(7);
    // Read after the seven coins have been paid in, so any later difference is the bonus alone.
    const int coins = CurrencyManager::_pCoins();
    ScoreManager::CalculateAndCreditBonusCoins();
    EXPECT_EQ(TheRun()._pBonusCoins(), 0);
    EXPECT_EQ(CurrencyManager::_pCoins(), coins);

    heroine._pAbilityType(MetaKyrel::eAbility::COIN_MULTI);
    // 7 * 1.5 = 10.5, which is cut to 10 bonus coins. They are paid on top of the 7 collected and
    // score like them, which makes the base score 17.
    heroine._pCoinMultiplier(1.5f);
    ScoreManager::CalculateAndCreditBonusCoins();
    EXPECT_EQ(TheRun()._pBonusCoins(), 10);
    EXPECT_EQ(CurrencyManager::_pCoins(), coins + 10);
    EXPECT_FLOAT_EQ(TheRun()._pBaseScore(), 17);
}

TEST(ScoreManagerData, AnyNameThatStartsWithAnSStandsForTheScore) {
    // The formula, and the experience that it gives for a score of 123.
    for (const auto& [formula, xp] : {std::pair{"s / 10", 12}, {"Score * 2", 246}, {"10 + S / 10", 22}}) {
        // 123 / 10 is 12.3 and gives 12, 123 * 2 gives 246, and 10 + 12.3 gives 22. The variable
        // is recognised in either case and with further letters after the S.
        ScoreManagerData data;
        data._scoreToXpFormula = formula;
        EXPECT_EQ(data.GetXpFromScore(123), xp) << formula;
    }
}

TEST(ScoreManagerData, AFormulaThatIsMissingOrFaultyEarnsNothingAndSaysSo) {
    // The formula, and the error line that it gives.
    for (const auto& [formula, error] : {std::pair{"", "[ScoreManagerData] GetXpFromScore: No XP formula"},
                                         {"x / 10", "[ScoreManagerData] EvaluateScoreToXpExpression: Failed to "
                                                    "evaluate XP formula: x / 10"},
                                         {"s / (", "Failed to evaluate XP formula: s / ("}}) {
        ScoreManagerData data;
        data._scoreToXpFormula = formula;
        // The capture has to exist before the call that logs, and a new one for each formula keeps
        // an earlier error from satisfying a later check.
        LogCapture log;
        EXPECT_EQ(data.GetXpFromScore(123), 0) << formula;
        EXPECT_TRUE(log.TookError(error)) << formula;
    }
}

TEST(ScoreManagerValidation, RepairsExperienceAndLevelOnceForEachInstallation) {
    // SMPXLV is left unset here, which is what makes the boot check and replace these two values.
    Store::SetInt("SMPX", 12345);
    Store::SetInt("SMPL", 7);
    LogCapture log;
    BootToHeadquarters();
    EXPECT_TRUE(log.Has("[ScoreManager] ValidatePlayerXpAndLevel: PlayerXp: 12345 --> "));
    EXPECT_TRUE(log.Has("[ScoreManager] ValidatePlayerXpAndLevel: PlayerLevel: 7 --> 1"));
    // The mark that the repair is done. With it in place, the next boot takes the saved values as
    // they are.
    EXPECT_EQ(Store::GetInt("SMPXLV"), 1);
    EXPECT_EQ(ScoreManager::_pPlayerLevel(), 1);
    EXPECT_EQ(Store::GetInt("SMPL"), 1);
    EXPECT_NE(ScoreManager::_pPlayerXp(), 12345);
    // The repaired experience must be saved as well as held in memory, or the next boot would load
    // the old value.
    EXPECT_EQ(Store::GetInt("SMPX"), ScoreManager::_pPlayerXp());
}

TEST(ScoreManagerValidation, TrustsTheSavedValuesOnceValidated) {
    // Set before the boot, this skips the repair, so the same odd values as in the case above
    // survive.
    Store::SetInt("SMPXLV", 1);
    Store::SetInt("SMPX", 12345);
    Store::SetInt("SMPL", 7);
    LogCapture log;
    BootToHeadquarters();
    EXPECT_FALSE(log.Has("ValidatePlayerXpAndLevel"));
    EXPECT_EQ(ScoreManager::_pPlayerXp(), 12345);
    EXPECT_EQ(ScoreManager::_pPlayerLevel(), 7);
}
