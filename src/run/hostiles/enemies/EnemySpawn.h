#pragma once

#include "engine/Engine.h"
#include "run/hostiles/EnemyType.h"

class Enemy;

/// A point of an enemy's path, with what he does on arriving there.
class EnemyWaypoint : public Component {
    ENGINE_TYPE(EnemyWaypoint, Component)

public:
    /// Something that an enemy does for a while.
    struct Action {
        ENGINE_STRUCT(Action)

        enum class eType { NONE, KNEEL, AIM, SHOOT, PAUSE, STAND };

        bool _pIsAimAtPlayer() const { return _type == eType::AIM || _type == eType::SHOOT; }

        eType _type = eType::NONE;
        float _duration = 0;
    };

    float _pauseTime = 0;
    /// On the way to the next waypoint. The last should have 0, or he walks on.
    float _newSpeed = 0;
    Ref<EnemyWaypoint> _nextWaypoint;
    int _playerTargetPriority = 0;
    std::vector<Action> _actions;
};

/// Where an enemy starts. The `EnemyWaypoint` beside it is his first.
class EnemySpawn : public Component {
    ENGINE_TYPE(EnemySpawn, Component)

public:
    void Initialise() { _waypoint = GetComponent<EnemyWaypoint>(); }
    void Reset() { _spawnedEnemy = nullptr; }
    Ref<EnemyWaypoint> _pWaypoint() const { return _waypoint; }
    /// None once that enemy has been recycled for another point.
    const Ref<Enemy>& _pSpawnedEnemy() const { return _spawnedEnemy; }
    void _pSpawnedEnemy(const Ref<Enemy>& enemy) { _spawnedEnemy = enemy; }

    eEnemyType _type = eEnemyType::LIGHT_1;
    float _activateDistance = 10;
    bool _canInjurePlayer = false;
    float _health = 1;
    int _requiredDifficultyLevel = 0;

private:
    Ref<EnemyWaypoint> _waypoint;
    Ref<Enemy> _spawnedEnemy;
};

/// Receives the events of an enemy's clips. There are none at present.
class EnemyEvents : public Component {
    ENGINE_TYPE(EnemyEvents, Component)
};
