#pragma once

#include "run/world/coins/LevelCoin.h"
#include "run/world/coins/LevelCoinSpawn.h"
#include "run/world/spawning/SpawnManager.h"

/// Sets out the coins as the close window reaches their spawners, and drives them.
class LevelCoinManager : public SpawnManager<LevelCoinManager, LevelCoinSpawn> {
    ENGINE_TYPE(LevelCoinManager, Component)

public:
    void Initialise() override;
    Ref<LevelCoin> SpawnCoin(Vector3 position, LevelCoinSpawn& spawner);
    void SetActive(LevelCoin& coin, bool isActive) { _coins.SetActive(coin, isActive); }

private:
    void OnStep() override;
    void OnFrame() override;
    void SpawnAt(LevelCoinSpawn& spawner) override;

    Ref<LevelCoin> _baseCoin;
    int _poolCount = 0;
    SpawnPool<LevelCoin> _coins;
};
