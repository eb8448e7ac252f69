#pragma once

#include "engine/Engine.h"

namespace engine {
class MeshRenderer;
class ParticleSystem;
} // namespace engine

/// The shockwave and dust of a heavy blow.
class MeleeImpactEffectController : public Component {
    ENGINE_TYPE(MeleeImpactEffectController, Component)

public:
    /// `force` is 0 to 1.
    void DoEffect(Vector3 position, Vector3 direction, float force);

private:
    void OnFrame() override;

    Ref<ParticleSystem> _dustParticles;
    Ref<MeshRenderer> _shockwave;

    Vector3 _effectPosition;
    Quaternion _effectRotation;
    float _effectTimer = 0;
    float _effectForce = 0;
};
