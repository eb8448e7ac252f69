/*
 * Tells the engine, by name, which fields of waypoints, their actions and spawn points it can
 * reach. `_waypoint` and `_spawnedEnemy` are left out, since they are filled in while the game
 * runs.
 */
#include "run/hostiles/enemies/EnemySpawn.h"

ENGINE_DESCRIBE(EnemyWaypoint::Action, type) {
    type.Field("_type", &Action::_type).Field("_duration", &Action::_duration);
}

ENGINE_DESCRIBE(EnemyWaypoint, type) {
    type.Field("_pauseTime", &EnemyWaypoint::_pauseTime)
        .Field("_newSpeed", &EnemyWaypoint::_newSpeed)
        .Field("_nextWaypoint", &EnemyWaypoint::_nextWaypoint)
        .Field("_playerTargetPriority", &EnemyWaypoint::_playerTargetPriority)
        .Field("_actions", &EnemyWaypoint::_actions);
}

ENGINE_DESCRIBE(EnemySpawn, type) {
    type.Field("_type", &EnemySpawn::_type)
        .Field("_activateDistance", &EnemySpawn::_activateDistance)
        .Field("_canInjurePlayer", &EnemySpawn::_canInjurePlayer)
        .Field("_health", &EnemySpawn::_health)
        .Field("_requiredDifficultyLevel", &EnemySpawn::_requiredDifficultyLevel);
}

ENGINE_DESCRIBE(EnemyEvents, type) {}
