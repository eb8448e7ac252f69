/*
 * Fills a pool with copies of a base drone and takes a free one out whenever a spawn point asks
 * for it.
 */
#include "run/hostiles/hazards/DroneManager.h"

ENGINE_DESCRIBE(DroneManager, type) {
    type.Field("_baseDrone", &DroneManager::_baseDrone).Field("_poolCount", &DroneManager::_poolCount);
}

void DroneManager::Initialise() {
    AddPool(_drones);
    for (const Ref<Drone>& drone : SpawnPool<Drone>::MakeMembers(*_baseDrone, _poolCount, &Owner())) {
        drone->Despawn();
    }
}

Ref<Drone> DroneManager::SpawnDrone(const DroneSpawn& point) {
    // With no free drone this is null, and nothing is spawned at the point.
    const Ref<Drone> drone = _drones.NextInactive("DroneManager > Not enough drones to spawn", eLogLevel::ERROR);
    if (drone) {
        drone->Spawn(point);
    }
    return drone;
}
