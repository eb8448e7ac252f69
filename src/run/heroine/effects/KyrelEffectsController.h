#pragma once

#include "engine/Engine.h"

class ShieldDrone;

namespace engine {
class MeshRenderer;
class ParticleSystem;
} // namespace engine

/// Shows the heroine's landings, and whatever protects or helps her. It changes nothing in the simulation.
class KyrelEffectsController : public Component {
    ENGINE_TYPE(KyrelEffectsController, Component)

public:
    /// Starts a shockwave and dust in a moment, for a force of 0 to 1.
    void DoLandingEffect(Vector3 position, float force);
    void DoLongJumpEffect();
    void SetShieldDroneDuration(float seconds);
    /// The shield of the one-hit armour.
    void SetTimedShieldOn(bool isOn);
    void WorldOffset(float x);

private:
    void OnCreate() override;
    void OnFrame() override;
    void OnLateFrame() override;
    /// After the body that carries it has moved.
    int CallOrder() const override { return 20; }

    void UpdateLandingEffect();
    void SpreadShockwave();
    void UpdateTimedShield();
    void ScaleTimedShield(float scale);
    void UpdateMagnet();

    Ref<ParticleSystem> _footSwirlParticles;
    Ref<ParticleSystem> _landingDustParticles;
    Ref<MeshRenderer> _landingShockwave;
    Ref<ShieldDrone> _shieldDrone;
    std::vector<Ref<ParticleSystem>> _timedShieldParticles;
    Ref<Transform> _timeShieldRootTransform;
    Ref<ParticleSystem> _magnetAttractParticles;

    float _landingEffectStartTimer = 0;
    Vector3 _landingEffectPosition;
    float _landingEffectTimer = 0;
    float _landingEffectForce = 0;
    bool _timedShieldOn = false;
    float _timedShieldScale = 0;
};
