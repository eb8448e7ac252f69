/*
 * Runs a pooled missile as a state machine: it waits unseen at its spawn point, flies once the
 * player is near, and ends by exploding or by going straight back to the pool. Spawn must come
 * first, as it sets the start position and the spawner that the later steps read. OnStep takes the
 * decisions on time and distance, while OnFrame only animates the body and the laser. SetExploded
 * may also come from outside, and OnStep then despawns the missile when the explosion's time is
 * up.
 */
#include "run/hostiles/hazards/Missile.h"

#include "engine/particles/ParticleSystem.h"
#include "engine/physics/Collider.h"
#include "foundation/GlobalDefines.h"
#include "run/camera/CameraController.h"
#include "run/heroine/Player.h"
#include "run/hostiles/hazards/MissileManager.h"
#include "shell/sound/SoundFacade.h"

namespace {

constexpr float CAM_SHAKE_DISTANCE = 5;
constexpr float DEATH_TIME = 2;
constexpr float WARNING_SOUND_DELAY = 0.5f;
constexpr float ENGINE_SOUND_DELAY = 0.5f;
constexpr float WOBBLE_SCALE = 0.002f;

} // namespace

ENGINE_DESCRIBE(MissileSpawn, type) {
    type.Field("_activateDistance", &MissileSpawn::_activateDistance)
        .Field("_deactiveDistance", &MissileSpawn::_deactiveDistance)
        .Field("_explodeOnDeactivate", &MissileSpawn::_explodeOnDeactivate);
}

ENGINE_DESCRIBE(Missile, type) {
    type.Field("_speed", &Missile::_speed)
        .Field("_missleWobbleSpeed", &Missile::_missleWobbleSpeed)
        .Field("_missleAmplitude", &Missile::_missleAmplitude)
        .Field("_missleRotation", &Missile::_missleRotation)
        .Field("_laserSize", &Missile::_laserSize)
        .Field("_laserGrowSpeed", &Missile::_laserGrowSpeed)
        .Field("_visualObject", &Missile::_visualObject)
        .Field("_laserObject", &Missile::_laserObject)
        .Field("_missilePivot", &Missile::_missilePivot)
        .Field("_jetTrailPart", &Missile::_jetTrailPart)
        .Field("_explosionParts", &Missile::_explosionParts)
        .Field("_collider", &Missile::_collider)
        .Field("_cameraShakeHitLength", &Missile::_cameraShakeHitLength)
        .Field("_cameraShakeHitIntensity", &Missile::_cameraShakeHitIntensity)
        .Field("_cameraShakeFlyByLength", &Missile::_cameraShakeFlyByLength)
        .Field("_cameraShakeFlyByIntensity", &Missile::_cameraShakeFlyByIntensity);
}

void Missile::Spawn(const MissileSpawn& spawner) {
    MissileManager::_pInstance()->SetActive(*this, true);
    Owner().SetActive(true);
    _state = eState::WAITING_FOR_RANGE;
    _spawner = &spawner;
    _startPosition = spawner.GetTransform().Position();
    GetTransform().SetPosition(_startPosition);
    GetTransform().SetRotation(spawner.GetTransform().Rotation());
    _animationTimer = 0;
    _travelledDistance = 0;
    // The object itself is active so that its steps can watch the distance, but body, laser and
    // collider stay off until launch.
    ShowBody(false);
    SetLaserScale(0);
}

void Missile::Despawn() {
    MissileManager::_pInstance()->SetActive(*this, false);
    _state = eState::INACTIVE;
    _jetTrailPart->StopAndClear();
    for (const Ref<ParticleSystem>& explosion : _explosionParts) {
        explosion->StopAndClear();
    }
    Owner().SetActive(false);
}

void Missile::ShowBody(bool isShown) {
    _visualObject->SetActive(isShown);
    _laserObject->SetActive(isShown);
    _collider->SetEnabled(isShown);
}

void Missile::SetLaserScale(float scale) {
    _laserScale = scale;
    Transform& laser = _laserObject->GetTransform();
    laser.SetLocalScale({scale, laser.LocalScale().y, scale});
}

