/*
 * Flies a drone in, keeps it by the heroine and sends it off again, according to the time passed
 * to SetDuration. That call only switches the state and sets the starting place; OnLateFrame does
 * the flying, after her own movement. The flight has two stages: a target moves at constant speed
 * and the smoothed position trails it. Hover then adds noise for display, and the beam is aimed
 * last, from the place where the drone is actually shown.
 */
#include "run/heroine/effects/ShieldDrone.h"

#include "engine/render/Renderer.h"
#include "run/heroine/Player.h"
#include "run/heroine/effects/EffectHelpers.h"

namespace {

constexpr float ROTOR_DEGREES_PER_SECOND = 1080;
/// The rows of noise that move and turn it about each axis.
constexpr Vector3 POSITION_SEEDS{0, 0.3f, 0.4f};
constexpr Vector3 ROTATION_SEEDS{0.15f, 0.38f, 0.87f};
constexpr Vector3 FACING_FORWARD{0, 90, 0};

Vector3 Wander(float speed, Vector3 seeds) {
    return {EffectHelpers::Wander(speed, seeds.x), EffectHelpers::Wander(speed, seeds.y),
            EffectHelpers::Wander(speed, seeds.z)};
}

} // namespace

ENGINE_DESCRIBE(ShieldDrone, type) {
    type.Field("_deploySpeed", &ShieldDrone::_deploySpeed)
        .Field("_flyInSpeed", &ShieldDrone::_flyInSpeed)
        .Field("_flyOutSpeed", &ShieldDrone::_flyOutSpeed)
        .Field("_playerOffset", &ShieldDrone::_playerOffset)
        .Field("_flyInOffset", &ShieldDrone::_flyInOffset)
        .Field("_flyOutOffset", &ShieldDrone::_flyOutOffset)
        .Field("_deactivateDistance", &ShieldDrone::_deactivateDistance)
        .Field("_shieldMeshRenderer", &ShieldDrone::_shieldMeshRenderer)
        .Field("_shieldTrans", &ShieldDrone::_shieldTrans)
        .Field("_props", &ShieldDrone::_props)
        .Field("_positionSmoothing", &ShieldDrone::_positionSmoothing)
        .Field("_positionRandomSpeed", &ShieldDrone::_positionRandomSpeed)
        .Field("_positionRandomMagnitude", &ShieldDrone::_positionRandomMagnitude)
        .Field("_rotationRandomSpeed", &ShieldDrone::_rotationRandomSpeed)
        .Field("_rotationRandomMagnitude", &ShieldDrone::_rotationRandomMagnitude);
}

void ShieldDrone::SetDuration(float seconds) {
    _lifeRemaining = seconds;
    // Repeated calls change nothing but the time left, since each branch needs a change of state.
    // Zero while the drone is off does not start a departure.
    if (seconds <= 0 && _state == eState::ACTIVE) {
        _state = eState::LEAVING;
    } else if (seconds > 0 && _state != eState::ACTIVE) {
        // A drone that is still leaving is also taken back to the fly-in place, as if it were new.
        _state = eState::ACTIVE;
        _position = Player::_pInstance()->_pPosition3D() + _flyInOffset;
        // The target has to start at the same place, or the drone would be pulled towards where
        // its last flight ended.
        _targetPosition = _position;
        Owner().SetActive(true);
        GetTransform().SetPosition(_position);
    }
}

void ShieldDrone::WorldOffset(float x) {
    _position.x += x;
    _targetPosition.x += x;
    // It hangs below the heroine, who has carried it along already.
    Hover();
}

void ShieldDrone::OnLateFrame() {
    const Vector3 heroine = Player::_pInstance()->_pPosition3D();
    const bool isActive = _state == eState::ACTIVE;
    // The beam extends while the drone is active and draws in as it leaves.
    _deployProgress = Math::MoveTowards(_deployProgress, isActive ? 1.0f : 0.0f, Time::Delta() * _deploySpeed);
    // The beam blinks only as the armour runs out. Once the drone leaves, it stays lit while it is
    // drawn in.
    _shieldMeshRenderer->SetEnabled(!isActive || EffectHelpers::IsLit(_lifeRemaining));
    if (isActive) {
        FlyTowards(heroine + _playerOffset, _flyInSpeed);
    } else {
        FlyTowards(heroine + _flyOutOffset, _flyOutSpeed);
        if (glm::distance(_position, heroine) > _deactivateDistance) {
            _state = eState::OFF;
            Owner().SetActive(false);
        }
    }
    Hover();
    AimBeam(heroine);
}

void ShieldDrone::FlyTowards(Vector3 goal, float speed) {
    _targetPosition = Math::MoveTowards(_targetPosition, goal, Time::Delta() * speed);
    // With a smoothing of 5, a frame of 0.02 seconds closes a tenth of the gap, which softens
    // starts and stops.
    _position = Math::Lerp(_position, _targetPosition, Time::Delta() * _positionSmoothing);
}

void ShieldDrone::Hover() {
    // The noise goes to the transform and not into _position, so it never builds up into drift.
    GetTransform().SetPosition(_position + Wander(_positionRandomSpeed, POSITION_SEEDS) * _positionRandomMagnitude);
    GetTransform().SetEulerAngles((Wander(_rotationRandomSpeed, ROTATION_SEEDS) + FACING_FORWARD) *
                                  _rotationRandomMagnitude);
    for (const Ref<Transform>& rotor : _props) {
        rotor->SetLocalEulerAngles({0, Math::Repeat(Time::Now() * ROTOR_DEGREES_PER_SECOND, 360), 0});
    }
}

void ShieldDrone::AimBeam(Vector3 target) {
    const Vector3 toTarget = target - GetTransform().Position();
    // The z scale is the distance to her times the progress, so at half progress the beam covers
    // half the way.
    _shieldTrans->SetLocalScale({1, 1, _deployProgress * glm::length(toTarget)});
    _shieldTrans->SetRotation(Math::LookRotation(toTarget, Axis::FORWARD));
}
