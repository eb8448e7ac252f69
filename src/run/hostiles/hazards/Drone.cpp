/*
 * Makes a drone hover about its spawn point and blow up. `Spawn` makes it active, `SetExploded`
 * hides the body and starts the particles, and `OnStep` calls `Despawn` once the death time has
 * passed. It moves only while active, and each frame's pose is worked out from the start pose and
 * a timer, not from the last pose, so errors do not build up. `DroneAnim` turns propellers alone,
 * at a fixed speed.
 */
#include "run/hostiles/hazards/Drone.h"

#include "engine/particles/ParticleSystem.h"
#include "foundation/GlobalDefines.h"
#include "run/hostiles/hazards/DroneManager.h"
#include "shell/sound/SoundFacade.h"

namespace {

constexpr float DEATH_TIME = 2;
constexpr float PROP_SPEED = 1080;
/// Each axis reads its own row of the noise.
constexpr Vector3 MOVE_NOISE_ROWS{0.13f, 0.25f, 0.37f};
constexpr Vector3 ROTATE_NOISE_ROWS{0.41f, 0.52f, 0.66f};

// Noise from 0 to 1 becomes -0.5 to 0.5, so an amplitude is the whole width of the swing: 2 moves
// the drone about 1 to either side.
Vector3 CentredNoise(Vector3 times, Vector3 rows) {
    return Vector3(Math::PerlinNoise(times.x, rows.x), Math::PerlinNoise(times.y, rows.y),
                   Math::PerlinNoise(times.z, rows.z)) -
           0.5f;
}

void SpinPropellers(const std::vector<Ref<Transform>>& propellers, float& angle, float speed) {
    // Wrapped at 360 so that the angle stays small and exact. At 1080 a second, a frame of 0.02
    // seconds adds 21.6.
    angle = Math::Repeat(angle + Time::Delta() * speed, 360);
    for (const Ref<Transform>& propeller : propellers) {
        propeller->SetLocalEulerAngles({0, angle, 0});
    }
}

} // namespace

ENGINE_DESCRIBE(DroneSpawn, type) {}

ENGINE_DESCRIBE(Drone, type) {
    type.Field("_moveSpeeds", &Drone::_moveSpeeds)
        .Field("_moveAmplitudes", &Drone::_moveAmplitudes)
        .Field("_rotateSpeeds", &Drone::_rotateSpeeds)
        .Field("_rotateAmplitudes", &Drone::_rotateAmplitudes)
        .Field("_propSpeed", &Drone::_propSpeed)
        .Field("_visualObject", &Drone::_visualObject)
        .Field("_explosionParts", &Drone::_explosionParts)
        .Field("_props", &Drone::_props);
}

ENGINE_DESCRIBE(DroneAnim, type) {
    type.Field("_props", &DroneAnim::_props);
}

void Drone::Spawn(const DroneSpawn& spawner) {
    DroneManager::_pInstance()->SetActive(*this, true);
    _state = eState::ACTIVE;
    _startPosition = spawner.GetTransform().Position();
    _startRotation = spawner.GetTransform().Rotation();
    GetTransform().SetPosition(_startPosition);
    GetTransform().SetRotation(_startRotation);
    _animationTimer = 0;
    // An earlier explosion may have left the body hidden.
    _visualObject->SetActive(true);
    Owner().SetActive(true);
    _audioSource.Start(GlobalDefines::SOUNDGROUP_DRONE, GetTransform());
}

void Drone::Despawn() {
    DroneManager::_pInstance()->SetActive(*this, false);
    _state = eState::INACTIVE;
    for (const Ref<ParticleSystem>& explosion : _explosionParts) {
        // Clears particles still in the air, so that they do not show when the drone is used
        // again.
        explosion->StopAndClear();
    }
    Owner().SetActive(false);
}

void Drone::OnFrame() {
    if (_state != eState::ACTIVE) {
        return;
    }
    _animationTimer += Time::Delta();
    const Vector3 drift = CentredNoise(_moveSpeeds * _animationTimer, MOVE_NOISE_ROWS) * _moveAmplitudes;
    const Vector3 tilt = CentredNoise(_rotateSpeeds * _animationTimer, ROTATE_NOISE_ROWS) * _rotateAmplitudes;
    GetTransform().SetPosition(_startPosition + drift);
    GetTransform().SetRotation(_startRotation * Math::Euler(tilt));
    SpinPropellers(_props, _propAngle, _propSpeed);
}

void Drone::OnStep() {
    if (_state == eState::EXPLODING && Time::Now() > _despawnTime) {
        Despawn();
    }
}

void Drone::SetExploded() {
    // A second hit during the explosion changes nothing; otherwise it would replay the sound and
    // put off the despawning.
    if (std::exchange(_state, eState::EXPLODING) == eState::EXPLODING) {
        return;
    }
    _despawnTime = Time::Now() + DEATH_TIME;
    SoundFacade::_pInstance()->PlayOneShotSFX(GlobalDefines::SOUNDGROUP_EXPLOSION, GetTransform().Position());
    _visualObject->SetActive(false);
    for (const Ref<ParticleSystem>& explosion : _explosionParts) {
        explosion->Play();
    }
    StopAudio();
}

void Drone::WorldOffset(float x) {
    GetTransform().Move({x, 0, 0});
    // `OnFrame` builds the position from the start, so without this the drone would jump back on
    // the next frame.
    _startPosition.x += x;
}

void DroneAnim::OnFrame() {
    SpinPropellers(_props, _propAngle, PROP_SPEED);
}
