/*
 * Flies the helicopter along the level's paths, carries the heroine on its rope and sets her down
 * at a revive point. Activate starts or changes a flight. OnStep then moves a target along the
 * current section's path and eases the simulated position after it, while OnFrame draws the body
 * at the extrapolated position. The rope is placed in OnLateFrame, once the body has moved. A
 * flight goes from FLYING to LEAVING when she is dropped, and to INACTIVE once it is high above
 * the camera.
 */
#include "run/hostiles/Helicopter.h"

#include "engine/animation/WaypointPath.h"
#include "engine/render/Camera.h"
#include "foundation/GlobalDefines.h"
#include "run/camera/CameraController.h"
#include "run/heroine/Player.h"
#include "run/heroine/PlayerVisual.h"
#include "run/heroine/PositionExtrapolator.h"
#include "run/heroine/markers/RevivePoint.h"
#include "run/world/level/LevelController.h"
#include "run/world/level/LevelSection.h"
#include "shell/state/GameStateController.h"

namespace {

constexpr float INITIAL_HEIGHT_OFFSET = 10;
constexpr float INITIAL_LEAD = 5;
constexpr float OFF_SCREEN_HEIGHT = 30;
constexpr float DROP_DISTANCE = 0.5f;
constexpr float ROPE_RETRACTED_LENGTH = 0.5f;
constexpr float HOOK_SUBTRACT = 0.25f;
constexpr float MAX_ROLL = 0.5f;
constexpr float NOSE_DOWN = 0.25f;
constexpr float EXTRACTION_CLIMB_RATE = 2.5f;
constexpr float MIN_TRACKING_Y_DISTANCE = 4;
constexpr float PATH_STEP = 0.01f;
constexpr float ROTOR_DEGREES_PER_SECOND = 2000;

} // namespace

ENGINE_DESCRIBE(Helicopter, type) {
    type.Field("_reviveRideTime", &Helicopter::_reviveRideTime)
        .Field("_boostRideTime", &Helicopter::_boostRideTime)
        .Field("_rideSpeed", &Helicopter::_rideSpeed)
        .Field("_positionSmoothing", &Helicopter::_positionSmoothing)
        .Field("_ropeRetractTime", &Helicopter::_ropeRetractTime)
        .Field("_playerDropSpeed", &Helicopter::_playerDropSpeed)
        .Field("_kyrelOffsetDistance", &Helicopter::_kyrelOffsetDistance)
        .Field("_hangOffset", &Helicopter::_hangOffset)
        .Field("_roll", &Helicopter::_roll)
        .Field("_rotorTop", &Helicopter::_rotorTop)
        .Field("_rotorTail", &Helicopter::_rotorTail)
        .Field("_ropeConnectPointTrans", &Helicopter::_ropeConnectPointTrans)
        .Field("_ropeStretch", &Helicopter::_ropeStretch)
        .Field("_ropeHook", &Helicopter::_ropeHook);
}

void Helicopter::OnCreate() {
    _instance = this;
    // Only the direction is wanted, as the retracted length is applied separately.
    _hangOffset = Math::Normalised(_hangOffset);
    _positionExtrapolator = GetComponent<PositionExtrapolator>();
    // A difference of world positions is kept as a local offset, which relies on the body being
    // unturned and unscaled at this point.
    _localRopeConnectPoint = _ropeConnectPointTrans->Position() - GetTransform().Position();
}

void Helicopter::OnEnable() {
    // It is also active for a moment as the scene loads, which must not be heard.
    if (_state != eState::INACTIVE) {
        _audioSource.Start(GlobalDefines::SOUNDGROUP_HELICOPTER, GetTransform());
    }
}

void Helicopter::Reset() {
    _state = eState::INACTIVE;
    Owner().SetActive(false);
}

// This uses the simulated position and not the drawn one, so the result belongs to the physics
// steps.
Vector3 Helicopter::_pRopeConnectPoint() const {
    return _position + GetTransform().TransformVector(_localRopeConnectPoint);
}

Vector3 Helicopter::_pRetractedPosition() const {
    return _pRopeConnectPoint() + GetTransform().TransformVector(_hangOffset) * ROPE_RETRACTED_LENGTH;
}

void Helicopter::Activate(eFlyMode flyMode, ePlayerMode playerMode, Vector3 startPosition, float rideTime) {
    if (_state != eState::FLYING) {
        // The state has to be set before the object is activated, because OnEnable starts the
        // sound only when it is not INACTIVE.
        BeginFlight(flyMode, rideTime);
        Owner().SetActive(true);
        ResetHelicopterPosition(startPosition);
    } else if (!ChangeFlight(flyMode, playerMode, rideTime)) {
        return;
    }
    if (playerMode != ePlayerMode::NO_PLAYER) {
        AttachPlayerToRope(playerMode == ePlayerMode::EXTEND_ROPE);
    }
}

