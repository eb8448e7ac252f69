#pragma once

#include "engine/Engine.h"

/// Lays out a row, arc or block of coins, and awards the streak when all of them have been collected.
class LevelCoinSpawn : public Component {
    ENGINE_TYPE(LevelCoinSpawn, Component)

public:
    void Reset() { _coinsCollected = 0; }
    /// Row by row. The origin for an index out of range.
    Vector3 GetSpawnPosition(int index) const;
    void SetCoinCollected();

    int _pNumSpawnPositions() const { return _spawnWidth * _spawnLength; }
    bool _pAllCollected() const { return _coinsCollected >= _pNumSpawnPositions(); }
    float _pNormalisedCollected() const;

private:
    bool AreRequiredSpawnsComplete() const;

    int _spawnWidth = 1;
    Vector3 _spawnWidthVector{0, 1, 0};
    int _spawnLength = 1;
    Vector3 _spawnLengthVector{1, 0, 0};
    /// Bends a row into a parabola.
    Vector3 _spawnLengthVectorAccel{0};
    bool _isStreakBonus = true;
    int _streakScore = 20;
    std::vector<Ref<LevelCoinSpawn>> _requiredComplete;

    int _coinsCollected = 0;
};
