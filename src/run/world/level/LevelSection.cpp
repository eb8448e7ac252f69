/*
 * Takes a copy of a level section through its life: gathering its parts, placing it in the run,
 * resetting it on a revive and switching it off again. Initialise has to come first, because the
 * other calls work on the lists it fills. Activate hands the spawn point lists to the managers,
 * which do the spawning, and registers the section with LevelController. Deactivate ends the
 * registration and leaves the copy inactive, which is what makes it available for another
 * placement.
 */
#include "run/world/level/LevelSection.h"

#include "run/heroine/markers/Bouncer.h"
#include "run/heroine/markers/RevivePoint.h"
#include "run/hostiles/destructables/DestructableManager.h"
#include "run/hostiles/enemies/EnemyManager.h"
#include "run/hostiles/enemies/EnemySpawn.h"
#include "run/hostiles/hazards/DroneManager.h"
#include "run/hostiles/hazards/MissileManager.h"
#include "run/world/coins/LevelCoinManager.h"
#include "run/world/level/LevelController.h"
#include "run/world/obstacles/ObstacleManager.h"
#include "run/world/pickups/LevelPickUpManager.h"
#include "run/world/pigeons/PigeonManager.h"
#include "run/world/scenery/LevelDynamicObject.h"
#include "run/world/surfaces/VectorFan.h"

namespace {

template <class T>
void Gather(const SceneObject& root, std::vector<Ref<T>>& parts, eSearch search = eSearch::ACTIVE_ONLY) {
    // The assignment replaces the old list, so gathering twice does not enter a part twice.
    parts = root.GetComponentsInChildren<T>(search);
}

template <class T>
void GatherAndInitialise(const SceneObject& root, std::vector<Ref<T>>& parts) {
    Gather(root, parts);
    for (const Ref<T>& part : parts) {
        part->Initialise();
    }
}

template <class T>
void ResetAll(const std::vector<Ref<T>>& parts) {
    for (const Ref<T>& part : parts) {
        part->Reset();
    }
}

} // namespace

ENGINE_DESCRIBE(LevelSection, type) {
    type.Field("_width", &LevelSection::_width)
        .Field("_chance", &LevelSection::_chance)
        .Field("_cameraPath", &LevelSection::_cameraPath)
        .Field("_heliPath", &LevelSection::_heliPath);
}

void LevelSection::Initialise(LevelSection& base) {
    // LevelSectionStyle compares this reference to find a copy of the base section it has drawn.
    _baseSection = &base;
    // Inactive means free: the style's pool hands out a copy only while this flag is off.
    Owner().SetActive(false);
    GatherParts();
    ReportMissingParts();
}

// x becomes the left edge. With x = 40 and a width of 25 the section covers 40 to 65, so its right
// neighbour belongs at 65.
void LevelSection::Activate(float x) {
    // The move comes before the spawn points are offered, because a point's world position follows
    // from the section's; ObstacleManager, for one, spawns at that position.
    GetTransform().SetPosition({x, 0, 0});
    Owner().SetActive(true);

    LevelCoinManager::_pInstance()->AddSpawnLocations(_coinSpawners);
    LevelPickUpManager::_pInstance()->AddSpawnLocations(_pickUpSpawners);
    MissileManager::_pInstance()->AddSpawnLocations(_missleSpawners);
    PigeonManager::_pInstance()->AddSpawnLocations(_pigeonSpawners);
    DroneManager::_pInstance()->AddSpawnLocations(_droneSpawners);
    EnemyManager::_pInstance()->AddSpawnLocations(_enemySpawners);
    ObstacleManager::_pInstance()->AddSpawnLocations(_obstacleSpawners);
    DestructableManager::_pInstance()->AddSpawnLocations(_destructableSpawners);

    // The copy may have been placed before, so its parts can still be in the state in which that
    // placement left them.
    ResetMovingParts();
    ResetSpawners();
    LevelController::_pInstance()->AddActiveLevelSection(*this);
}

