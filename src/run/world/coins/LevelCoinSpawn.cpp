/*
 * Computes where a spawner's coins go and counts those collected. Coins report back through
 * SetCoinCollected, and the one that completes the set may earn the streak. That also depends on
 * the bonus flag and on other spawners listed as required. Reset clears the count for another use.
 */
#include "run/world/coins/LevelCoinSpawn.h"

#include "foundation/GlobalDefines.h"
#include "meta/heroines/MetaKyrelManager.h"
#include "meta/missions/MetaMissionManager.h"
#include "run/score/ScoreManager.h"
#include "run/world/coins/CoinScoring.h"
#include "run/world/level/LevelSection.h"
#include "shell/sound/SoundFacade.h"

ENGINE_DESCRIBE(LevelCoinSpawn, type) {
    type.Field("_spawnWidth", &LevelCoinSpawn::_spawnWidth)
        .Field("_spawnWidthVector", &LevelCoinSpawn::_spawnWidthVector)
        .Field("_spawnLength", &LevelCoinSpawn::_spawnLength)
        .Field("_spawnLengthVector", &LevelCoinSpawn::_spawnLengthVector)
        .Field("_spawnLengthVectorAccel", &LevelCoinSpawn::_spawnLengthVectorAccel)
        .Field("_isStreakBonus", &LevelCoinSpawn::_isStreakBonus)
        .Field("_streakScore", &LevelCoinSpawn::_streakScore)
        .Field("_requiredComplete", &LevelCoinSpawn::_requiredComplete);
}

Vector3 LevelCoinSpawn::GetSpawnPosition(int index) const {
    if (index < 0 || index >= _pNumSpawnPositions()) {
        return Vector3(0);
    }
    // With a length of 3, index 5 falls in row 1, column 2.
    const int row = index / _spawnLength;
    const auto column = static_cast<float>(index % _spawnLength);
    // The bend follows half the acceleration times the column squared, so columns 0 to 3 add 0,
    // 0.5, 2 and 4.5 times the vector.
    const Vector3 alongRow = _spawnLengthVector * column + _spawnLengthVectorAccel * (column * column / 2);
    return GetTransform().Position() + alongRow + _spawnWidthVector * static_cast<float>(row);
}

void LevelCoinSpawn::SetCoinCollected() {
    ++_coinsCollected;
    // The required spawners are checked only when a coin of this one is collected. If they are
    // completed afterwards, the streak is not awarded retroactively.
    if (!_pAllCollected() || !_isStreakBonus || !AreRequiredSpawnsComplete()) {
        return;
    }
    if (DoCoinsCount()) {
        ScoreManager::AddCoinStreakToRun(_streakScore * MetaKyrelManager::_pActiveKyrel()->_pStreakMultiplier());
        MetaMissionManager::OnCoinStreaks(1);
    }
    SoundFacade::_pInstance()->PlayOneShotSFX(GlobalDefines::SOUNDGROUP_COIN_STREAK);
}

float LevelCoinSpawn::_pNormalisedCollected() const {
    // Three coins collected out of four give 0.75.
    return static_cast<float>(_coinsCollected) / static_cast<float>(_pNumSpawnPositions());
}

bool LevelCoinSpawn::AreRequiredSpawnsComplete() const {
    // The loop has no early exit, so each null entry gets its warning. Null entries do not block
    // the streak, and an empty list counts as complete.
    bool areComplete = true;
    for (const Ref<LevelCoinSpawn>& required : _requiredComplete) {
        if (required) {
            areComplete = areComplete && required->_pAllCollected();
        } else {
            const Ref<LevelSection> section = Owner().GetComponentInParent<LevelSection>();
            Log::Warning("Required spawn is null! Coin spawn:{} in section: {}", Name(),
                         section ? section->Name() : "");
        }
    }
    return areComplete;
}
