#pragma once

#include "shell/sound/LoopingSound.h"

namespace engine {
class ParticleSystem;
}

/// Where a missile starts; it flies along this object's forward direction.
class MissileSpawn : public Component {
    ENGINE_TYPE(MissileSpawn, Component)

public:
    float _activateDistance = 20;
    /// The length of the flight.
    float _deactiveDistance = 50;
    bool _explodeOnDeactivate = false;
};

/// A missile that launches when the heroine comes near, behind a warning laser. It cannot be shot.
class Missile : public Component {
    ENGINE_TYPE(Missile, Component)

public:
    enum class eState { INACTIVE, WAITING_FOR_RANGE, ACTIVE, EXPLODING };

    void Spawn(const MissileSpawn& spawner);
    void Despawn();
    void SetExploded(bool hitPlayer);
    void WorldOffset(float x);
    void StopAudio() { _audioSource.Stop(); }

    eState _pState() const { return _state; }
    Vector3 _pVelocity() const { return GetTransform().Forward() * _speed; }

private:
    void OnStep() override;
    void OnFrame() override;
    void OnDisable() override { StopAudio(); }

    float DistanceToPlayer() const;
    void Launch();
    void Fly();
    void ShowBody(bool isShown);
    void SetLaserScale(float scale);

    // Missiles that launch together share one warning and one engine.
    static inline float _nextWarningSound = 0;
    static inline float _nextMissleEngine = 0;

    float _speed = 10;
    float _missleWobbleSpeed = 360;
    float _missleAmplitude = 10;
    float _missleRotation = 10;
    float _laserSize = 0.15f;
    float _laserGrowSpeed = 1;
    Ref<SceneObject> _visualObject;
    Ref<SceneObject> _laserObject;
    Ref<Transform> _missilePivot;
    Ref<ParticleSystem> _jetTrailPart;
    std::vector<Ref<ParticleSystem>> _explosionParts;
    Ref<Collider> _collider;
    float _cameraShakeHitLength = 1;
    float _cameraShakeHitIntensity = 0.5f;
    float _cameraShakeFlyByLength = 1;
    float _cameraShakeFlyByIntensity = 0.25f;

    eState _state = eState::INACTIVE;
    Ref<const MissileSpawn> _spawner;
    float _despawnTime = 0;
    float _animationTimer = 0;
    float _travelledDistance = 0;
    float _laserScale = 0;
    Vector3 _startPosition;
    LoopingSound _audioSource;
};
