#pragma once

#include "engine/Engine.h"

namespace engine {
class Animator;
}

class Enemy;

/// An enemy's body. It follows the simulation smoothly, chooses the animation, turns the spine to aim and twitches
/// when hit. The animator's variants are numbered as these enumerations are.
class EnemyVisual : public Component {
    ENGINE_TYPE(EnemyVisual, Component)

public:
    enum class eState { NONE, IDLE, DEAD, RUNNING, KNEELING, VICTORY };
    enum class eIdle { FAN, NECK_STRETCH, GUESTURE, GUESTURE_BEHIND, ARM_STRETCH, DEFEATED, MAX_COUNT };
    enum class eDeath { GROIN, FALL_BACK, FLY_BACK, SHOULDER_TWIST_RIGHT, SHOULDER_TWIST_LEFT, BACK_FLIP, MAX_COUNT };
    enum class eVictory {
        CHICKEN,
        TWIST,
        MACERENA,
        GANGNAM,
        RUNNING_MAN,
        TWERK,
        MARASCHINO,
        SILLY1,
        SILLY2,
        MAX_COUNT
    };
    enum class eUpperBodyState { NONE, PISTOL_AIM, RIFLE_AIM };

    void Initialise(Enemy& enemy);
    void Activate();
    void OnBulletHit();
    void WorldOffset(float x);

private:
    void OnFrame() override;
    void OnLateFrame() override;
    /// After the enemy has placed its object.
    int CallOrder() const override { return 1; }

    bool IsAiming() const;
    void FollowEnemy();
    eState WantedState() const;
    void SetState(eState state);
    eDeath ChooseDeath() const;
    Quaternion LieAlongPath() const;
    void UpdateRunCycle();
    void UpdateUpperBody();
    Vector3 SpineTurnToPlayer() const;

    Vector3 _positionSmoothing{20, 20, 10};
    Vector3 _positionOffset{0, -0.5f, 0};
    /// Cycles for each unit walked: x straight along the facing, y sideways.
    Vector2 _runCycleSpeedForward{0.25f, 0.35f};
    Vector2 _runCycleSpeedBackward{0.4f, 0.5f};
    float _rotationSmoothing = 20;
    float _spineRotationSpeed = 180;
    std::vector<Ref<Transform>> _spineJoints;
    Ref<Transform> _aimTransform;
    Ref<Transform> _shoulderCenterSpine;

    eState _state = eState::NONE;
    Ref<Enemy> _enemy;
    Ref<Animator> _animator;
    Vector3 _position;
    Quaternion _rotation;
    Quaternion _deathRotation;
    float _runCycleNormalised = 0;
    float _upperBodyWeight = 0;
    Vector3 _facingSpineRotation;
    Vector3 _injurySpineRotation;
};
