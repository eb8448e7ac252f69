#pragma once

#include "run/world/pigeons/Pigeon.h"
#include "run/world/spawning/SpawnManager.h"

/// Sets out the pigeons as the distant window reaches their spawn points.
class PigeonManager : public SpawnManager<PigeonManager, PigeonSpawn> {
    ENGINE_TYPE(PigeonManager, Component)

public:
    void Initialise() override;
    Ref<Pigeon> SpawnPigeon(const PigeonSpawn& point);
    void SetActive(Pigeon& pigeon, bool isActive) { _pigeons.SetActive(pigeon, isActive); }

private:
    void SpawnAt(PigeonSpawn& point) override { SpawnPigeon(point); }

    Ref<Pigeon> _basePigeon;
    int _poolCount = 0;
    SpawnPool<Pigeon> _pigeons;
};