void Helicopter::BeginFlight(eFlyMode flyMode, float rideTime) {
    _state = eState::FLYING;
    _flyMode = flyMode;
    _rideTimer = rideTime;
    _extractionTime = Time::Now();
}

// True means that Activate should go on and attach the heroine if asked. An extraction attaches
// her here, always with the rope let out, and so returns false, as does a refused change.
bool Helicopter::ChangeFlight(eFlyMode flyMode, ePlayerMode playerMode, float rideTime) {
    if (flyMode == eFlyMode::EXTRACTION) {
        if (_flyMode != eFlyMode::EXTRACTION) {
            BeginFlight(flyMode, rideTime);
            AttachPlayerToRope(true);
        }
        return false;
    }
    // Nothing may cut an extraction short: she would be set down again in a mission that is over.
    if (flyMode == eFlyMode::TRACK_PLAYER || _flyMode != eFlyMode::NORMAL) {
        // A flight that tracks the player is kept as well, and gives way only to an extraction.
        return false;
    }
    BeginFlight(flyMode, rideTime);
    Player& player = *Player::_pInstance();
    // The new flight carries nobody, so she has to be let go first if she is still hanging from
    // the last one.
    if (player._pIsInHelicopter() && playerMode == ePlayerMode::NO_PLAYER) {
        player.OnHelicopterRideFinished();
    }
    return true;
}

void Helicopter::ResetHelicopterPosition(Vector3 startPosition) {
    _lastSection = nullptr;
    _pathDistance = 0;
    _position = startPosition;
    _targetPosition = startPosition;
    _targetXPosition = startPosition.x;
    // One step from a cleared section finds the path's point at the starting x. If there is no
    // path, the target stays at the start position.
    AdvanceHelicopterPosition();

    // It appears 10 above that point and sinks to the path as the easing closes the gap.
    _position = _targetPosition + Axis::UP * INITIAL_HEIGHT_OFFSET;
    GetTransform().SetPosition(_position);
    GetTransform().SetForward(Axis::RIGHT);
    // Without this the extrapolator would take the jump from the old place for motion.
    _positionExtrapolator->ResetPosition(_position);
    // Added after the placing, this puts the target 5 ahead, so the helicopter has something to
    // fly towards from its first step.
    _targetXPosition += INITIAL_LEAD;
}

void Helicopter::AttachPlayerToRope(bool stretchRope) {
    Player& player = *Player::_pInstance();
    // If she already hangs there, the rope keeps its present state and her ride is not started
    // twice.
    if (player._pIsInHelicopter()) {
        return;
    }
    _extendedPosition = player._pPosition3D() + Axis::UP * _kyrelOffsetDistance;
    // 0 is the rope fully let out, which StepFlying then winds in; 1 is wound in from the start.
    _ropeRetractAmount = stretchRope ? 0 : 1;
    PlaceRope(true);
    player.OnHelicopterRide(!stretchRope);
}

void Helicopter::AdvanceHelicopterPosition() {
    const Player& player = *Player::_pInstance();
    const float nextX = _targetXPosition + (_pIsTrackingPlayer() ? player._pMaxRunSpeed() : _rideSpeed) * Time::STEP;
    // Where the level has not been built yet, the target waits at the last section's end.
    if (const Ref<LevelSection> section = LevelController::_pInstance()->GetLevelSectionForX(nextX)) {
        _targetXPosition = nextX;
        // Distances are measured along one section's path, so a new section starts again from
        // zero.
        if (std::exchange(_lastSection, section) != section) {
            _pathDistance = 0;
        }
    }
    const Ref<WaypointPath> path = _lastSection ? _lastSection->_pHeliPath() : nullptr;
    // With no path the position is not eased either, and the helicopter stays where it is.
    if (!path) {
        return;
    }
    _targetPosition = path->PointAt(_pathDistance);
    // The path is walked in small steps until its x catches up with the target's. The distance
    // carries over between calls, so each one covers only the new stretch, and at the path's end
    // it stops.
    while (_targetPosition.x < _targetXPosition && _pathDistance < path->MaxPosition()) {
        _pathDistance += PATH_STEP;
        _targetPosition = path->PointAt(_pathDistance);
    }

    if (_flyMode == eFlyMode::TRACK_PLAYER) {
        _targetPosition.y = std::max(_targetPosition.y, player._pPosition3D().y + MIN_TRACKING_Y_DISTANCE);
    } else if (_flyMode == eFlyMode::EXTRACTION) {
        // The target is read afresh from the path each time, so the climb depends only on the time
        // passed: 10 units after 4 seconds.
        _targetPosition.y += (Time::Now() - _extractionTime) * EXTRACTION_CLIMB_RATE;
    }
    FollowTarget();
}

