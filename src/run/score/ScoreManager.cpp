/*
 * Keeps the current score and the player's saved progress in one state object, which GetState
 * makes and checks on first use. What happens in play goes to the current run's Score, with coins
 * and gems also credited to the wallet and kills shown on the HUD where there is one. SettleRun
 * then turns the score into best score and experience, and TransferRunToTotal folds the run into
 * the total and clears it. Bonus coins must be credited before settling, since they add to the
 * score that is paid out.
 */
#include "run/score/ScoreManager.h"

#include "engine/storage/Store.h"
#include "inrun_ui/hud/HUDScoreFloaterManager.h"
#include "inrun_ui/hud/HUDSlideTextController.h"
#include "inrun_ui/hud/Screen_HUD.h"
#include "meta/economy/CurrencyManager.h"
#include "meta/heroines/MetaKyrelManager.h"
#include "meta/roads/MetaTrophyRoadManager.h"
#include "run/hostiles/destructables/Destructable.h"
#include "run/hostiles/enemies/Enemy.h"
#include "run/score/ScoreManagerData.h"
#include "services/analytics/ProjectAnalyticsFacade.h"

namespace {

constexpr const char* LOG_TAG = "[ScoreManager] ";
constexpr const char* PLAYERPREF_BEST_SCORE = "ScoreManager-BestScore";
constexpr const char* SAVEKEY_PLAYER_XP = "SMPX";
constexpr const char* SAVEKEY_PLAYER_LEVEL = "SMPL";
constexpr const char* SAVEKEY_PLAYER_XP_AND_LEVEL_VALIDATED = "SMPXLV";
constexpr float KILL_STREAK_PERIOD = 3;
/// The announcements run from the second kill of a streak to "five or more".
constexpr int FIRST_ANNOUNCED_KILL = 2;
constexpr int LAST_COMBO_TEXT = 3;
constexpr Vector3 KILL_NUMBER_OFFSET{0, 2, 0};
constexpr Vector3 DESTRUCTABLE_NUMBER_OFFSET{0, 1, 0};

/// A saved score or experience, which no play makes negative.
int LoadAmount(const char* key) {
    const int saved = Store::GetInt(key, 0);
    if (saved >= 0) {
        return saved;
    }
    Log::Warning("{}{} {} is out of range, and is repaired to 0", LOG_TAG, key, saved);
    // The repair is saved as well, so the next load finds a valid value.
    Store::SetInt(key, 0);
    return 0;
}

/// A score truncated toward zero, held at the largest integer where it is beyond that.
int SaturatedScore(float score) {
    // This is 2 to the power 31, one more than the largest integer. A float cannot hold that
    // integer exactly, but the next float below this limit is 2147483520, which converts without
    // overflow.
    constexpr float BEYOND_INT = 2147483648.0f;
    if (score >= BEYOND_INT) {
        return std::numeric_limits<int>::max();
    }
    return score <= 0 ? 0 : Math::TruncateToInt(score);
}

/// What the manager keeps for the life of the process.
struct State {
    Ref<ScoreManagerData> _scoreManagerData = Resources::Load<ScoreManagerData>("ScoreManagerData");
    Score _currentRun{true};
    Score _total{false};
    int _killStreakCount = 0;
    float _lastKillTime = 0;
    int _bestScore = LoadAmount(PLAYERPREF_BEST_SCORE);
    int _playerXp = LoadAmount(SAVEKEY_PLAYER_XP);
    // A player with nothing saved starts at level 1, which matches the validation's rule of
    // level-ups plus one.
    int _playerLevel = Store::GetInt(SAVEKEY_PLAYER_LEVEL, 1);
    /// The current run's best score and experience have been paid.
    bool _isRunSettled = false;
    bool _isStarted = false;
};

State& GetState() {
    State& state = Lasting<State>();
    if (!state._isStarted) {
        // The flag must be set before the check, because the check calls GetState again and would
        // otherwise recurse without end.
        state._isStarted = true;
        ScoreManager::CheckValidatePlayerXpAndLevel();
    }
    return state;
}

/// Whether the value had to change.
bool Repair(const char* name, int& value, int validValue) {
    if (value == validValue) {
        return false;
    }
    Log::Warning("{}ValidatePlayerXpAndLevel: {}: {} --> {}", LOG_TAG, name, value, validValue);
    value = validValue;
    return true;
}

void ShowScoreNumber(Vector3 position, int score) {
    if (const auto floaters = HUDScoreFloaterManager::_pInstance()) {
        floaters->MakeScoreNumber(position, score);
    }
}

void AnnounceCombo(int killStreak) {
    const auto slideTexts = HUDSlideTextController::_pInstance();
    if (slideTexts && killStreak >= FIRST_ANNOUNCED_KILL) {
        // A streak of 2 gives text 0 and a streak of 5 gives text 3, where longer streaks stay.
        const int text = std::min(killStreak - FIRST_ANNOUNCED_KILL, LAST_COMBO_TEXT);
        slideTexts->ActivateText(static_cast<HUDSlideTextController::eText>(text));
    }
}

} // namespace

