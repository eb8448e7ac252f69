#pragma once

#include "engine/Engine.h"
#include "run/heroine/DeathReason.h"

#include <optional>
#include <span>

class LevelRunnableSurface;

/// The heroine's whole path from a start state until she lands or dies, as samples one physics step apart.
///
/// She plays it back a sample a step. Knowing the flight in advance lets her body time its landing, enemies lead their
/// aim, and a change of lane glide over the whole jump.
class MoveSim {
public:
    static constexpr int MAX_SIMULATION_POINTS = 1000;

    /// Her state after one step.
    struct PointInTime {
        static const PointInTime Empty;

        Vector3 _position3D;
        Vector2 _velocity2D;
        /// 0 where there is no floor.
        float _groundHeight = 0;
    };

    /// How a runner moves.
    struct Motion {
        float runningSpeed = 0;
        float runningAccel = 0;
        float gravity = 0;
        float radius = 0;
        float minYSpeed = Math::LOWEST;
        /// How much she climbs for each unit that she runs.
        float maxGradient = 0;
    };

    /// Replaces the path. Without `allowLaneSwap` she leaves her lane only where it has no floor.
    void Calculate(Vector3 startPosition3D, Vector2 startVelocity2D, const Motion& motion, bool allowLaneSwap);
    /// Takes the next sample; false, with an empty one, when none is left.
    bool Sample(PointInTime& sample);
    /// Forgets the path, as if none had been calculated yet.
    void Clear();
    void OffsetAllPositions(float x);

    /// All of the path, played or not.
    std::span<const PointInTime> _pSamples() const { return std::span(_pointsInTime).first(_totalTimeSamples); }
    int _pCurrentSampleIndex() const { return _currentSampleIndex; }
    int _pTotalTimeSamples() const { return _totalTimeSamples; }
    /// The one most recently taken.
    const PointInTime& _pLastSample() const;
    bool _pIsSimComplete() const { return SamplesLeft() <= 0; }

    /// -1 when the path ends alive.
    int _pSampleOfDeath() const { return _sampleOfDeath; }
    bool _pIsDeath() const { return _sampleOfDeath >= 0 && _currentSampleIndex >= _sampleOfDeath; }
    float _pDeathProgressNormalised() const;
    eDeathReason _pDeathReason() const { return _deathReason; }
    Ref<LevelRunnableSurface> _pDeathSurface() const { return _deathSurface; }

    Ref<LevelRunnableSurface> _pLandSurface() const { return _landingSurface; }
    Vector2 _pLandNormal() const { return _landingNormal; }
    Vector2 _pLandTangent() const { return {_landingNormal.y, -_landingNormal.x}; }
    Vector2 _pLandVelocity() const;
    bool _pIsLandingOnDownSlope() const;

    bool _pIsJump() const;
    bool _pIsJumpStart() const;
    bool _pIsLanding() const;
    float _pIsJumpStartNormalisedTime() const;
    float _pTimeSinseTakeOff() const;
    float _pTimeUntilLanding() const;
    float _pTotalTimeInAir() const;
    float _pNormalisedJumpTime() const;
    bool _pOnGround() const;
    bool _pIsDoubleJumpClear() const;
    /// -1 towards the camera, to 1 away from it.
    float _pLaneChangeDirection() const;
    int _pDestinationLane() const;
    float _pMaxFallDistance() const;
    float _pJumpToLandHeightChange() const;

private:
    /// A lane with the height of its floor.
    struct Footing {
        int lane = 0;
        float floor = 0;
    };

    /// False when the samples ran out first.
    bool Fly(const Motion& motion, bool allowLaneSwap);
    std::optional<Footing> FindOtherLane(float x, Footing current, float reach, float radius);
    void Crash(Vector3 position, Vector2 velocity, Footing footing, const Motion& motion);
    void SlideToRest(int lane, const Motion& motion);
    void SmoothDepth();
    /// Also notes the surface as the one to land on.
    float QueryFloor(float x, int lane, float radius);
    void Append(const PointInTime& sample) { _pointsInTime[_totalTimeSamples++] = sample; }
    const PointInTime& FinalSample() const;
    int SamplesLeft() const { return _totalTimeSamples - _currentSampleIndex; }

    std::vector<PointInTime> _pointsInTime = std::vector<PointInTime>(MAX_SIMULATION_POINTS);
    int _currentSampleIndex = 0;
    int _totalTimeSamples = 0;
    float _maxHeight = 0;
    int _sampleOfDeath = -1;
    eDeathReason _deathReason = eDeathReason::NULL_;
    Vector2 _landingNormal;
    Ref<LevelRunnableSurface> _landingSurface;
    Ref<LevelRunnableSurface> _deathSurface;
};
