#pragma once

#include "run/world/pickups/LevelPickUp.h"
#include "run/world/spawning/SpawnManager.h"

#include <deque>

/// The pick-ups of one kind, and the rules for when the next is due.
class LevelPickUpPool : public SpawnPool<LevelPickUp> {
public:
    /// The pick-up in the scene that serves as the first member, the number of members, and times in seconds of play.
    struct Settings {
        ENGINE_STRUCT(Settings)

        LevelPickUp::eType _type = LevelPickUp::eType::NONE;
        Ref<LevelPickUp> _baseObject;
        int _poolSize = 0;
        float _earliestSpawn = 0;
        float _frequency = 0;
        bool _onlyOncePerRun = false;
    };

    /// Decides for good whether the kind appears: a mission item must be asked for, and a power-up bought.
    explicit LevelPickUpPool(const Settings& settings);

    Ref<LevelPickUp> Spawn(Vector3 position);
    void Reset() override;

    bool _pShouldSpawn() const;
    LevelPickUp::eType _pType() const { return _settings._type; }

private:
    Settings _settings;
    bool _hasSpawned = false;
    float _nextSpawnTime = 0;
    bool _allowedToSpawn = false;
};

/// Chooses a pick-up for each spawn point that the close window reaches.
class LevelPickUpManager : public SpawnManager<LevelPickUpManager, LevelPickUpSpawn> {
    ENGINE_TYPE(LevelPickUpManager, Component)

public:
    void Initialise() override;
    void Reset() override;

private:
    void SpawnAt(LevelPickUpSpawn& point) override;
    /// Among the mission items, or among the other kinds. Null when none is due.
    LevelPickUpPool* FirstDuePool(const LevelPickUpSpawn& point, bool isMissionItem);

    std::vector<LevelPickUpPool::Settings> _pickUpPoolSettings;
    float _missionPickUpSpawnRelativeChance = 0;
    float _otherPickUpSpawnRelativeChance = 0;
    std::deque<LevelPickUpPool> _pickUpPools;
};
