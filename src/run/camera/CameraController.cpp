/*
 * Follows the heroine with a smoothed position, rotation and field of view. Follow() works these
 * out in the `_final` fields, the death movement and the shake then change the position, and
 * ApplyWithAspectCorrection() writes the result to the transform and the camera. Initialise() must
 * have found the camera before the first late frame, and Reset() needs the heroine already in her
 * place. The `_final` fields carry over from frame to frame, so whatever is added to them feeds
 * into the next frame's smoothing.
 */
#include "run/camera/CameraController.h"

#include "engine/animation/WaypointPath.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/render/Camera.h"
#include "engine/render/Display.h"
#include "run/heroine/Player.h"
#include "run/world/level/LevelController.h"
#include "run/world/level/LevelSection.h"
#include "shell/fidelity/FidelityFacade.h"
#include "shell/state/GameStateController.h"

#include <algorithm>

namespace {

using enum GameStateController::eGameState;

constexpr float DEATH_CENTER_TIME = 2;
/// She falls backwards, so the camera comes to rest this far behind her.
constexpr float DEATH_TRAIL_DISTANCE = 1;
constexpr float INTRO_PLAYER_AHEAD_DISTANCE = 10;
constexpr float INTRO_PITCH = 10;
constexpr float INTRO_PULL_BACK_SHARE = 0.5f;
constexpr float HEIGHT_BLEND_RATE = 2;
constexpr int PATH_STEPS_PER_SEGMENT = 5;
/// The columns of noise that shake x and y.
constexpr Vector2 SHAKE_SEEDS{0.234f, 0.518f};

} // namespace

ENGINE_DESCRIBE(CameraController, type) {
    type.Field("_centerRotation", &CameraController::_centerRotation)
        .Field("_minRotation", &CameraController::_minRotation)
        .Field("_maxRotation", &CameraController::_maxRotation)
        .Field("_lookAheadDistance", &CameraController::_lookAheadDistance)
        .Field("_pullBackDistance", &CameraController::_pullBackDistance)
        .Field("_blendRatioNormal", &CameraController::_blendRatioNormal)
        .Field("_blendRatioHelicopterRide", &CameraController::_blendRatioHelicopterRide)
        .Field("_lookDownByPitchRange", &CameraController::_lookDownByPitchRange)
        .Field("_lookDownByPitchMulti", &CameraController::_lookDownByPitchMulti)
        .Field("_lookDownAngleMulti", &CameraController::_lookDownAngleMulti)
        .Field("_perlinSpeed", &CameraController::_perlinSpeed)
        .Field("_perlinAmplitude", &CameraController::_perlinAmplitude)
        .Field("_fovRange", &CameraController::_fovRange)
        .Field("_fovPlayerYOffset", &CameraController::_fovPlayerYOffset)
        .Field("_fovAngleThreshhold", &CameraController::_fovAngleThreshhold)
        .Field("_fovByOffsetMulti", &CameraController::_fovByOffsetMulti)
        .Field("_fovByHeightMulti", &CameraController::_fovByHeightMulti)
        .Field("_fovBySpeedMulti", &CameraController::_fovBySpeedMulti)
        .Field("_fovSmoothing", &CameraController::_fovSmoothing)
        .Field("_perAxisSmooth", &CameraController::_perAxisSmooth)
        .Field("_dynamicTargetRotationSmooth", &CameraController::_dynamicTargetRotationSmooth)
        .Field("_rotationSmooth", &CameraController::_rotationSmooth)
        .Field("_aspectBaseline", &CameraController::_aspectBaseline)
        .Field("_aspectMultiplier", &CameraController::_aspectMultiplier)
        .Field("_aspectPositionOffset", &CameraController::_aspectPositionOffset)
        .Field("_aspectXAngleOffset", &CameraController::_aspectXAngleOffset)
        .Field("_aspectFOVOffset", &CameraController::_aspectFOVOffset)
        .Field("_cameraShakeSpeed", &CameraController::_cameraShakeSpeed)
        .Field("_cameraShakeMultiplier", &CameraController::_cameraShakeMultiplier)
        .Field("_bitsParticles", &CameraController::_bitsParticles);
}

void CameraController::OnCreate() {
    _instance = this;
}

// On low fidelity the particles are switched off as a whole object.
void CameraController::OnFirstFrame() {
    const Ref<FidelityFacade> fidelity = FidelityFacade::_pInstance();
    if (_bitsParticles && fidelity && fidelity->_pIsLowFidelity()) {
        _bitsParticles->Owner().SetActive(false);
    }
}

void CameraController::Initialise() {
    _camera = GetComponent<Camera>();
}

