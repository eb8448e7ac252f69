/*
 * Runs two timers from her touch: one swings the flap until it comes to rest, the other delays the
 * throw. Both count down in OnFrame, and only while the flap swings. Reset rearms the throw;
 * without it, later touches only swing the flap and play the sound.
 */
#include "run/heroine/markers/Bouncer.h"

#include "foundation/GlobalDefines.h"
#include "run/heroine/Player.h"
#include "shell/sound/SoundFacade.h"

#include <cmath>

namespace {

constexpr float BOUNCE_TIME = 2;
constexpr float BOUNCE_PERIODS = 4;
/// In degrees.
constexpr float AMPLITUDE = 30;

} // namespace

ENGINE_DESCRIBE(Bouncer, type) {
    type.Field("_bounceSpeed", &Bouncer::_bounceSpeed).Field("_flappy", &Bouncer::_flappy);
}

void Bouncer::Reset() {
    _bounceTimer = 0;
    _thrustTimer = PLAYER_THRUST_DELAY;
    _thrustApplied = false;
    TiltFlap(0);
}

void Bouncer::OnTriggerEnter(Collider& /*other*/) {
    // A touch during a swing does not restart it, though the sound plays again.
    if (_bounceTimer <= 0) {
        _bounceTimer = BOUNCE_TIME;
    }
    SoundFacade::_pInstance()->PlayOneShotSFX(GlobalDefines::SOUNDGROUP_BOUNCE, GetTransform().Position());
}

void Bouncer::OnFrame() {
    if (_bounceTimer <= 0) {
        return;
    }
    _bounceTimer -= Time::Delta();
    const float swingLeft = Math::Clamp01(_bounceTimer / BOUNCE_TIME);
    // The swing makes four periods in 2 seconds while its width shrinks from 30 degrees to 0, so
    // the flap ends level.
    TiltFlap(swingLeft * AMPLITUDE * std::sin(swingLeft * BOUNCE_PERIODS * 2 * Math::PI));

    if (!_thrustApplied) {
        _thrustTimer -= Time::Delta();
        if (_thrustTimer <= 0) {
            _thrustApplied = true;
            Player::_pInstance()->OnBouncer(_bounceSpeed);
        }
    }
}

void Bouncer::TiltFlap(float degrees) {
    // The flap is optional; without one she is still thrown.
    if (_flappy) {
        _flappy->SetLocalEulerAngles({degrees, 0, 0});
    }
}
