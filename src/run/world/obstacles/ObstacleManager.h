#pragma once

#include "run/world/obstacles/LevelObstacle.h"
#include "run/world/spawning/SpawnManager.h"

#include <deque>

/// The obstacles of one type.
class LevelObstaclePool : public SpawnPool<LevelObstacle> {
public:
    /// The obstacle in the scene that serves as the first member, and the number of members.
    struct Settings {
        ENGINE_STRUCT(Settings)

        LevelObstacle::eType _type = LevelObstacle::eType::NONE;
        Ref<LevelObstacle> _baseObject;
        int _poolSize = 0;
    };

    explicit LevelObstaclePool(const Settings& settings);

    Ref<LevelObstacle> Spawn(Vector3 position);
    LevelObstacle::eType _pType() const { return _settings._type; }

private:
    bool IsLeftBehind(const LevelObstacle& obstacle, float left) const override;

    Settings _settings;
};

/// Sets out the obstacles as the close window reaches their spawn points.
class ObstacleManager : public SpawnManager<ObstacleManager, LevelObstacleSpawn> {
    ENGINE_TYPE(ObstacleManager, Component)

public:
    void Initialise() override;

private:
    bool Accepts(const LevelObstacleSpawn& point) const override;
    void SpawnAt(LevelObstacleSpawn& point) override;

    std::vector<LevelObstaclePool::Settings> _poolSettings;
    std::deque<LevelObstaclePool> _obstaclePools;
};
