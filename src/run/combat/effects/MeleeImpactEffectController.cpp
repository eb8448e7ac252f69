/*
 * Shows one blow at a time. DoEffect stores the blow, restarts the clock and wakes the shockwave;
 * OnFrame then sizes and fades it until the time is up. The shockwave's active flag is also the
 * running flag, so a new blow takes over from one still showing.
 */
#include "run/combat/effects/MeleeImpactEffectController.h"

#include "engine/particles/ParticleSystem.h"
#include "engine/render/MeshRenderer.h"

namespace {

constexpr float EFFECT_TIME = 1;
constexpr float SHOCKWAVE_TIME = 0.25f;
constexpr float SHOCKWAVE_START_SIZE = 0.5f;
constexpr float SHOCKWAVE_END_SIZE = 3.5f;
constexpr float SHOCKWAVE_ALPHA = 0.75f;
constexpr float DUST_AT_FULL_FORCE = 10;

} // namespace

ENGINE_DESCRIBE(MeleeImpactEffectController, type) {
    type.Field("_dustParticles", &MeleeImpactEffectController::_dustParticles)
        .Field("_shockwave", &MeleeImpactEffectController::_shockwave);
}

void MeleeImpactEffectController::DoEffect(Vector3 position, Vector3 direction, float force) {
    _effectForce = Math::Clamp01(force);
    _effectPosition = position;
    _effectRotation = Math::LookRotation(direction);
    _effectTimer = 0;
    _shockwave->Owner().SetActive(true);
    // Run by hand so that the object stands at the new blow before the dust is emitted.
    OnFrame();
    // A force of 0.55 gives 5 particles, and one below 0.1 gives none.
    _dustParticles->Emit(Math::TruncateToInt(_effectForce * DUST_AT_FULL_FORCE));
}

void MeleeImpactEffectController::OnFrame() {
    if (!_shockwave->Owner().IsActiveSelf()) {
        return;
    }
    _effectTimer += Time::Delta();
    if (_effectTimer >= EFFECT_TIME) {
        _shockwave->Owner().SetActive(false);
        return;
    }
    // Halfway, at 0.125 seconds and full force, the size is 2 and the alpha 0.375.
    const float progress = Math::Clamp01(_effectTimer / SHOCKWAVE_TIME);
    const float size = Math::Lerp(SHOCKWAVE_START_SIZE, SHOCKWAVE_END_SIZE, progress * _effectForce);
    Transform& wave = _shockwave->GetTransform();
    wave.SetLocalScale({size, wave.LocalScale().y, size});
    GetTransform().SetPosition(_effectPosition);
    GetTransform().SetRotation(_effectRotation);
    _shockwave->SetTint(Colors::WHITE.WithAlpha((1 - progress) * SHOCKWAVE_ALPHA));
}
