/*
 * Moves a piece of scenery along a path, and adds its sounds, particles and short hit animations.
 * `Initialise` attaches the extrapolator and resets the object, after which the activation and
 * contact triggers can set it in motion. `OnStep` advances the distance and samples the paths into
 * a target pose, which it also feeds to the extrapolator; `OnFrame` writes the resulting pose to
 * the moving transform. The hit animation has its own timer and poses `_animationTransform` in
 * local space, whether or not the object is moving.
 */
#include "run/world/scenery/LevelDynamicObject.h"

#include "engine/animation/WaypointPath.h"
#include "engine/audio/AudioSource.h"
#include "engine/particles/ParticleSystem.h"
#include "foundation/GlobalDefines.h"
#include "run/heroine/PositionExtrapolator.h"
#include "run/world/scenery/AnimationCurves.h"
#include "shell/fidelity/FidelityFacade.h"
#include "shell/sound/SoundFacade.h"
#include "shell/state/GameStateController.h"

namespace {

// What is left of an engine's volume and pitch at the end of the path.
constexpr float IDLE_VOLUME = 0.1f;
constexpr float IDLE_PITCH = 0.3f;

} // namespace

ENGINE_DESCRIBE(LevelDynamicObject, type) {
    type.Field("_animationTransform", &LevelDynamicObject::_animationTransform)
        .Field("_kyrelContactAnim", &LevelDynamicObject::_kyrelContactAnim)
        .Field("_bulletHitAnim", &LevelDynamicObject::_bulletHitAnim)
        .Field("_animationScale", &LevelDynamicObject::_animationScale)
        .Field("_moveTransform", &LevelDynamicObject::_moveTransform)
        .Field("_moveMode", &LevelDynamicObject::_moveMode)
        .Field("_movementPath", &LevelDynamicObject::_movementPath)
        .Field("_movementSpeed", &LevelDynamicObject::_movementSpeed)
        .Field("_faceMode", &LevelDynamicObject::_faceMode)
        .Field("_orientationPath", &LevelDynamicObject::_orientationPath)
        .Field("_kyrelContactSound", &LevelDynamicObject::_kyrelContactSound)
        .Field("_bulletHitSound", &LevelDynamicObject::_bulletHitSound)
        .Field("_endOfPathSound", &LevelDynamicObject::_endOfPathSound)
        .Field("_engineSound", &LevelDynamicObject::_engineSound)
        .Field("_engineSoundPitch", &LevelDynamicObject::_engineSoundPitch)
        .Field("_engineSoundDiePathLength", &LevelDynamicObject::_engineSoundDiePathLength)
        .Field("_activateSound", &LevelDynamicObject::_activateSound)
        .Field("_shotParticleType", &LevelDynamicObject::_shotParticleType)
        .Field("_activationParticles", &LevelDynamicObject::_activationParticles);
}

// The engines have no one-shot group and fall to the default: `UpdateEngineSound` loops them
// instead. The empty result is what `SoundTriggered` takes as silence.
std::string_view LevelDynamicObject::GetSoundString(eSound sound) {
    switch (sound) {
    case eSound::BULLET_HIT_METAL:
        return GlobalDefines::SOUNDGROUP_BULLET_HIT_METAL;
    case eSound::BULLET_HIT_WOOD:
        return GlobalDefines::SOUNDGROUP_BULLET_HIT_WOOD;
    case eSound::BULLET_HIT_CONCRETE:
        return GlobalDefines::SOUNDGROUP_BULLET_HIT_CONCRETE;
    case eSound::BULLET_HIT_PLASTIC:
        return GlobalDefines::SOUNDGROUP_BULLET_HIT_PLASTIC;
    case eSound::CAR_BRAKES:
        return GlobalDefines::SOUNDGROUP_CAR_BRAKES;
    case eSound::TRUCK_BRAKES:
        return GlobalDefines::SOUNDGROUP_TRUCK_BRAKES;
    case eSound::WHEEL_SPIN:
        return GlobalDefines::SOUNDGROUP_WHEEL_SPIN;
    default:
        return {};
    }
}

// The length serves as lead time for the end of the path. Zero means that the sound needs none.
float LevelDynamicObject::GetSoundLength(eSound sound) {
    const bool isBrakes = sound == eSound::CAR_BRAKES || sound == eSound::TRUCK_BRAKES;
    return isBrakes ? SoundFacade::_pInstance()->GetFirstClipLength(GetSoundString(sound)) : 0;
}

void LevelDynamicObject::SoundTriggered(eSound sound, Vector3 position, Transform* part) {
    const std::string_view group = GetSoundString(sound);
    if (group.empty()) {
        return;
    }
    if (part != nullptr) {
        SoundFacade::_pInstance()->PlayOneShotSFX(group, *part);
    } else {
        SoundFacade::_pInstance()->PlayOneShotSFX(group, position);
    }
}

