/*
 * Turns spawn points into living enemies, and passes explosions and the search for a target on to
 * them. `Initialise` fills the pools, `Reset` takes the toughness from the player's rank, and
 * `SpawnAt` hands that toughness to the pool of the point's kind. Searches and explosions go
 * through the pools in turn, and each pool looks only at its active enemies.
 */
#include "run/hostiles/enemies/EnemyManager.h"

#include "inrun_ui/hud/HUDSlideTextController.h"
#include "meta/roads/MetaTrophyRoadManager.h"
#include "run/score/ScoreManager.h"
#include "run/world/DifficultyController.h"
#include "shell/startup/RunFromMain.h"

namespace {

/// The first enemy after this long without any is announced.
constexpr float ENEMY_WARNING_MESSAGE_DELAY = 20;

} // namespace

ENGINE_DESCRIBE(EnemyPool, type) {
    type.Field("_enemyType", &EnemyPool::_enemyType)
        .Field("_enemyBase", &EnemyPool::_enemyBase)
        .Field("_poolSize", &EnemyPool::_poolSize);
}

ENGINE_DESCRIBE(EnemyManager, type) {
    type.Field("_enemyPools", &EnemyManager::_enemyPools);
}

void EnemyPool::Initialise() {
    for (const Ref<Enemy>& enemy : MakeMembers(*_enemyBase, _poolSize, _enemyBase->Owner().Parent())) {
        enemy->Initialise(*this);
    }
}

Ref<Enemy> EnemyPool::Spawn(EnemySpawn& point, float additionalHealth, float maxHealth) {
    const Ref<Enemy> enemy = NextInactive();
    if (enemy) {
        enemy->Activate(point, additionalHealth, maxHealth);
    }
    return enemy;
}

void EnemyPool::GetBetterPlayerTarget(Ref<Enemy>& best, float& bestSqrDistance) const {
    for (const Ref<Enemy>& enemy : _pActive()) {
        // Once the best so far can injure her, an enemy who cannot is passed over, however near or
        // important.
        if (!enemy->_pTargetable() || (best && best->_pCanInjurePlayer() && !enemy->_pCanInjurePlayer())) {
            continue;
        }
        const std::optional<float> sqrDistance = Target::SqrDistanceAheadOfPlayer(enemy->_pPosition3D());
        // The caller starts the distance at the largest value, so the first candidate wins on
        // distance and `best` is not read while it is null. Later, one at squared distance 144
        // with priority 1 still replaces one at 100 with priority 0.
        if (sqrDistance &&
            (*sqrDistance < bestSqrDistance || enemy->_pPlayerTargetPriority() > best->_pPlayerTargetPriority())) {
            best = enemy;
            bestSqrDistance = *sqrDistance;
        }
    }
}

void EnemyPool::OnExplosion(Vector3 position, float radius) {
    ForEachActive([&](Enemy& enemy) {
        const Vector3 direction = enemy._pPosition3D() - position;
        // Squares are compared to spare a root: with radius 5, a squared distance of 24 is caught
        // and 25 is not.
        if (Math::SqrLength(direction) < radius * radius) {
            enemy.OnExplosion(direction);
        }
    });
}

void EnemyManager::Initialise() {
    for (EnemyPool& pool : _enemyPools) {
        pool.Initialise();
        AddPool(pool);
    }
}

void EnemyManager::Reset() {
    SpawnManager::Reset();
    _nextEnemyWarning = Time::Now() + ENEMY_WARNING_MESSAGE_DELAY;
    // Otherwise the figures keep their last values, 0 and 1 to begin with.
    if (!BraskoEngine::RunFromMain::_pDidRunFromMain()) {
        return;
    }
    if (const Ref<MetaTrophyRoadPanel> rank = MetaTrophyRoadManager::GetPanelForXP(ScoreManager::_pPlayerXp())) {
        _additionalHealth = rank->_additionalHealth;
        _maxHealth = rank->_maximumHealth;
    }
}

bool EnemyManager::Accepts(const EnemySpawn& point) const {
    return DifficultyController::IsDifficultyLevelReached(point._requiredDifficultyLevel);
}

void EnemyManager::SpawnAt(EnemySpawn& point) {
    // `at` throws if the list has no pool for this kind.
    _enemyPools.at(static_cast<std::size_t>(point._type)).Spawn(point, _additionalHealth, _maxHealth);
    const Ref<HUDSlideTextController> texts = HUDSlideTextController::_pInstance();
    if (texts && Time::Now() > _nextEnemyWarning) {
        texts->ActivateText(HUDSlideTextController::eText::ENEMY);
    }
    // Each call pushes the time on, so only a lull is announced. After a reset at 0, a spawn at 15
    // is silent and moves the time to 35, and one at 36 shows the text.
    _nextEnemyWarning = Time::Now() + ENEMY_WARNING_MESSAGE_DELAY;
}

Ref<Enemy> EnemyManager::GetBestPlayerTarget() const {
    Ref<Enemy> best;
    float bestSqrDistance = Math::LARGEST;
    for (const EnemyPool& pool : _enemyPools) {
        pool.GetBetterPlayerTarget(best, bestSqrDistance);
    }
    return best;
}

void EnemyManager::OnExplosion(Vector3 position, float radius) {
    for (EnemyPool& pool : _enemyPools) {
        pool.OnExplosion(position, radius);
    }
}
