#pragma once

#include "shell/sound/LoopingSound.h"

class LevelSection;
class PositionExtrapolator;

/// The support helicopter. It flies along the sections' helicopter paths, and can carry the heroine on its rope: after
/// a revive, as a boost or power-up, and out of a completed mission.
class Helicopter : public Component {
    ENGINE_TYPE(Helicopter, Component)

public:
    enum class eState { INACTIVE, FLYING, LEAVING };
    enum class eFlyMode { NORMAL, TRACK_PLAYER, EXTRACTION };
    /// The rope is let down to her, or she starts on the retracted rope, or she is not carried.
    enum class ePlayerMode { EXTEND_ROPE, INSTANT_ATTACH, NO_PLAYER };

    static Ref<Helicopter> _pInstance() { return _instance; }

    /// After `rideTime` she is set down over the next revive point.
    void Activate(eFlyMode flyMode, ePlayerMode playerMode, Vector3 startPosition, float rideTime);
    void Initialise() { Reset(); }
    void Reset();
    void WorldOffset(float x);

    eState _pState() const { return _state; }
    bool _pIsTrackingPlayer() const { return _state == eState::FLYING && _flyMode == eFlyMode::TRACK_PLAYER; }
    float _pRideTimer() const { return _rideTimer; }
    Vector3 _pExtendedPosition() const { return _extendedPosition; }
    Vector3 _pRopeConnectPoint() const;
    Vector3 _pRetractedPosition() const;
    Vector3 _pRopeEndPosition() const {
        return Math::Lerp(_extendedPosition, _pRetractedPosition(), _ropeRetractAmount);
    }
    Vector3 _pKyrelHangPosition() const { return _pRopeEndPosition() - Axis::UP * _kyrelOffsetDistance; }

    float _reviveRideTime = 2;
    float _boostRideTime = 10;
    /// Her forward speed when she is set down.
    float _playerDropSpeed = 10;

private:
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override { _audioSource.Stop(); }
    void OnStep() override;
    void OnFrame() override;
    void OnLateFrame() override;
    /// Before the heroine, who copies her place on the rope.
    int CallOrder() const override { return -10; }

    /// Answers a request made in flight. True when she may still have to be put on the rope.
    bool ChangeFlight(eFlyMode flyMode, ePlayerMode playerMode, float rideTime);
    void BeginFlight(eFlyMode flyMode, float rideTime);
    void ResetHelicopterPosition(Vector3 startPosition);
    void AttachPlayerToRope(bool stretchRope);
    void AdvanceHelicopterPosition();
    void FollowTarget();
    void StepFlying();
    void StepLeaving();
    void PlaceRope(bool isAttached);

    static inline Ref<Helicopter> _instance;

    float _rideSpeed = 20;
    float _positionSmoothing = 2;
    float _ropeRetractTime = 1;
    float _kyrelOffsetDistance = 2.25f;
    Vector3 _hangOffset{-0.25f, -1, 0};
    float _roll = 5;
    Ref<Transform> _rotorTop;
    Ref<Transform> _rotorTail;
    Ref<Transform> _ropeConnectPointTrans;
    Ref<Transform> _ropeStretch;
    Ref<Transform> _ropeHook;

    eState _state = eState::INACTIVE;
    eFlyMode _flyMode = eFlyMode::NORMAL;
    float _rideTimer = 0;
    float _targetXPosition = 0;
    Vector3 _targetPosition;
    Ref<LevelSection> _lastSection;
    float _pathDistance = 0;
    float _ropeRetractAmount = 0;
    LoopingSound _audioSource;
    Ref<PositionExtrapolator> _positionExtrapolator;
    Vector3 _position;
    Vector3 _localRopeConnectPoint;
    Vector3 _extendedPosition;
    float _extractionTime = 0;
};