void LevelDynamicObject::Initialise() {
    if (!IsEnabled()) {
        return;
    }
    // Must come before `Reset`, whose call to `SamplePath` feeds the extrapolator without checking
    // for it.
    _positionExtrapolator = Owner().GetOrAddComponent<PositionExtrapolator>();
    Reset();
    if (_activationParticles && FidelityFacade::_pInstance()->_pIsLowFidelity()) {
        // `HasParticles` looks at this switch, so at low fidelity the later calls to play or clear
        // the particles are skipped.
        _activationParticles->Owner().SetActive(false);
    }
}

void LevelDynamicObject::Reset() {
    if (!IsEnabled()) {
        return;
    }
    _isActivated = false;
    _isContacted = false;
    _isMoving = false;
    _hasPlayedEndOfPathSound = false;
    _engineSoundSource.Forget();
    if (_moveTransform) {
        // The distance goes back to zero before sampling, so the sample is the start of the path.
        // It is written to the transform here because `OnFrame` does so only while the object
        // moves.
        _movementDistance = 0;
        SamplePath();
        _moveTransform->SetPosition(_moveTransformPosition);
        _moveTransform->SetRotation(_moveTransformRotation);
    }
    PoseAnimatedPart(Vector3(0), Vector3(0));
    if (HasParticles()) {
        _activationParticles->StopAndClear();
    }
}

void LevelDynamicObject::Deactivate() {
    _engineSoundSource.Stop();
}

void LevelDynamicObject::WorldOffset(float x) {
    // The stored sample and the extrapolator have to shift together, since `OnFrame` may take the
    // position from either.
    _moveTransformPosition.x += x;
    if (_positionExtrapolator) {
        _positionExtrapolator->WorldOffset(x);
    }
}

void LevelDynamicObject::OnActivationTrigger() {
    // The exchange returns the old value, so only the first trigger after a `Reset` gets past this
    // line.
    if (std::exchange(_isActivated, true)) {
        return;
    }
    // Keeps an object moving that a contact has already set off, even though its mode is not
    // ON_ACTIVATION.
    _isMoving = _isMoving || _moveMode == eMoveMode::ON_ACTIVATION;
    if (HasParticles()) {
        _activationParticles->Play();
    }
    SoundTriggered(_activateSound, _animationTransform);
}

void LevelDynamicObject::OnContactTrigger(Transform& triggerPart) {
    if (std::exchange(_isContacted, true)) {
        return;
    }
    _isMoving = _isMoving || _moveMode == eMoveMode::ON_COLLISION;
    SoundTriggered(_kyrelContactSound, &triggerPart);
    StartAnimation(_kyrelContactAnim);
}

// Has no guard like those of the two triggers: each hit makes its particle and sound again and
// restarts the animation from the beginning.
void LevelDynamicObject::BulletContact(Vector3 point, Vector3 normal) {
    ProjectileEffectsManager::_pInstance()->MakeParticleOfType(_shotParticleType, point, normal);
    SoundTriggered(_bulletHitSound, point);
    StartAnimation(_bulletHitAnim);
}

void LevelDynamicObject::OnStep() {
    if (!_positionExtrapolator || GameStateController::_pGameState() != GameStateController::eGameState::PLAYING) {
        return;
    }
    _positionExtrapolator->StartFixedUpdate();
    if (_isMoving) {
        _movementDistance += _movementSpeed * Time::STEP;
    }
    // Sampling goes on at rest too, so the extrapolator already holds the current pose when a
    // trigger starts the motion.
    SamplePath();
}

void LevelDynamicObject::OnFrame() {
    if (_isMoving && _moveTransform) {
        // Outside play no steps are taken, and the last one's motion must not be extended for ever.
        const bool isStepping = GameStateController::IsPlaying();
        // Position and rotation are decided apart, because an object can follow a path unsteered,
        // or turn towards an orientation path without a movement path.
        if (FollowsPath()) {
            _moveTransform->SetPosition(isStepping ? _positionExtrapolator->GetExtrapolatedPosition()
                                                   : _moveTransformPosition);
        }
        if (IsSteered()) {
            _moveTransform->SetRotation(isStepping ? _positionExtrapolator->GetExtrapolatedRotation()
                                                   : _moveTransformRotation);
        }
        if (_movementPath) {
            UpdateEngineSound();
            UpdateEndOfPathSound();
        }
    }
    UpdateAnimation();
}

bool LevelDynamicObject::FollowsPath() const {
    return _moveMode != eMoveMode::NONE && _movementPath;
}

// A face mode whose path is missing counts as unsteered. `SamplePath` relies on this when it uses
// the path without a check of its own.
bool LevelDynamicObject::IsSteered() const {
    return (_faceMode == eFaceMode::MOVE_PATH && _movementPath) ||
           (_faceMode == eFaceMode::ORIENTATION_PATH && _orientationPath);
}

