#pragma once

#include "run/hostiles/enemies/Enemy.h"
#include "run/world/spawning/SpawnManager.h"

/// The enemies of one kind.
class EnemyPool : public SpawnPool<Enemy> {
    ENGINE_STRUCT(EnemyPool)

    void Initialise();
    /// None, silently, when all are in use.
    Ref<Enemy> Spawn(EnemySpawn& point, float additionalHealth, float maxHealth);
    void GetBetterPlayerTarget(Ref<Enemy>& best, float& bestSqrDistance) const;
    void OnExplosion(Vector3 position, float radius);
    const List& _pActiveEnemies() const { return _pActive(); }

private:
    /// Only a label: a pool's place in the manager's list decides its kind.
    Enemy::eType _enemyType = Enemy::eType::LIGHT_1;
    Ref<Enemy> _enemyBase;
    int _poolSize = 0;
};

/// Brings enemies to life as the distant window reaches their spawn points, as tough as the player's rank makes them,
/// and picks the best of them for the heroine to aim at.
class EnemyManager : public SpawnManager<EnemyManager, EnemySpawn> {
    ENGINE_TYPE(EnemyManager, Component)

public:
    void Initialise() override;
    void Reset() override;
    Ref<Enemy> GetBestPlayerTarget() const;
    void OnExplosion(Vector3 position, float radius);

private:
    bool Accepts(const EnemySpawn& point) const override;
    void SpawnAt(EnemySpawn& point) override;

    /// In the order of `Enemy::eType`.
    std::vector<EnemyPool> _enemyPools;

    float _nextEnemyWarning = 0;
    float _additionalHealth = 0;
    float _maxHealth = 1;
};
