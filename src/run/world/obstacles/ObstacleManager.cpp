/*
 * Keeps one pool of obstacles per configured type and fills the spawn points from them. A point
 * that passes the difficulty check in Accepts goes to SpawnAt, which finds the pool of its type
 * and has it place a free obstacle there.
 */
#include "run/world/obstacles/ObstacleManager.h"

#include "run/world/DifficultyController.h"

ENGINE_DESCRIBE(LevelObstaclePool::Settings, type) {
    type.Field("_type", &Settings::_type)
        .Field("_baseObject", &Settings::_baseObject)
        .Field("_poolSize", &Settings::_poolSize);
}

LevelObstaclePool::LevelObstaclePool(const Settings& settings) : _settings(settings) {
    LevelObstacle& original = *settings._baseObject;
    // Initialise stores this pool's address in the obstacle, so the pool must not be moved or
    // copied afterwards.
    for (const Ref<LevelObstacle>& obstacle : MakeMembers(original, settings._poolSize, original.Owner().Parent())) {
        obstacle->Initialise(*this);
    }
}

Ref<LevelObstacle> LevelObstaclePool::Spawn(Vector3 position) {
    const Ref<LevelObstacle> obstacle =
        NextInactive(fmt::format("LevelObstaclePool > Not enough items to spawn. Type: {}", EnumName(_pType())));
    // With all members in use the point stays empty and the caller gets null; the pool does not
    // grow.
    if (obstacle) {
        obstacle->Spawn(position);
    }
    return obstacle;
}

bool LevelObstaclePool::IsLeftBehind(const LevelObstacle& obstacle, float left) const {
    // A broken one finishes its fall, and leaves by its own timer.
    return !obstacle._pIsDestroyed() && SpawnPool::IsLeftBehind(obstacle, left);
}

ENGINE_DESCRIBE(ObstacleManager, type) {
    type.Field("_poolSettings", &ObstacleManager::_poolSettings);
}

void ObstacleManager::Initialise() {
    for (const LevelObstaclePool::Settings& settings : _poolSettings) {
        // A deque keeps its elements in place when it grows at the end, so the addresses held by
        // the obstacles stay valid. A vector could move the pools.
        AddPool(_obstaclePools.emplace_back(settings));
    }
}

bool ObstacleManager::Accepts(const LevelObstacleSpawn& point) const {
    return DifficultyController::IsDifficultyLevelReached(point._pRequiredDifficultyLevel());
}

void ObstacleManager::SpawnAt(LevelObstacleSpawn& point) {
    const auto pool = std::ranges::find(_obstaclePools, point._pType(), &LevelObstaclePool::_pType);
    // A type without a pool is passed over silently.
    if (pool != _obstaclePools.end()) {
        pool->Spawn(point.GetTransform().Position());
    }
}
