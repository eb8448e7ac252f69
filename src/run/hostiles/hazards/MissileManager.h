#pragma once

#include "run/hostiles/hazards/Missile.h"
#include "run/world/spawning/SpawnManager.h"

/// Readies the missiles as the distant window reaches their spawn points.
class MissileManager : public SpawnManager<MissileManager, MissileSpawn> {
    ENGINE_TYPE(MissileManager, Component)

public:
    void Initialise() override;
    Ref<Missile> SpawnMissile(const MissileSpawn& point);
    void SetActive(Missile& missile, bool isActive) { _missiles.SetActive(missile, isActive); }
    const std::vector<Ref<Missile>>& _pActive() const { return _missiles._pActive(); }

private:
    /// A missile ends its own flight. Only one that a revive has carried her past, unlaunched, is left behind.
    class Pool : public SpawnPool<Missile> {
        bool IsLeftBehind(const Missile& missile, float left) const override;
    };

    void SpawnAt(MissileSpawn& point) override { SpawnMissile(point); }

    Ref<Missile> _baseMissile;
    int _poolCount = 0;
    Pool _missiles;
};