bool LevelDynamicObject::HasParticles() const {
    return _activationParticles && _activationParticles->Owner().IsActiveSelf();
}

// Needs `_movementPath`. The result turns negative past the end, because nothing caps
// `_movementDistance` while the object moves.
float LevelDynamicObject::RemainingPath() const {
    return _movementPath->MaxPosition() - _movementDistance;
}

void LevelDynamicObject::SamplePath() {
    if (!_moveTransform) {
        return;
    }
    // Without a path the transform's own position is read back as the sample, so the extrapolator
    // receives a valid pose in either case.
    _moveTransformPosition = FollowsPath() ? _movementPath->PointAt(_movementDistance) : _moveTransform->Position();
    if (!IsSteered()) {
        _moveTransformRotation = _moveTransform->Rotation();
    } else if (_faceMode == eFaceMode::MOVE_PATH) {
        _moveTransformRotation = _movementPath->OrientationAt(_movementDistance);
    } else {
        // Uses the position sampled above, so the order matters. At a distance of 12 the object
        // stands at 12 on the movement path and faces the point at 12 on the orientation path.
        _moveTransformRotation =
            Math::LookRotation(_orientationPath->PointAt(_movementDistance) - _moveTransformPosition);
    }
    _positionExtrapolator->UpdatePosition(_moveTransformPosition);
    _positionExtrapolator->UpdateRotation(_moveTransformRotation);
}

void LevelDynamicObject::UpdateEngineSound() {
    if (const Ref<AudioSource> engine = _engineSoundSource.Source()) {
        // The engine dies down over the last stretch of the path. With a stretch of 20 and 10
        // units left, power is 0.5, which gives a volume of 0.55 and 0.65 of the set pitch. Beyond
        // the end the clamp holds both at their idle values.
        const float power = Math::Clamp01(RemainingPath() / _engineSoundDiePathLength);
        engine->SetVolume(Math::Lerp(IDLE_VOLUME, 1, power));
        engine->pitch = Math::Lerp(IDLE_PITCH, 1, power) * _engineSoundPitch;
    } else if (GameStateController::IsPlaying() &&
               (_engineSound == eSound::CAR_ENGINE || _engineSound == eSound::TRUCK_ENGINE)) {
        // Only play starts it. The end of a mission stops every loop, and a car still on its way must not start its
        // engine again over the results; one that is silenced during a pause comes back when play resumes.
        const char* group = _engineSound == eSound::CAR_ENGINE ? GlobalDefines::SOUNDGROUP_CAR_MOVING
                                                               : GlobalDefines::SOUNDGROUP_TRUCK_MOVING;
        _engineSoundSource.Start(group, *_moveTransform);
    }
}

void LevelDynamicObject::UpdateEndOfPathSound() {
    // Brakes start early enough to finish at the end of the path: a clip of 2 seconds at a speed
    // of 10 begins once fewer than 20 units remain. Other sounds have a length of 0 and wait until
    // the distance has passed the end. The flag holds until `Reset`.
    if (!_hasPlayedEndOfPathSound && GetSoundLength(_endOfPathSound) > RemainingPath() / _movementSpeed) {
        _hasPlayedEndOfPathSound = true;
        SoundTriggered(_endOfPathSound, _moveTransform);
    }
}

// Also the way to stop: NONE ends the animation, and the zero pose removes whatever offset its
// last frame left.
void LevelDynamicObject::StartAnimation(eAnimations animation) {
    _playingAnimation = animation;
    _animationTimer = 0;
    PoseAnimatedPart(Vector3(0), Vector3(0));
}

void LevelDynamicObject::UpdateAnimation() {
    if (_playingAnimation == eAnimations::NONE) {
        return;
    }
    const AnimationCurves::AnimationValues& values = AnimationCurves::_pInstance()->GetAnim(_playingAnimation);
    // The timer runs in curve time, not seconds. With a speed of 2, an end time of 1 is reached
    // after half a second.
    _animationTimer += Time::Delta() * values._speed;
    if (_animationTimer < values._endTime) {
        // The scale applies to the movement alone; the rotation plays at full size.
        PoseAnimatedPart(values.PositionAt(_animationTimer) * _animationScale, values.DegreesAt(_animationTimer));
    } else {
        StartAnimation(eAnimations::NONE);
    }
}

// Overwrites the part's local position and angles instead of adding to them, so its rest pose has
// to be the local zero.
void LevelDynamicObject::PoseAnimatedPart(Vector3 position, Vector3 degrees) {
    if (_animationTransform) {
        _animationTransform->SetLocalPosition(position);
        _animationTransform->SetLocalEulerAngles(degrees);
    }
}
