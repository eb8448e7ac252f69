/*
 * Adds up what a run earns. Counted items go through Count, while distance, streaks, kills and
 * destructables go straight to AddToBaseScore, which keeps a plain sum and a sum with multipliers
 * side by side. The second cannot be worked out from the first later, because the double score
 * power-up may come and go during a run. AddScoreObject merges a whole record without taking that
 * path.
 */
#include "run/score/Score.h"

#include "meta/heroines/MetaKyrelManager.h"
#include "meta/missions/MetaMissionManager.h"
#include "meta/weapons/MetaWeaponManager.h"
#include "run/heroine/Player.h"
#include "run/hostiles/destructables/Destructable.h"
#include "run/hostiles/enemies/Enemy.h"

#include <algorithm>
#include <cmath>

namespace {

constexpr float SCORE_MULTIPLIER_DISTANCE = 1;
constexpr float SCORE_MULTIPLIER_COINS = 1;
constexpr float SCORE_MULTIPLIER_KILLS = 1;
constexpr float SCORE_MULTIPLIER_GEMS = 1;
constexpr float SCORE_MULTIPLIER_GADGETS = 1;
constexpr float SCORE_MULTIPLIER_BINDERS = 1;
constexpr float SCORE_MULTIPLIER_EXPLOSIVES = 1;
constexpr float SCORE_MULTIPLIER_PACKAGES = 1;
constexpr float SCORE_MULTIPLIER_DESTRUCTABLES = 1;

bool IsScoreDoubled() {
    // Without a player the score simply counts once.
    const Ref<Player> player = Player::_pInstance();
    return player && player->_pHasDoubleScorePowerUp();
}

} // namespace

float Score::_pScoreMultiplier() const {
    return 1 + MetaKyrelManager::_pActiveKyrel()->_pScoreMultiplier() +
           MetaWeaponManager::_pScoreMultiplierContribution();
}

float Score::KyrelRankBonus() const {
    return _baseScore * MetaKyrelManager::_pActiveKyrel()->_pScoreMultiplier();
}

float Score::_pWeaponBonus() const {
    // Only this figure is truncated. With a base of 105 and a contribution of 0.25 it gives 26,
    // while the sum below gives 131.25.
    return std::trunc(_baseScore * MetaWeaponManager::_pScoreMultiplierContribution());
}

float Score::_pScorePlusWeaponBonus() const {
    return _baseScore + _baseScore * MetaWeaponManager::_pScoreMultiplierContribution();
}

void Score::AddToBaseScore(float amount) {
    _baseScore += amount;
    // Doubling touches only the score with multipliers. An amount of 100 at a multiplier of 1.5
    // while doubled adds 100 to the base and 300 here, and the missions hear of the 300.
    const float added = _pScoreMultiplier() * amount * (IsScoreDoubled() ? 2.0f : 1.0f);
    _scoreWithMultipliers += added;
    if (_isCurrentRunScore) {
        MetaMissionManager::OnScoreAdded(added);
    }
}

void Score::AddDistance(float distance) {
    _distance += distance;
    AddToBaseScore(distance * SCORE_MULTIPLIER_DISTANCE);
}

void Score::AddCoins(int count) {
    Count(_coins, count, SCORE_MULTIPLIER_COINS);
}

void Score::AddBonusCoins(int count) {
    Count(_bonusCoins, count, SCORE_MULTIPLIER_COINS);
}

void Score::AddGems(int count) {
    Count(_gems, count, SCORE_MULTIPLIER_GEMS);
}

void Score::AddGadgets(int count) {
    Count(_gadgets, count, SCORE_MULTIPLIER_GADGETS);
}

void Score::AddBinders(int count) {
    Count(_binders, count, SCORE_MULTIPLIER_BINDERS);
}

void Score::AddExplosives(int count) {
    Count(_explosives, count, SCORE_MULTIPLIER_EXPLOSIVES);
}

void Score::AddPackages(int count) {
    Count(_packages, count, SCORE_MULTIPLIER_PACKAGES);
}

void Score::AddCoinStreak(int coinStreakScore) {
    ++_coinStreaks;
    AddToBaseScore(static_cast<float>(coinStreakScore));
}

int Score::AddKillToRun(const Enemy& enemy, int killStreak) {
    ++_kills;
    _bestKillStreakCount = std::max(killStreak, _bestKillStreakCount);
    // The streak is a factor, so it must be at least 1 for the kill to earn anything. An enemy
    // worth 10, third in a streak, with a kill multiplier of 2 gives 60, before the score
    // multipliers.
    const int killScore = enemy._pKillScore() * killStreak * MetaKyrelManager::_pActiveKyrel()->_pKillMultiplier();
    AddToBaseScore(static_cast<float>(killScore) * SCORE_MULTIPLIER_KILLS);
    return killScore;
}

void Score::AddDestructableToRun(const Destructable& destructable) {
    AddToBaseScore(static_cast<float>(destructable._pScore()) * SCORE_MULTIPLIER_DESTRUCTABLES);
}

void Score::AddScoreObject(const Score& other) {
    _distance += other._distance;
    _timeMoving += other._timeMoving;
    _baseScore += other._baseScore;
    // Added as it stands, so the bonuses of the time when it was earned are kept and the missions
    // are not told twice.
    _scoreWithMultipliers += other._scoreWithMultipliers;
    _coins += other._coins;
    _coinStreaks += other._coinStreaks;
    _bonusCoins += other._bonusCoins;
    _kills += other._kills;
    // The best streak is a record, not a sum: 4 and 6 give 6.
    _bestKillStreakCount = std::max(_bestKillStreakCount, other._bestKillStreakCount);
    _gems += other._gems;
    _gadgets += other._gadgets;
    _binders += other._binders;
    _explosives += other._explosives;
    _packages += other._packages;
}

void Score::Count(int& counter, int count, float weight) {
    counter += count;
    AddToBaseScore(static_cast<float>(count) * weight);
}