Score& ScoreManager::_pCurrentRun() {
    return GetState()._currentRun;
}

const Score& ScoreManager::_pTotal() {
    return GetState()._total;
}

int ScoreManager::_pBestScore() {
    return GetState()._bestScore;
}

int ScoreManager::_pPlayerXp() {
    return GetState()._playerXp;
}

int ScoreManager::_pPlayerLevel() {
    return GetState()._playerLevel;
}

void ScoreManager::AddDistanceToRun(float metres) {
    _pCurrentRun().AddDistance(metres);
}

void ScoreManager::AddTimeToRun(float seconds) {
    _pCurrentRun().AddTime(seconds);
}

void ScoreManager::AddCoinsToRun(int count) {
    _pCurrentRun().AddCoins(count);
    CurrencyManager::AddCoins(count);
}

void ScoreManager::AddGemsToRun(int count) {
    _pCurrentRun().AddGems(count);
    CurrencyManager::AddGems(count);
}

void ScoreManager::AddCoinStreakToRun(int streakValue) {
    // Only the popup depends on the HUD; the points are added without it too.
    if (const auto hud = Screen_HUD::_pInstance()) {
        hud->ShowCoinStreakPopup(streakValue);
    }
    _pCurrentRun().AddCoinStreak(streakValue);
}

void ScoreManager::AddGadgetsToRun(int count) {
    _pCurrentRun().AddGadgets(count);
}

void ScoreManager::AddBindersToRun(int count) {
    _pCurrentRun().AddBinders(count);
}

void ScoreManager::AddExplosivesToRun(int count) {
    _pCurrentRun().AddExplosives(count);
}

void ScoreManager::AddPackagesToRun(int count) {
    _pCurrentRun().AddPackages(count);
}

void ScoreManager::AddKillToRun(const Enemy& enemy) {
    State& state = GetState();
    // The period runs from the latest kill, not the first. Kills at 10, 12 and 14.9 make a streak
    // of 3, and one at 18 starts again at 1.
    const bool continuesStreak = Time::Now() < state._lastKillTime + KILL_STREAK_PERIOD;
    state._killStreakCount = continuesStreak ? state._killStreakCount + 1 : 1;
    AnnounceCombo(state._killStreakCount);

    const int killScore = state._currentRun.AddKillToRun(enemy, state._killStreakCount);
    ShowScoreNumber(enemy._pPosition3D() + KILL_NUMBER_OFFSET, killScore);
    const auto hud = Screen_HUD::_pInstance();
    // The first kill of a streak gets its floating number but no bonus popup.
    if (hud && state._killStreakCount > 1) {
        hud->ShowAgentBonusPopup(killScore);
    }
    state._lastKillTime = Time::Now();
}

void ScoreManager::EndKillStreak() {
    // The time of the last kill can stay, since a kill soon after counts on from 0 and so gives 1.
    GetState()._killStreakCount = 0;
}

void ScoreManager::AddDestructableToRun(const Destructable& destructable) {
    _pCurrentRun().AddDestructableToRun(destructable);
    // The number shown is the destructable's own score, without the multipliers that the run
    // applies.
    ShowScoreNumber(destructable.GetTransform().Position() + DESTRUCTABLE_NUMBER_OFFSET, destructable._pScore());
}

void ScoreManager::CalculateAndCreditBonusCoins() {
    const Ref<MetaKyrel> heroine = MetaKyrelManager::_pActiveKyrel();
    if (heroine->_pAbilityType() != MetaKyrel::eAbility::COIN_MULTI) {
        return;
    }
    // Only collected coins are multiplied, not earlier bonus coins, and the fraction is dropped:
    // 101 coins at 0.5 give 50. Each call pays again, so call it once for each run.
    const int bonus = Math::TruncateToInt(static_cast<float>(_pCurrentRun()._pCoins()) * heroine->_pCoinMultiplier());
    _pCurrentRun().AddBonusCoins(bonus);
    CurrencyManager::AddCoins(bonus);
}