void LevelSection::Deactivate() {
    for (const Ref<LevelDynamicObject>& object : _dynamicObjects) {
        object->Deactivate();
    }
    // From here on the style may place this copy again.
    Owner().SetActive(false);
    LevelController::_pInstance()->RemoveActiveLevelSection(*this);
}

// Enemies that are dead, or that have not been spawned yet, are left as they are, so a kill still
// counts after the revive. Coins and the other spawn points are not offered again.
void LevelSection::Revive() {
    ResetMovingParts();
    for (const Ref<EnemySpawn>& spawner : _enemySpawners) {
        const Ref<Enemy> enemy = spawner->_pSpawnedEnemy();
        if (enemy && enemy->_pIsAlive()) {
            // The enemy is taken away before its point is offered, or the point could yield a
            // second one beside it.
            enemy->Deactivate();
            EnemyManager::_pInstance()->AddSpawnLocations({spawner});
        }
    }
}

// Unlike Revive, this does not ask which enemies are alive: the full lists go back to the three
// managers. Pickups, missiles, drones, obstacles and destructables are not offered again.
void LevelSection::ReviveFTUE() {
    ResetMovingParts();
    LevelCoinManager::_pInstance()->AddSpawnLocations(_coinSpawners);
    PigeonManager::_pInstance()->AddSpawnLocations(_pigeonSpawners);
    EnemyManager::_pInstance()->AddSpawnLocations(_enemySpawners);
    ResetSpawners();
}

void LevelSection::WorldOffset(float x) {
    GetTransform().Move({x, 0, 0});
    // The dynamic objects are told of the shift as well, besides the move of the section they were
    // gathered from.
    for (const Ref<LevelDynamicObject>& object : _dynamicObjects) {
        object->WorldOffset(x);
    }
}

// Copies are instantiated directly below their style's object, so the parent's name is the
// style's. Without a parent the result is the text "null", not an empty string.
std::string LevelSection::_pStyleName() const {
    return Owner().Parent() != nullptr ? Owner().Parent()->Name() : "null";
}

// Yields NULL_ both when there is no parent and when the parent is not a style.
LevelSectionStyle::EDifficulty LevelSection::_pDifficulty() const {
    const SceneObject* parent = Owner().Parent();
    const Ref<LevelSectionStyle> style = parent != nullptr ? parent->GetComponent<LevelSectionStyle>() : nullptr;
    return style ? style->_pDifficulty() : LevelSectionStyle::EDifficulty::NULL_;
}

void LevelSection::GatherParts() {
    Gather(Owner(), _coinSpawners);
    Gather(Owner(), _pickUpSpawners);
    Gather(Owner(), _missleSpawners);
    Gather(Owner(), _pigeonSpawners);
    Gather(Owner(), _droneSpawners);
    Gather(Owner(), _bouncers);
    // These two kinds switch their own objects off.
    Gather(Owner(), _obstacleSpawners, eSearch::INCLUDE_INACTIVE);
    Gather(Owner(), _destructableSpawners, eSearch::INCLUDE_INACTIVE);
    // These three kinds also get their own Initialise, once per copy here and not again at each
    // placement.
    GatherAndInitialise(Owner(), _enemySpawners);
    GatherAndInitialise(Owner(), _dynamicObjects);
    GatherAndInitialise(Owner(), _vectorFans);
    Gather(Owner(), _revivePoints);
}

// Only logs: a section with missing parts stays in the pool and can still be placed, so users of
// the paths may meet a null one.
void LevelSection::ReportMissingParts() const {
    if (_revivePoints.empty()) {
        Log::Error("Level section without revive point! Name: {}", Name());
    }
    if (!_cameraPath) {
        Log::Error("Level section without camera path! Name: {}", Name());
    }
    if (!_heliPath) {
        Log::Error("Level section without helicopter path! Name: {}", Name());
    }
}

void LevelSection::ResetMovingParts() {
    ResetAll(_dynamicObjects);
    ResetAll(_bouncers);
}

void LevelSection::ResetSpawners() {
    ResetAll(_coinSpawners);
    ResetAll(_enemySpawners);
}
