/*
 * Joins drone spawn points to a pool of drones: the spawning base class reaches SpawnDrone through
 * SpawnAt, and SetActive passes a drone's change of state on to the pool.
 */
#pragma once

#include "run/hostiles/hazards/Drone.h"
#include "run/world/spawning/SpawnManager.h"

/// Sets out the drones as the close window reaches their spawn points.
class DroneManager : public SpawnManager<DroneManager, DroneSpawn> {
    ENGINE_TYPE(DroneManager, Component)

public:
    void Initialise() override;
    Ref<Drone> SpawnDrone(const DroneSpawn& point);
    void SetActive(Drone& drone, bool isActive) { _drones.SetActive(drone, isActive); }
    const std::vector<Ref<Drone>>& _pActive() const { return _drones._pActive(); }

private:
    // The returned drone, or null, is dropped here.
    void SpawnAt(DroneSpawn& point) override { SpawnDrone(point); }

    Ref<Drone> _baseDrone;
    int _poolCount = 0;
    SpawnPool<Drone> _drones;
};