// Starts ahead of the heroine and at half the usual distance. Follow() then eases the camera out
// to its normal place.
void CameraController::Reset() {
    const Vector3 heroine = Player::_pInstance()->_pPosition3D();
    _finalRotation = Math::Euler(INTRO_PITCH, 0, 0);
    _finalPosition = heroine + Axis::RIGHT * INTRO_PLAYER_AHEAD_DISTANCE +
                     _finalRotation * Axis::BACK * _pullBackDistance * INTRO_PULL_BACK_SHARE;
    _finalFOV = _fovRange.x;
    GetTransform().SetRotation(_finalRotation);
    GetTransform().SetPosition(_finalPosition);

    _havePastCameraResetX = false;
    _resetCameraX = _finalPosition.x;
    _deathProgress = 0;
    // Her own height serves as the fallback, because the update below changes nothing when her
    // section has no camera path.
    _cameraPathHeight = heroine.y;
    UpdateCameraPathHeight();
    _cameraShakeDuration = 0;
    _cameraShakeTimer = 0;
    _cameraShakeIntensity = 0;
}

void CameraController::Zero() {
    _finalPosition = {};
    GetTransform().SetPosition(_finalPosition);
}

// Shifts every stored x by the same amount, so that moving the world is not seen as a camera
// movement. If `_finalPosition` were left out, the next frame would jump back to the old place,
// and particles left behind would seem to leap across the screen.
void CameraController::WorldOffset(float x) {
    _finalPosition.x += x;
    _resetCameraX += x;
    _deathStartPosition.x += x;
    GetTransform().Move({x, 0, 0});
    if (_bitsParticles) {
        for (Particle& particle : _bitsParticles->Particles()) {
            particle.position.x += x;
        }
    }
}

// A new shake replaces the running one only if it is stronger than what is left of that. A shake
// of intensity 1 and length 2 has faded to 0.25 after 1.5 seconds, so one of 0.3 then takes over
// while one of 0.2 is dropped.
void CameraController::AddCameraShake(float length, float intensity) {
    if (_cameraShakeTimer <= 0 || intensity > GetCurrentShakeIntensity()) {
        _cameraShakeDuration = length;
        _cameraShakeTimer = length;
        _cameraShakeIntensity = intensity;
    }
}

// Falls in a straight line to zero. The test of the timer also protects the division, since a
// running timer implies a duration above zero.
float CameraController::GetCurrentShakeIntensity() const {
    return _cameraShakeTimer > 0 ? _cameraShakeIntensity * _cameraShakeTimer / _cameraShakeDuration : 0;
}

Vector3 CameraController::GetScreenPoint(Vector3 worldPoint) const {
    return _camera ? _camera->WorldToViewport(worldPoint) : Vector3();
}

// Following goes on before play as well, but death and shake belong to play alone. The result is
// applied in every state, so a change of screen shape shows even when the camera is at rest.
void CameraController::OnLateFrame() {
    const auto state = GameStateController::_pGameState();
    if (state == PLAYING || state == COUNTDOWN || state == BOOSTS) {
        Follow();
    }
    if (state == PLAYING) {
        if (Player::_pInstance()->_pIsDead()) {
            CentreOnDeath();
        }
        Shake();
    }
    ApplyWithAspectCorrection();
}

void CameraController::Follow() {
    const Ref<Player> player = Player::_pInstance();
    const Vector3 heroine = player->_pPosition3D();
    UpdateCameraPathHeight();
    const float blendGoal = player->_pIsInHelicopter() ? _blendRatioHelicopterRide : _blendRatioNormal;
    // The ratio runs from 0, the height of the camera path, to 1, her own height. A full change
    // takes half a second, so boarding or leaving the helicopter causes no jump.
    _heightBlendRatio = Math::MoveTowards(_heightBlendRatio, blendGoal, HEIGHT_BLEND_RATE * Time::Delta());
    const Vector3 aim{AimX(), Math::Lerp(_cameraPathHeight, heroine.y, _heightBlendRatio), heroine.z};

    // Has to come before the position, which is measured backwards along the rotation that this
    // call updates.
    const float pitch = TurnTowards(aim);
    const float drop = Math::Lerp(_lookDownByPitchRange.x, _lookDownByPitchRange.y, pitch * _lookDownByPitchMulti);
    const Vector3 desired = aim + _finalRotation * Axis::BACK * _pullBackDistance + Axis::DOWN * drop;
    // The cap matters in long frames: a smoothing of 10 and a frame of 0.2 seconds would give 2
    // and throw the camera past its goal, whereas 1 lands on it.
    _finalPosition = glm::mix(_finalPosition, desired, glm::min(_perAxisSmooth * Time::Delta(), 1.0f));
    UpdateFieldOfView();
}

// Keeps the aim from moving back at the start of a run. With her at 20, the reset x at 30 and a
// look-ahead of 4, the aim holds at 30 until she passes 26 in play. From then on the flag stays
// set until the next Reset(), and the aim follows her freely.
float CameraController::AimX() {
    const float aimX = Player::_pInstance()->_pPosition3D().x + _lookAheadDistance;
    _havePastCameraResetX = _havePastCameraResetX || (GameStateController::IsPlaying() && aimX > _resetCameraX);
    return _havePastCameraResetX ? aimX : std::max(aimX, _resetCameraX);
}

