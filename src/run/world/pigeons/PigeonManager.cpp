/*
 * Builds a fixed pool of pigeons and sets one out at each spawn point it is given, as long as an
 * inactive one is left.
 */
#include "run/world/pigeons/PigeonManager.h"

ENGINE_DESCRIBE(PigeonManager, type) {
    type.Field("_basePigeon", &PigeonManager::_basePigeon).Field("_poolCount", &PigeonManager::_poolCount);
}

void PigeonManager::Initialise() {
    AddPool(_pigeons);
    for (const Ref<Pigeon>& pigeon : _pigeons.MakeMembers(*_basePigeon, _poolCount, &Owner())) {
        pigeon->Initialise();
        // A new pigeon starts out as IDLE and would watch for the player, so it is put away at
        // once.
        pigeon->Despawn();
    }
}

Ref<Pigeon> PigeonManager::SpawnPigeon(const PigeonSpawn& point) {
    const Ref<Pigeon> pigeon = _pigeons.NextInactive("PigeonManager > Not enough pigeons to spawn");
    if (pigeon) {
        pigeon->Spawn(point);
    }
    return pigeon;
}
