/*
 * Runs three independent effects on the heroine: the landing wave with its dust, the timed shield
 * and the magnet's particles. Calls from outside mostly set timers and flags, and OnFrame then
 * advances each effect from them. The shield's position is set in OnLateFrame, so that it follows
 * her belt where the body has ended up in this frame. The drone keeps its own state and is only
 * handed its time and the world's shifts.
 */
#include "run/heroine/effects/KyrelEffectsController.h"

#include "engine/particles/ParticleSystem.h"
#include "engine/render/MeshRenderer.h"
#include "run/heroine/Player.h"
#include "run/heroine/PlayerVisual.h"
#include "run/heroine/effects/EffectHelpers.h"
#include "run/heroine/effects/ShieldDrone.h"

namespace {

constexpr float LANDING_EFFECT_DELAY = 0.1f;
constexpr float LANDING_EFFECT_TIME = 1;
constexpr float LANDING_SHOCKWAVE_TIME = 0.25f;
constexpr float LANDING_SHOCKWAVE_START_SIZE = 0.5f;
constexpr float LANDING_SHOCKWAVE_MAX_RADIUS = 4;
constexpr float LANDING_SHOCKWAVE_ALPHA = 0.75f;
/// The share of its size by which the wave runs ahead with her.
constexpr float LANDING_SHOCKWAVE_LEAD = 0.25f;
constexpr float LANDING_DUST_PARTICLES = 20;
/// From her ground height down to just above the floor.
constexpr Vector3 LANDING_EFFECT_OFFSET{0, -0.35f, 0};
constexpr Vector3 LYING_FLAT{90, 0, 0};
constexpr float SHIELD_SCALE = 1.5f;
constexpr float SHIELD_GROWTH_RATE = 2;

} // namespace

ENGINE_DESCRIBE(KyrelEffectsController, type) {
    type.Field("_footSwirlParticles", &KyrelEffectsController::_footSwirlParticles)
        .Field("_landingDustParticles", &KyrelEffectsController::_landingDustParticles)
        .Field("_landingShockwave", &KyrelEffectsController::_landingShockwave)
        .Field("_shieldDrone", &KyrelEffectsController::_shieldDrone)
        .Field("_timedShieldParticles", &KyrelEffectsController::_timedShieldParticles)
        .Field("_timeShieldRootTransform", &KyrelEffectsController::_timeShieldRootTransform)
        .Field("_magnetAttractParticles", &KyrelEffectsController::_magnetAttractParticles);
}

// A new landing replaces the one still showing. Hiding the wave matters, because
// UpdateLandingEffect counts the delay down only while the wave is hidden.
void KyrelEffectsController::DoLandingEffect(Vector3 position, float force) {
    _landingEffectStartTimer = LANDING_EFFECT_DELAY;
    _landingEffectForce = Math::Clamp01(force);
    _landingEffectPosition = position + LANDING_EFFECT_OFFSET;
    _landingEffectTimer = 0;
    _landingShockwave->Owner().SetActive(false);
}

void KyrelEffectsController::DoLongJumpEffect() {
    _footSwirlParticles->Play();
}

void KyrelEffectsController::SetShieldDroneDuration(float seconds) {
    _shieldDrone->SetDuration(seconds);
}

void KyrelEffectsController::SetTimedShieldOn(bool isOn) {
    // Only a change from off to on goes further. Switching off just clears the flag, and
    // UpdateTimedShield then shrinks the shield and stops its particles.
    if (std::exchange(_timedShieldOn, isOn) || !isOn) {
        return;
    }
    // If the last shield is still shrinking, the new one starts again from nothing.
    ScaleTimedShield(0);
    for (const Ref<ParticleSystem>& particles : _timedShieldParticles) {
        particles->Owner().SetActive(true);
        particles->Play();
    }
}

void KyrelEffectsController::WorldOffset(float x) {
    // The wave and dust are placed from this at each step of the effect, so moving it is enough to
    // carry them along.
    _landingEffectPosition.x += x;
    _shieldDrone->WorldOffset(x);
}

void KyrelEffectsController::OnCreate() {
    for (const Ref<ParticleSystem>& particles : _timedShieldParticles) {
        particles->Owner().SetActive(false);
    }
}

void KyrelEffectsController::OnFrame() {
    UpdateLandingEffect();
    UpdateTimedShield();
    UpdateMagnet();
}

