/*
 * Keeps a fixed pool of coins and places one at each position of a spawner handed to SpawnAt. The
 * physics step moves the active coins and the frame update animates them. Initialise must fill the
 * pool before anything can be spawned.
 */
#include "run/world/coins/LevelCoinManager.h"

#include "run/heroine/Player.h"

ENGINE_DESCRIBE(LevelCoinManager, type) {
    type.Field("_baseCoin", &LevelCoinManager::_baseCoin).Field("_poolCount", &LevelCoinManager::_poolCount);
}

void LevelCoinManager::Initialise() {
    AddPool(_coins);
    for (const Ref<LevelCoin>& coin : _coins.MakeMembers(*_baseCoin, _poolCount, &Owner())) {
        // Puts every new member into the inactive state, with its owner switched off, until
        // SpawnCoin picks it.
        coin->Despawn();
    }
}

Ref<LevelCoin> LevelCoinManager::SpawnCoin(Vector3 position, LevelCoinSpawn& spawner) {
    const Ref<LevelCoin> coin = _coins.NextInactive("LevelCoinManager > Not enough coins to spawn");
    if (coin) {
        coin->Spawn(position, spawner);
    }
    return coin;
}

void LevelCoinManager::OnStep() {
    // Without a player the coins keep still, though they go on spinning.
    if (const Ref<Player> player = Player::_pInstance()) {
        _coins.ForEachActive([&player](LevelCoin& coin) { coin.FlyTowards(*player); });
    }
}

void LevelCoinManager::OnFrame() {
    _coins.ForEachActive([](LevelCoin& coin) { coin.Animate(); });
}

void LevelCoinManager::SpawnAt(LevelCoinSpawn& spawner) {
    for (int index = 0; index < spawner._pNumSpawnPositions(); ++index) {
        // When the pool runs out, this position stays empty and the next ones are still tried.
        SpawnCoin(spawner.GetSpawnPosition(index), spawner);
    }
}