float Missile::DistanceToPlayer() const {
    // Only the x axis counts, so a player far above or below still sets the missile off.
    return std::abs(Player::_pInstance()->_pPosition3D().x - GetTransform().Position().x);
}

void Missile::OnStep() {
    if (_state == eState::INACTIVE) {
        return;
    }
    // This test comes first because the branches below read the spawner. An exploding missile no
    // longer needs it and waits for its time instead.
    if (_state == eState::EXPLODING ? Time::Now() > _despawnTime : !_spawner) {
        Despawn();
    } else if (_state == eState::WAITING_FOR_RANGE && DistanceToPlayer() < _spawner->_activateDistance) {
        Launch();
    } else if (_state == eState::ACTIVE) {
        Fly();
    }
}

void Missile::Launch() {
    _state = eState::ACTIVE;
    ShowBody(true);
    _jetTrailPart->Play();
    // Both sound timers are shared by all missiles. After a launch at 10.0, one at 10.3 makes
    // neither sound and one at 10.6 makes both again.
    if (Time::Now() > _nextWarningSound) {
        _nextWarningSound = Time::Now() + WARNING_SOUND_DELAY;
        SoundFacade::_pInstance()->PlayOneShotSFX(GlobalDefines::SOUNDGROUP_PROXIMITY_WARNING);
    }
    if (Time::Now() > _nextMissleEngine) {
        _nextMissleEngine = Time::Now() + ENGINE_SOUND_DELAY;
        _audioSource.Start(GlobalDefines::SOUNDGROUP_MISSILE_ENGINE, GetTransform());
    }
}

void Missile::Fly() {
    Transform& missile = GetTransform();
    _travelledDistance += Time::STEP * _speed;
    // The position is worked out afresh from the start and the distance flown, so the wobble never
    // piles up. With the default wobble speed of 360 the angle is 0.72 radians for each unit
    // flown, a full swing about every 8.7 units.
    const float wobble = std::sin(_travelledDistance * _missleWobbleSpeed * WOBBLE_SCALE) * _missleAmplitude;
    missile.SetPosition(_startPosition + missile.Forward() * _travelledDistance + missile.Up() * wobble);
    // This holds on each step within range, so the shake is asked for again and again as the
    // missile passes.
    if (DistanceToPlayer() < CAM_SHAKE_DISTANCE) {
        CameraController::_pInstance()->AddCameraShake(_cameraShakeFlyByLength, _cameraShakeFlyByIntensity);
    }
    if (_travelledDistance < _spawner->_deactiveDistance) {
        return;
    }
    if (_spawner->_explodeOnDeactivate) {
        SetExploded(false);
    } else {
        Despawn();
    }
}

void Missile::OnFrame() {
    if (_state != eState::ACTIVE) {
        return;
    }
    _animationTimer += Time::Delta() * _missleWobbleSpeed;
    _missilePivot->SetLocalEulerAngles(glm::sin(Vector3(1, 2, 0.75f) * _animationTimer) * _missleRotation);
    // With the default values the laser widens from 0 to 0.15 in 0.15 seconds and then holds.
    SetLaserScale(std::min(_laserScale + Time::Delta() * _laserGrowSpeed, _laserSize));
}

void Missile::SetExploded(bool hitPlayer) {
    // The exchange sets the new state and tests the old one together, so a second call neither
    // replays the effects nor puts off the despawn.
    if (std::exchange(_state, eState::EXPLODING) == eState::EXPLODING) {
        return;
    }
    _despawnTime = Time::Now() + DEATH_TIME;
    SoundFacade::_pInstance()->PlayOneShotSFX(GlobalDefines::SOUNDGROUP_EXPLOSION, GetTransform().Position());
    ShowBody(false);
    _jetTrailPart->Stop();
    for (const Ref<ParticleSystem>& explosion : _explosionParts) {
        explosion->Play();
    }
    if (hitPlayer) {
        CameraController::_pInstance()->AddCameraShake(_cameraShakeHitLength, _cameraShakeHitIntensity);
    }
    StopAudio();
}

void Missile::WorldOffset(float x) {
    GetTransform().Move({x, 0, 0});
    // Fly builds the position from the start point, so without this the next step would throw the
    // missile back by x.
    _startPosition.x += x;
}