void KyrelEffectsController::OnLateFrame() {
    // The shield must go on following her while it shrinks, after it has been switched off.
    if (_timedShieldOn || _timedShieldScale > 0) {
        _timeShieldRootTransform->SetPosition(Player::_pInstance()->_pPlayerVisual()->_pBeltPosition());
        _timeShieldRootTransform->SetForward(Axis::RIGHT);
    }
}

void KyrelEffectsController::UpdateLandingEffect() {
    // The wave's own active flag tells the two phases apart: hidden it waits for the delay, shown
    // it spreads.
    if (_landingShockwave->Owner().IsActiveSelf()) {
        SpreadShockwave();
    } else if (_landingEffectStartTimer > 0) {
        _landingEffectStartTimer -= Time::Delta();
        if (_landingEffectStartTimer <= 0) {
            _landingShockwave->Owner().SetActive(true);
            // This places the wave and the dust source before anything is drawn or emitted;
            // otherwise they would start at the previous landing.
            SpreadShockwave();
            // The count is cut to a whole number: a force of 0.5 gives 10 particles, and one under
            // 0.05 gives none.
            _landingDustParticles->Emit(Math::TruncateToInt(_landingEffectForce * LANDING_DUST_PARTICLES));
        }
    }
}

void KyrelEffectsController::SpreadShockwave() {
    _landingEffectTimer += Time::Delta();
    // The wave has faded out after a quarter of a second, but it stays active for the full second,
    // which also holds the dust source at the landing place.
    if (_landingEffectTimer >= LANDING_EFFECT_TIME) {
        _landingShockwave->Owner().SetActive(false);
        return;
    }
    const float progress = Math::Clamp01(_landingEffectTimer / LANDING_SHOCKWAVE_TIME);
    // The force limits how far it grows: at 0.5 the size ends at 2.25, halfway from 0.5 to 4.
    const float size =
        Math::Lerp(LANDING_SHOCKWAVE_START_SIZE, LANDING_SHOCKWAVE_MAX_RADIUS, progress * _landingEffectForce);
    Transform& wave = _landingShockwave->GetTransform();
    wave.SetLocalScale({size, size, 1});
    // The lead grows with the wave, up to 1 unit at the full size of 4.
    wave.SetPosition(_landingEffectPosition + Axis::RIGHT * size * LANDING_SHOCKWAVE_LEAD);
    wave.SetEulerAngles(LYING_FLAT);
    _landingShockwave->SetTint(Colors::WHITE.WithAlpha((1 - progress) * _landingEffectForce * LANDING_SHOCKWAVE_ALPHA));
    _landingDustParticles->GetTransform().SetPosition(_landingEffectPosition);
}

void KyrelEffectsController::UpdateTimedShield() {
    if (!_timedShieldOn && _timedShieldScale <= 0) {
        return;
    }
    const float goal = _timedShieldOn ? SHIELD_SCALE : 0;
    // Growing to 1.5 and shrinking back each take three quarters of a second.
    ScaleTimedShield(Math::MoveTowards(_timedShieldScale, goal, SHIELD_GROWTH_RATE * Time::Delta()));
    // This holds only in the frame in which the scale reaches zero; from then on the check at the
    // top returns early.
    if (!_timedShieldOn && _timedShieldScale <= 0) {
        for (const Ref<ParticleSystem>& particles : _timedShieldParticles) {
            particles->Stop();
            particles->Owner().SetActive(false);
        }
    }
}

void KyrelEffectsController::ScaleTimedShield(float scale) {
    _timedShieldScale = scale;
    for (const Ref<ParticleSystem>& particles : _timedShieldParticles) {
        particles->GetTransform().SetLocalScale(Vector3(scale));
    }
}

void KyrelEffectsController::UpdateMagnet() {
    const float secondsLeft = Player::_pInstance()->_pMagnetPowerUpTimer();
    if (secondsLeft > 0) {
        // Play is called only when nothing is being emitted, so the effect is not restarted in
        // every frame.
        if (!_magnetAttractParticles->IsEmitting()) {
            _magnetAttractParticles->Play();
        }
        _magnetAttractParticles->SetVisible(EffectHelpers::IsLit(secondsLeft));
    } else if (_magnetAttractParticles->IsEmitting()) {
        _magnetAttractParticles->Stop();
        // The blinking may have left them hidden, which would otherwise carry over to the next
        // magnet.
        _magnetAttractParticles->SetVisible(true);
    }
}
