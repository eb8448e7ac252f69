/*
 * Takes a pooled burst for a hit, if one is free, aims and plays it, and switches finished bursts
 * off frame by frame.
 */
#include "run/combat/effects/HitParticleManager.h"

ENGINE_DESCRIBE(HitParticleManager, type) {
    type.Field("_numParticleSystems", &HitParticleManager::_numParticleSystems)
        .Field("_particleSystemBase", &HitParticleManager::_particleSystemBase);
}

void HitParticleManager::Make(Vector3 position, Vector3 normal) {
    if (const Ref<ParticleSystem> burst = _particleSystems.Take()) {
        burst->GetTransform().SetForward(normal);
        burst->GetTransform().SetPosition(position);
        burst->Play();
    }
}

void HitParticleManager::OnFrame() {
    // An empty burst is spared for its first 0.5 seconds, as its particles may still be to come.
    _particleSystems.SwitchOffWhere([](const ParticleSystem& burst) {
        constexpr float MIN_PLAYBACK_TIME = 0.5f;
        return !burst.IsPlaying() || (burst.TimePlayed() > MIN_PLAYBACK_TIME && burst.ParticleCount() == 0);
    });
}
