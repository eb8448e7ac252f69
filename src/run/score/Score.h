#pragma once

class Destructable;
class Enemy;

/// All that a run has earned. Each amount enters the base score as it is, and the score with multipliers times the
/// bonuses in force at that moment.
class Score {
public:
    /// Only the current run's record tells the missions what it gains.
    explicit Score(bool isCurrentRun) : _isCurrentRunScore(isCurrentRun) {}

    float _pDistance() const { return _distance; }
    float _pTimeMoving() const { return _timeMoving; }
    float _pBaseScore() const { return _baseScore; }
    float _pScoreWithMultipliers() const { return _scoreWithMultipliers; }
    int _pCoins() const { return _coins; }
    int _pCoinStreaks() const { return _coinStreaks; }
    int _pBonusCoins() const { return _bonusCoins; }
    int _pKills() const { return _kills; }
    int _pBestKillStreakCount() const { return _bestKillStreakCount; }
    int _pGems() const { return _gems; }
    int _pGadgets() const { return _gadgets; }
    int _pBinders() const { return _binders; }
    int _pExplosives() const { return _explosives; }
    int _pPackages() const { return _packages; }

    /// 1, plus the bonuses of the active heroine's rank and of the weapons.
    float _pScoreMultiplier() const;
    float KyrelRankBonus() const;
    float _pRankBonus() const { return KyrelRankBonus(); }
    float _pScorePlusRankBonus() const { return _baseScore + KyrelRankBonus(); }
    /// A whole number.
    float _pWeaponBonus() const;
    float _pScorePlusWeaponBonus() const;

    void AddToBaseScore(float amount);
    void AddDistance(float distance);
    void AddTime(float seconds) { _timeMoving += seconds; }
    void AddCoins(int count);
    void AddBonusCoins(int count);
    void AddGems(int count);
    void AddGadgets(int count);
    void AddBinders(int count);
    void AddExplosives(int count);
    void AddPackages(int count);
    void AddCoinStreak(int coinStreakScore);
    /// Gives the points that the kill has earned.
    int AddKillToRun(const Enemy& enemy, int killStreak);
    void AddDestructableToRun(const Destructable& destructable);
    void AddScoreObject(const Score& other);
    void Reset() { *this = Score(_isCurrentRunScore); }

private:
    void Count(int& counter, int count, float weight);

    bool _isCurrentRunScore;
    float _distance = 0;
    float _timeMoving = 0;
    float _baseScore = 0;
    float _scoreWithMultipliers = 0;
    int _coins = 0;
    int _coinStreaks = 0;
    int _bonusCoins = 0;
    int _kills = 0;
    int _bestKillStreakCount = 0;
    int _gems = 0;
    int _gadgets = 0;
    int _binders = 0;
    int _explosives = 0;
    int _packages = 0;
};