// Over a section without a camera path the last height is kept, which avoids a sudden drop or
// rise.
void CameraController::UpdateCameraPathHeight() {
    const Ref<LevelSection> section = LevelController::_pInstance()->GetLevelSectionPlayerIsOn();
    if (const Ref<WaypointPath> path = section ? section->_pCameraPath() : nullptr) {
        const Vector3 heroine = Player::_pInstance()->_pPosition3D();
        _cameraPathHeight = path->PointAt(path->ClosestPosition(heroine, PATH_STEPS_PER_SEGMENT)).y;
    }
}

// The limits apply to the goal, and two smoothings follow in a row: the dynamic target chases the
// goal, and the final rotation chases that target, which softens abrupt changes. The pitch
// returned is the limited goal, not the smoothed angle.
float CameraController::TurnTowards(Vector3 aim) {
    const float lookDown = (aim.y + aim.z) * _lookDownAngleMulti;
    const float wander = Math::PerlinNoise(Time::Now() * _perlinSpeed, 0) * _perlinAmplitude;
    const float pitch = Math::Clamp(_centerRotation.x + lookDown, _minRotation.x, _maxRotation.x);
    const float yaw = Math::Clamp(_centerRotation.y + wander, _minRotation.y, _maxRotation.y);
    _dynamicTargetRotation =
        Math::Lerp(_dynamicTargetRotation, Math::Euler(pitch, yaw, 0), Time::Delta() * _dynamicTargetRotationSmooth);
    _finalRotation = Math::Lerp(_finalRotation, _dynamicTargetRotation, Time::Delta() * _rotationSmooth);
    return pitch;
}

void CameraController::UpdateFieldOfView() {
    const Ref<Player> player = Player::_pInstance();
    const Vector3 heroine = player->_pPosition3D();
    // The transform still holds what was applied in the previous frame, since this frame's values
    // are written only at the end.
    const Vector3 toHeroine = heroine + Axis::UP * _fovPlayerYOffset - GetTransform().Position();
    const Vector3 forward = GetTransform().Forward();
    // Only z and y enter the angle, so her being ahead or behind along x does not widen the view.
    const float offCentre = Math::Angle(Vector2(toHeroine.z, toHeroine.y), Vector2(forward.z, forward.y));
    const float excess = std::max(0.0f, offCentre - _fovAngleThreshhold);
    const float fallSpeed = std::max(0.0f, -player->_pVelocity2D().y);
    // Inside the threshold the excess is 0 and the view returns to its narrow end. At 12 degrees
    // with a threshold of 8 the excess is 4, and factors adding up to 0.05 give 0.2, a fifth of
    // the way to the wide end.
    const float widening = excess * (_fovByOffsetMulti + _fovByHeightMulti * heroine.y + _fovBySpeedMulti * fallSpeed);
    _finalFOV = Math::Lerp(_finalFOV, Math::Lerp(_fovRange.x, _fovRange.y, widening), Time::Delta() * _fovSmoothing);
}

// Overrides the position that Follow() has just set, but keeps its rotation and field of view. The
// height stays as it was at death, while x glides to the resting point.
void CameraController::CentreOnDeath() {
    // Zero progress marks the first frame of a death, the only moment at which the start is
    // recorded. Reset() restores it.
    if (_deathProgress == 0) {
        _deathStartPosition = _finalPosition;
    }
    _deathProgress = Math::Clamp01(_deathProgress + Time::Delta() / DEATH_CENTER_TIME);
    const float restingX = Player::_pInstance()->_pPosition3D().x - DEATH_TRAIL_DISTANCE;
    _finalPosition =
        Math::Lerp(_deathStartPosition, Vector3(restingX, _deathStartPosition.y, _finalPosition.z), _deathProgress);
}

void CameraController::Shake() {
    if (_cameraShakeTimer <= 0) {
        return;
    }
    // Counted down before the intensity is read, so the last frame of a shake adds nothing.
    _cameraShakeTimer = std::max(0.0f, _cameraShakeTimer - Time::Delta());
    const float along = Time::Now() * _cameraShakeSpeed;
    const Vector2 noise{Math::PerlinNoise(SHAKE_SEEDS.x, along), Math::PerlinNoise(SHAKE_SEEDS.y, along)};
    // Subtracting 0.5 centres the noise, so that it pushes both ways: 0.8 becomes 0.3 and 0.2
    // becomes -0.3. The depth is not shaken.
    _finalPosition += Vector3(noise - 0.5f, 0) * GetCurrentShakeIntensity() * _cameraShakeMultiplier;
}

// The correction is zero at the baseline aspect. With a baseline of 0.5, a screen of 0.4 and a
// multiplier of 1 it is 0.5 / 0.4 - 1 = 0.25. It is added only to the values handed on, never to
// the `_final` fields, where it would pile up from frame to frame.
void CameraController::ApplyWithAspectCorrection() {
    const Vector2 screen = Display::Size();
    const float correction = _aspectMultiplier * (_aspectBaseline / (screen.x / screen.y) - 1);
    GetTransform().SetPosition(_finalPosition + _aspectPositionOffset * correction);
    GetTransform().SetRotation(_finalRotation * Math::Euler(correction * _aspectXAngleOffset, 0, 0));
    _camera->SetFieldOfView(_finalFOV + correction * _aspectFOVOffset);
}
