#pragma once

#include "engine/Engine.h"
#include "engine/animation/InverseKinematics.h"

class KyrelEffectsController;
class Player;

namespace engine {
class Renderer;
}

/// The heroine's animated body. It follows her, picks its animation from her precomputed path, and bends towards her
/// target (PlayerVisualAim.cpp). It changes nothing in the simulation.
class PlayerVisual : public Component, public IAnimatorIk {
    ENGINE_TYPE(PlayerVisual, Component)

public:
    // The numbers of these reach the animator.
    enum class eState {
        NONE,
        IDLE,
        RUNNING,
        JUMP_INTO,
        JUMP_MIDDLE,
        JUMP_LANDING,
        DEAD,
        HELICOPTER_RIDE,
        OBSTACLE_HIT
    };
    enum class eJumpMiddle { STANDARD, ROLL_BACK, ROLL_FORWARD, EXPANDED_FLIP, FORWARD_DIVE };
    enum class eJumpLand { STANDARD, STANDARD_HEAVY, SLIDE_LEFT, SLIDE_RIGHT, FORWARD_ROLL };
    enum class eDeath { DEATH_BACK, DEATH_FORWARD, DEATH_BACK_STILL, DEATH_OBSTACLE };
    enum class eUpperBodyState { NONE };

    void Initialise();
    void Reset();
    void WorldOffset(float x);
    /// False when it is in that state already.
    bool SetState(eState state);
    void SetFlashingMeshesVisible(bool isVisible);

    eState _pMoveState() const { return _moveState; }
    Vector3 _pBeltPosition() const;
    float _pJumpLandProgress() const;

    /// Where the helicopter's hook grips her.
    Ref<Transform> _hookHoldTransform;

private:
    void OnFrame() override;
    /// After the heroine has been placed for this frame.
    int CallOrder() const override { return 10; }
    void OnAnimatorIk(IkGoals& goals) override;

    void FollowPlayer();
    void UpdateAlive();
    void UpdateDead();
    void UpdateRide();
    void StandIdle();
    void ChooseMoveState();
    void FeedAnimator();
    eJumpMiddle ChooseJumpMiddle() const;
    eDeath ChooseDeath() const;
    void BeginLanding();
    void GroundImpact(float force);
    Quaternion AlongLandingSurface() const;
    void TurnTowards(Quaternion rotation);
    void UpdateFootfalls();
    void FadeUpperBody();

    void BendSpine(float seconds);
    Vector3 SpineGoal() const;
    float ArmBlendRate() const;
    void AimArm(IkGoals& goals, float seconds);

    /// By `eJumpLand`.
    std::vector<float> _jumpLandTimes{0.3f, 0.5f, 0.7f, 0.7f, 0.6f};
    float _fallDistanceSlide = 1;
    float _fallDistanceEasy = 4;
    float _fallDistanceMedium = 7;
    float _jumpAnimShortTime = 0.6f;
    float _jumpAnimMediumTime = 0.8f;
    Vector3 _positionSmoothing{100, 20, 10};
    Vector3 _positionOffset{0, -0.5f, 0};
    /// Run cycles for each unit of distance.
    float _runCycleSpeed = 0.2f;
    float _rotationSmoothing = 20;
    float _spineRotationSpeed = 180;
    std::vector<Ref<Renderer>> _flashingMeshes;
    Ref<Transform> _lookMarker;
    Ref<Transform> _rightShoulderPointer;
    Ref<Transform> _hipsTransform;
    Vector3 _rightHandIKOffset;
    Ref<KyrelEffectsController> _effectsController;

    Ref<Player> _player;
    Ref<Animator> _animator;
    std::vector<Ref<Transform>> _spineBones;
    eState _moveState = eState::NONE;
    int _startStateFrames = 0;
    Quaternion _defaultRotation;
    Vector3 _position;
    Quaternion _rotation;
    float _runCycleNormalised = 0;
    bool _isFootFallFirst = true;
    float _jumpLandTimerMax = 0;
    float _jumpLandTimer = 0;
    Quaternion _jumpLandRotation;
    eUpperBodyState _upperBodyState = eUpperBodyState::NONE;
    float _upperBodyWeight = 0;
    Vector3 _spineRotation;
    float _rightHandIKBlend = 0;
    Vector3 _rightHandIKDirection = Axis::RIGHT;
    Quaternion _rightHandIKRotation;
};