void ScoreManager::SettleRun() {
    State& state = GetState();
    // The flag goes up before anything is paid, so later calls return here until a transfer lowers
    // it.
    if (std::exchange(state._isRunSettled, true)) {
        return;
    }
    const float score = state._currentRun._pScoreWithMultipliers();
    // Only a higher score is saved; an equal one writes nothing.
    if (score > static_cast<float>(state._bestScore)) {
        state._bestScore = SaturatedScore(score);
        Store::SetInt(PLAYERPREF_BEST_SCORE, state._bestScore);
    }
    EarnXp(GetCurrentRunXP());
}

void ScoreManager::TransferRunToTotal() {
    // Settling must come before the reset, which wipes the score that it pays from. If the results
    // have already settled the run, this does nothing.
    SettleRun();
    State& state = GetState();
    state._total.AddScoreObject(state._currentRun);
    state._currentRun.Reset();
    // Lowered last, so that the next run can be paid.
    state._isRunSettled = false;
}

int ScoreManager::GetCurrentRunXP() {
    return GetState()._scoreManagerData->GetXpFromScore(SaturatedScore(_pCurrentRun()._pScoreWithMultipliers()));
}

void ScoreManager::AddPlayerXp(int xp) {
    // Experience stops at the largest integer rather than turning negative.
    const std::int64_t sum = std::int64_t{_pPlayerXp()} + xp;
    // A negative amount is allowed, but takes the experience no lower than 0.
    SetPlayerXp(static_cast<int>(std::clamp<std::int64_t>(sum, 0, std::numeric_limits<int>::max())));
}

void ScoreManager::SetPlayerXp(int xp) {
    if (xp == _pPlayerXp()) {
        return;
    }
    // Memory and store are both updated before the event, so listeners read the new value. The
    // level is not touched here.
    GetState()._playerXp = xp;
    Store::SetInt(SAVEKEY_PLAYER_XP, xp);
    _OnPlayerXpChanged.Raise();
}

void ScoreManager::LevelUpPlayer() {
    // The level-changed event is raised inside this call, so it comes before the level-up event.
    SetPlayerLevel(_pPlayerLevel() + 1);
    _OnPlayerLevelUp.Raise();
    if (const auto analytics = ProjectAnalyticsFacade::_pInstance()) {
        analytics->OnPlayerLevelUp();
    }
}

void ScoreManager::SetPlayerLevel(int level) {
    if (level == _pPlayerLevel()) {
        return;
    }
    GetState()._playerLevel = level;
    Store::SetInt(SAVEKEY_PLAYER_LEVEL, level);
    _OnPlayerLevelChanged.Raise();
}

void ScoreManager::CheckValidatePlayerXpAndLevel() {
    // This refers to the same object that the validation alters, so the lines below save the
    // repaired values.
    const State& state = GetState();
    if (Store::GetInt(SAVEKEY_PLAYER_XP_AND_LEVEL_VALIDATED, 0) != 0) {
        return;
    }
    if (ValidatePlayerXpAndLevel()) {
        Store::SetInt(SAVEKEY_PLAYER_XP, state._playerXp);
        Store::SetInt(SAVEKEY_PLAYER_LEVEL, state._playerLevel);
    }
    // Set even when nothing was wrong, so that the check is not run again.
    Store::SetInt(SAVEKEY_PLAYER_XP_AND_LEVEL_VALIDATED, 1);
    Store::Flush();
}

bool ScoreManager::ValidatePlayerXpAndLevel() {
    State& state = GetState();
    int levelUpCount = 0;
    const int validXp = MetaTrophyRoadManager::ValidateXp(state._playerXp, levelUpCount);
    // Both repairs run before their results are combined; called inside the final expression, the
    // second would be skipped whenever the first changed something.
    const bool didRepairXp = Repair("PlayerXp", state._playerXp, validXp);
    // Four level-ups, for example, mean level 5.
    const bool didRepairLevel = Repair("PlayerLevel", state._playerLevel, levelUpCount + 1);
    return didRepairXp || didRepairLevel;
}