void Helicopter::FollowTarget() {
    _position = Math::Lerp(_position, _targetPosition, Time::STEP * _positionSmoothing);
}

void Helicopter::OnStep() {
    if (!GameStateController::IsPlaying()) {
        return;
    }
    // The extrapolator must store the old position before this step changes it.
    _positionExtrapolator->StartFixedUpdate();
    if (_state == eState::LEAVING) {
        StepLeaving();
    } else if (_state == eState::FLYING) {
        StepFlying();
    }
    _positionExtrapolator->UpdatePosition(_position);
}

void Helicopter::StepLeaving() {
    // Equal speeds forward and up make it leave at 45 degrees.
    _targetPosition += Vector3(_rideSpeed, _rideSpeed, 0) * Time::STEP;
    FollowTarget();
    if (_position.y - CameraController::_pInstance()->_pCamera()->GetTransform().Position().y > OFF_SCREEN_HEIGHT) {
        Reset();
    }
}

void Helicopter::StepFlying() {
    AdvanceHelicopterPosition();
    _ropeRetractAmount = Math::Clamp01(_ropeRetractAmount + Time::STEP / _ropeRetractTime);
    _rideTimer -= Time::STEP;
    // The end of the ride time only permits the drop. The flight goes on until a revive point of
    // the current section comes within reach.
    if (_rideTimer > 0 || !_lastSection) {
        return;
    }
    for (const Ref<RevivePoint>& point : _lastSection->_pRevivePoints()) {
        // The window is 1 unit wide in all, so the helicopter must move less than that in a step
        // to be sure of meeting a point.
        if (std::abs(point->GetTransform().Position().x - _position.x) < DROP_DISTANCE) {
            _state = eState::LEAVING;
            Player::_pInstance()->OnHelicopterRideFinished();
            return;
        }
    }
}

void Helicopter::OnFrame() {
    if (!GameStateController::IsPlaying()) {
        return;
    }
    Transform& body = GetTransform();
    body.SetPosition(_positionExtrapolator->GetExtrapolatedPosition());
    const Vector3 heading = Math::Normalised(_targetPosition - body.Position());
    // Heading across the track leans the up vector sideways. The limit of 0.5 against a height of
    // 1 keeps the bank to about 27 degrees.
    const Vector3 up(NOSE_DOWN, 1, Math::Clamp(heading.z * _roll, -MAX_ROLL, MAX_ROLL));
    // The frame time itself is the blend, so the body covers only a small part of the turn in each
    // frame and swings round slowly.
    body.SetRotation(Math::Lerp(body.Rotation(), Math::LookRotation(heading, up), Time::Delta()));

    const float rotorAngle = Math::Repeat(Time::Now() * ROTOR_DEGREES_PER_SECOND, 360);
    _rotorTop->SetLocalEulerAngles({0, rotorAngle, 0});
    _rotorTail->SetLocalEulerAngles({0, 0, rotorAngle});
}

void Helicopter::OnLateFrame() {
    // Leaving, it keeps the rope as it was when she let go.
    if (GameStateController::IsPlaying() && _state == eState::FLYING) {
        PlaceRope(Player::_pInstance()->_pIsInHelicopter());
    }
}

void Helicopter::PlaceRope(bool isAttached) {
    const Vector3 top = _ropeConnectPointTrans->Position();
    const Vector3 toHand = Player::_pInstance()->_pPlayerVisual()->_hookHoldTransform->Position() - top;
    // With her hand 3 units away the rope is 2.75 long, and the last quarter is left to the hook.
    const float length = (isAttached ? glm::length(toHand) : 0) - HOOK_SUBTRACT;
    const Quaternion rotation = Math::LookRotation(toHand, Axis::RIGHT);

    // The rope is stretched along z, which the rotation below points at her hand.
    _ropeStretch->SetLocalScale({1, 1, length});
    _ropeStretch->SetPosition(top);
    _ropeStretch->SetRotation(rotation);
    _ropeHook->SetPosition(top + Math::Normalised(toHand) * length);
    _ropeHook->SetRotation(rotation);
}

void Helicopter::WorldOffset(float x) {
    // Everything held in world space has to shift together: these, the target's x, the body and
    // the extrapolator's two positions. The rope's connection point is relative to the body and
    // stays as it is.
    for (Vector3* position : {&_position, &_targetPosition, &_extendedPosition}) {
        position->x += x;
    }
    _targetXPosition += x;
    GetTransform().Move({x, 0, 0});
    _positionExtrapolator->WorldOffset(x);
}
