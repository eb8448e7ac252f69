#pragma once

#include "engine/animation/WaypointPath.h"
#include "run/world/level/LevelSectionStyle.h"

class Bouncer;
class DestructableSpawn;
class DroneSpawn;
class EnemySpawn;
class LevelCoinSpawn;
class LevelDynamicObject;
class LevelObstacleSpawn;
class LevelPickUpSpawn;
class MissileSpawn;
class PigeonSpawn;
class RevivePoint;
class VectorFan;

/// A stretch of the run's world, with its floors, paths and spawn points. The authored one is a base section; only
/// copies of it are placed.
class LevelSection : public Component {
    ENGINE_TYPE(LevelSection, Component)

public:
    static constexpr int NOT_PLACED = -1;

    /// Makes this a copy of `base`: switches it off and gathers its parts.
    void Initialise(LevelSection& base);
    void Activate(float x);
    void Deactivate();
    /// Rewinds the moving parts, and sends the living enemies back to their spawn points.
    void Revive();
    /// Rewinds the moving parts, and offers all coins, pigeons and enemies again.
    void ReviveFTUE();
    void WorldOffset(float x);

    float _pWidth() const { return _width; }
    float _pChance() const { return _chance; }
    float _pLeft() const { return GetTransform().Position().x; }
    float _pRight() const { return _pLeft() + _width; }
    Ref<WaypointPath> _pCameraPath() const { return _cameraPath; }
    Ref<WaypointPath> _pHeliPath() const { return _heliPath; }
    const std::string& _pName() const { return Name(); }
    std::string _pStyleName() const;
    LevelSectionStyle::EDifficulty _pDifficulty() const;
    int _pActiveSectionIndex() const { return _activeSectionIndex; }
    void _pActiveSectionIndex(int index) { _activeSectionIndex = index; }
    Ref<LevelSection> _pBaseSection() const { return _baseSection; }

    const std::vector<Ref<VectorFan>>& _pVectorFans() const { return _vectorFans; }
    const std::vector<Ref<RevivePoint>>& _pRevivePoints() const { return _revivePoints; }
    const std::vector<Ref<EnemySpawn>>& _pEnemySpawners() const { return _enemySpawners; }
    const std::vector<Ref<LevelCoinSpawn>>& _pCoinSpawners() const { return _coinSpawners; }

private:
    void GatherParts();
    void ReportMissingParts() const;
    void ResetMovingParts();
    void ResetSpawners();

    float _width = 0;
    float _chance = 0;
    Ref<WaypointPath> _cameraPath;
    Ref<WaypointPath> _heliPath;

    std::vector<Ref<LevelDynamicObject>> _dynamicObjects;
    std::vector<Ref<Bouncer>> _bouncers;
    std::vector<Ref<LevelCoinSpawn>> _coinSpawners;
    std::vector<Ref<LevelPickUpSpawn>> _pickUpSpawners;
    std::vector<Ref<MissileSpawn>> _missleSpawners;
    std::vector<Ref<EnemySpawn>> _enemySpawners;
    std::vector<Ref<PigeonSpawn>> _pigeonSpawners;
    std::vector<Ref<VectorFan>> _vectorFans;
    std::vector<Ref<RevivePoint>> _revivePoints;
    std::vector<Ref<DroneSpawn>> _droneSpawners;
    std::vector<Ref<LevelObstacleSpawn>> _obstacleSpawners;
    std::vector<Ref<DestructableSpawn>> _destructableSpawners;
    Ref<LevelSection> _baseSection;
    int _activeSectionIndex = NOT_PLACED;
};
