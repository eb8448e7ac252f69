#pragma once

#include "engine/particles/ParticleSystem.h"
#include "run/combat/effects/EffectPool.h"

/// A pool of one kind of burst that flies off where a bullet hits.
class HitParticleManager : public Component {
    ENGINE_TYPE(HitParticleManager, Component)

public:
    void Make(Vector3 position, Vector3 normal);
    void Reset() { _particleSystems.Reset(); }
    void WorldOffset(float x) { _particleSystems.WorldOffset(x); }

private:
    void OnCreate() override { _particleSystems.Build(*_particleSystemBase, _numParticleSystems); }
    void OnFrame() override;

    int _numParticleSystems = 0;
    Ref<ParticleSystem> _particleSystemBase;
    EffectPool<ParticleSystem> _particleSystems;
};
