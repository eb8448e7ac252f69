#pragma once

#include "shell/sound/LoopingSound.h"

namespace engine {
class ParticleSystem;
}

/// Where a drone hovers.
class DroneSpawn : public Component {
    ENGINE_TYPE(DroneSpawn, Component)
};

/// A hazard that hovers about its spawn point and explodes when touched. It cannot be shot.
class Drone : public Component {
    ENGINE_TYPE(Drone, Component)

public:
    enum class eState { INACTIVE, ACTIVE, EXPLODING };

    void Spawn(const DroneSpawn& spawner);
    void Despawn();
    void SetExploded();
    void WorldOffset(float x);
    void StopAudio() { _audioSource.Stop(); }

    eState _pState() const { return _state; }

private:
    void OnStep() override;
    void OnFrame() override;
    void OnDisable() override { StopAudio(); }

    Vector3 _moveSpeeds;
    Vector3 _moveAmplitudes;
    Vector3 _rotateSpeeds;
    Vector3 _rotateAmplitudes;
    float _propSpeed = 0;
    Ref<SceneObject> _visualObject;
    std::vector<Ref<ParticleSystem>> _explosionParts;
    std::vector<Ref<Transform>> _props;

    eState _state = eState::INACTIVE;
    float _despawnTime = 0;
    float _animationTimer = 0;
    Vector3 _startPosition;
    Quaternion _startRotation;
    float _propAngle = 0;
    LoopingSound _audioSource;
};

/// Spins the propellers of a drone that is only scenery.
class DroneAnim : public Component {
    ENGINE_TYPE(DroneAnim, Component)

    void OnFrame() override;

    std::vector<Ref<Transform>> _props;
    float _propAngle = 0;
};
