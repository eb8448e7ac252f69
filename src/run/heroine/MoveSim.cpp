/*
 * Steps a body through the air in advance and stores each step. Calculate starts afresh, Fly adds
 * samples until she lands, crashes or fills the buffer, and SmoothDepth then spreads the change of
 * lane over them. A crash goes on into SlideToRest. Sample plays the result back through
 * _currentSampleIndex, and the timing queries compare that index with the total. Floor queries
 * write _landingSurface as they go, so their order matters.
 */
#include "run/heroine/MoveSim.h"

#include "foundation/GlobalDefines.h"
#include "run/world/level/LevelController.h"
#include "run/world/level/LevelSection.h"
#include "run/world/surfaces/LevelSurface.h"
#include "run/world/surfaces/VectorFan.h"

#include <algorithm>
#include <cmath>

namespace {

constexpr float HEIGHT_ERROR_TOLERANCE = 0.05f;
/// How far ahead the floor is probed for its slope.
constexpr float GRADIENT_SCAN_DISTANCE = 0.5f;
constexpr float MIN_DURATION_TO_BE_JUMP = 0.2f;
constexpr float JUMP_START_TIME = 0.1f;
constexpr float JUMP_LANDING_TIME = 0.1f;
constexpr float MAX_DEATH_SLIDE_VELOCITY = 5;
/// A body comes to rest where the floor's normal leans no further than this.
constexpr float MAX_RESTING_LEAN = 0.1f;
constexpr float DOWN_SLOPE_LEAN = 0.25f;
constexpr int LANE_COUNT = 4;
constexpr int ON_GROUND_SAMPLES = 3;
constexpr int DOUBLE_JUMP_CLEAR_SAMPLES = 6;

float Duration(int samples) {
    return Time::STEP * static_cast<float>(samples);
}

bool IsLandable(float floor, float reach) {
    return floor > 0 && floor <= reach;
}

/// The velocity after one step of fans, gravity and running.
Vector2 Accelerate(Vector2 velocity, Vector2 position, const MoveSim::Motion& motion) {
    for (const Ref<LevelSection>& section : LevelController::_pInstance()->_pActiveLevelSections()) {
        for (const Ref<VectorFan>& fan : section->_pVectorFans()) {
            velocity += fan->GetForceOnPoint(position) * Time::STEP;
        }
    }
    // Speed along x closes a fixed share of its gap to the running speed each step, so she slows
    // to it as well as gaining it. Falling speed stops at minYSpeed.
    return {Math::Lerp(velocity.x, motion.runningSpeed, Time::STEP * motion.runningAccel),
            std::max(velocity.y + motion.gravity * Time::STEP, motion.minYSpeed)};
}

/// What is left of a velocity along a slope.
Vector2 SlideDown(Vector2 velocity, Vector2 normal) {
    // Points down the slope whichever way it leans: a normal of (0.6, 0.8) gives (0.8, -0.6), and
    // (-0.6, 0.8) gives (-0.8, -0.6).
    const Vector2 downhill = normal.x > 0 ? Vector2(normal.y, -normal.x) : Vector2(-normal.y, normal.x);
    return downhill * Math::Clamp(glm::dot(velocity, downhill), -MAX_DEATH_SLIDE_VELOCITY, MAX_DEATH_SLIDE_VELOCITY);
}

} // namespace

const MoveSim::PointInTime MoveSim::PointInTime::Empty;

void MoveSim::Calculate(Vector3 startPosition3D, Vector2 startVelocity2D, const Motion& motion, bool allowLaneSwap) {
    Clear();
    Append({startPosition3D, startVelocity2D,
            QueryFloor(startPosition3D.x, LevelController::ZPositionToLane(startPosition3D.z), motion.radius)});
    // Sample 0 is where she already stands, so playback begins with the next.
    _currentSampleIndex = 1;
    _maxHeight = startPosition3D.y;

    const bool hasEnded = Fly(motion, allowLaneSwap);
    SmoothDepth();
    if (!hasEnded) {
        Log::Error("FlightSimData > Max iterations reached!");
    }
}

bool MoveSim::Fly(const Motion& motion, bool allowLaneSwap) {
    const float climb = FinalSample()._velocity2D.x * motion.maxGradient * Time::STEP;
    // Each pass appends one sample after this check, which is what keeps Append inside the buffer;
    // SlideToRest checks again for its own.
    while (_totalTimeSamples < MAX_SIMULATION_POINTS) {
        const Vector3 from = FinalSample()._position3D;
        Vector2 velocity = Accelerate(FinalSample()._velocity2D, from, motion);
        Vector3 to = from + Vector3(velocity, 0) * Time::STEP;
        _maxHeight = std::max(_maxHeight, to.y);

        // The band of heights in which a floor can meet her during this step.
        const float lowest = std::min(from.y, to.y) - climb - HEIGHT_ERROR_TOLERANCE;
        const float reach =
            std::max(from.y, to.y) + climb + HEIGHT_ERROR_TOLERANCE - motion.gravity * Time::STEP * Time::STEP;

        Footing footing{LevelController::ZPositionToLane(to.z),
                        QueryFloor(to.x, LevelController::ZPositionToLane(to.z), motion.radius)};
        // Looking through other lanes overwrites _landingSurface, so it is kept for the crash
        // below.
        const Ref<LevelRunnableSurface> ownSurface = _landingSurface;
        const bool mayLeaveLane = allowLaneSwap || footing.floor == 0;
        // A floor of 0 is a gap, which frees her to change lane even when swaps are not allowed. A
        // floor above her reach is a wall: without leave to swap she crashes into it.
        if (const auto other = mayLeaveLane ? FindOtherLane(to.x, footing, reach, motion.radius) : std::nullopt) {
            footing = *other;
            to.z = LevelController::LaneToZPosition(footing.lane);
        } else if (!IsLandable(footing.floor, reach)) {
            // What she has hit is in her own lane, whichever lane was probed last.
            _landingSurface = ownSurface;
            Crash(to, velocity, footing, motion);
            return true;
        }

        bool hasLanded = false;
        if (footing.floor > lowest && footing.floor < reach) {
            const float floorAhead = QueryFloor(to.x + GRADIENT_SCAN_DISTANCE, footing.lane, motion.radius);
            // Ground that drops 0.5 over the 0.5 scanned gives (0.71, 0.71); level ground gives
            // (0, 1).
            _landingNormal = Math::Normalised(Vector2(footing.floor - floorAhead, GRADIENT_SCAN_DISTANCE));
            // She lands only when moving into the floor or along it. A jump that has just begun is
            // still in the band but heads away from the floor, and so goes on.
            hasLanded = glm::dot(Math::Normalised(velocity), _landingNormal) <= 0;
        }
        if (hasLanded) {
            to.y = footing.floor;
            // Turns her along the slope: downhill with a normal x of 0.6, a run at 10 gives -6.
            velocity.y = -_landingNormal.x * velocity.x;
        }
        Append({to, velocity, footing.floor});
        if (hasLanded) {
            return true;
        }
    }
    return false;
}

std::optional<MoveSim::Footing> MoveSim::FindOtherLane(float x, Footing current, float reach, float radius) {
    const float floorToBeat = IsLandable(current.floor, reach) ? current.floor : 0;
    // The first lane that fits wins, not the highest. With her own floor at 1, a reach of 3 and
    // the other floors at 0.5, 1.5 and 2 in lane order, she takes 1.5.
    for (int lane = 0; lane < LANE_COUNT; ++lane) {
        if (lane == current.lane) {
            continue;
        }
        const float floor = QueryFloor(x, lane, radius);
        if (floor > floorToBeat && floor <= reach) {
            return Footing{lane, floor};
        }
    }
    return std::nullopt;
}

void MoveSim::Crash(Vector3 position, Vector2 velocity, Footing footing, const Motion& motion) {
    _sampleOfDeath = _totalTimeSamples;
    // Saved now because the floor queries of the slide will overwrite _landingSurface.
    _deathSurface = _landingSurface;
    const bool isObstacle =
        _deathSurface && _deathSurface->Owner().Layer() == GlobalDefines::LAYER_RUNNABLESURFACEOBSTACLE;
    _deathReason = isObstacle ? eDeathReason::DYNAMIC_OBSTACLE : eDeathReason::OBSTACLE;
    Append({position, {0, std::min(velocity.y, 0.0f)}, footing.floor});
    SlideToRest(footing.lane, motion);
}

void MoveSim::SlideToRest(int lane, const Motion& motion) {
    auto [position, velocity, ground] = FinalSample();
    bool isAtRest = false;
    while (!isAtRest && _totalTimeSamples < MAX_SIMULATION_POINTS) {
        velocity.y += motion.gravity * Time::STEP;
        position += Vector3(velocity, 0) * Time::STEP;
        // A gap counts as a floor at the height of her radius.
        const float floor = std::max(motion.radius, QueryFloor(position.x, lane, motion.radius));
        // The ground can only go down, so a higher floor met on the way is a wall and ends the
        // slide once she is down.
        ground = std::min(ground, floor);

        if (position.y <= ground) {
            Ref<LevelRunnableSurface> surfaceBehind;
            const float floorBehind = std::max(motion.radius, LevelController::_pInstance()->GetFloorHeightForLane(
                                                                  position.x - 1, lane, motion.radius, surfaceBehind));
            position.y = std::max(position.y, std::min(ground, floorBehind));
            // Against a wall of height 5 with floor 1 behind it, the normal is (-0.97, 0.24), so
            // she slips back and down until she is off the wall.
            const Vector2 normal = Math::Normalised(Vector2(floorBehind - ground, 1));
            isAtRest = floor > ground || std::abs(normal.x) <= MAX_RESTING_LEAN;
            if (isAtRest) {
                _landingNormal = normal;
            } else {
                velocity = SlideDown(velocity, normal);
            }
        }
        Append({position, velocity, ground});
    }
}

void MoveSim::SmoothDepth() {
    const float startZ = _pointsInTime[0]._position3D.z;
    // Read before the loop overwrites the last z. From 0 to 2 over five samples gives 0, 0.5, 1,
    // 1.5 and 2.
    const float endZ = LevelController::LaneToZPosition(_pDestinationLane());
    for (int i = 0; i < _totalTimeSamples; ++i) {
        const float progress = static_cast<float>(i) / static_cast<float>(_totalTimeSamples - 1);
        _pointsInTime[i]._position3D.z = Math::Lerp(startZ, endZ, progress);
    }
}

float MoveSim::QueryFloor(float x, int lane, float radius) {
    return LevelController::_pInstance()->GetFloorHeightForLane(x, lane, radius, _landingSurface);
}

bool MoveSim::Sample(PointInTime& sample) {
    const bool hasSample = !_pIsSimComplete();
    sample = hasSample ? _pointsInTime[_currentSampleIndex++] : PointInTime::Empty;
    return hasSample;
}

void MoveSim::Clear() {
    _currentSampleIndex = 0;
    _totalTimeSamples = 0;
    // _deathReason and _deathSurface keep their old values, so they mean something only while this
    // is not -1.
    _sampleOfDeath = -1;
}

void MoveSim::OffsetAllPositions(float x) {
    for (PointInTime& sample : _pointsInTime) {
        sample._position3D.x += x;
    }
}

const MoveSim::PointInTime& MoveSim::FinalSample() const {
    return _pointsInTime[std::max(_totalTimeSamples - 1, 0)];
}

const MoveSim::PointInTime& MoveSim::_pLastSample() const {
    return _pointsInTime[std::max(_currentSampleIndex - 1, 0)];
}

float MoveSim::_pDeathProgressNormalised() const {
    // Only for a path that ends in death. Runs from 0 at the crash to 1 when the last sample is
    // taken; the crash sample itself keeps the divisor above zero.
    return static_cast<float>(_currentSampleIndex - _sampleOfDeath) /
           static_cast<float>(_totalTimeSamples - _sampleOfDeath);
}

Vector2 MoveSim::_pLandVelocity() const {
    // The sample before the last, because landing has already bent the final velocity to the
    // slope.
    return _pointsInTime[std::max(_totalTimeSamples - 2, 0)]._velocity2D;
}

bool MoveSim::_pIsLandingOnDownSlope() const {
    return _landingNormal.x > DOWN_SLOPE_LEAN;
}

bool MoveSim::_pIsJump() const {
    // Running on level ground is a chain of one-step paths, which this length rules out.
    return _pTotalTimeInAir() > MIN_DURATION_TO_BE_JUMP;
}

bool MoveSim::_pIsJumpStart() const {
    return _pIsJump() && _pTimeSinseTakeOff() <= JUMP_START_TIME;
}

bool MoveSim::_pIsLanding() const {
    return _pIsJump() && _pTimeUntilLanding() < JUMP_LANDING_TIME;
}

float MoveSim::_pIsJumpStartNormalisedTime() const {
    return Math::Clamp01(_pTimeSinseTakeOff() / JUMP_START_TIME);
}

float MoveSim::_pTimeSinseTakeOff() const {
    return Duration(_currentSampleIndex);
}

float MoveSim::_pTimeUntilLanding() const {
    return Duration(SamplesLeft());
}

float MoveSim::_pTotalTimeInAir() const {
    return Duration(std::max(_totalTimeSamples - 1, 0));
}

float MoveSim::_pNormalisedJumpTime() const {
    return static_cast<float>(_currentSampleIndex) / static_cast<float>(std::max(_totalTimeSamples, 1));
}

bool MoveSim::_pOnGround() const {
    // Already true two samples before the end, and also on a cleared path.
    return SamplesLeft() < ON_GROUND_SAMPLES;
}

bool MoveSim::_pIsDoubleJumpClear() const {
    return SamplesLeft() < DOUBLE_JUMP_CLEAR_SAMPLES;
}

float MoveSim::_pLaneChangeDirection() const {
    return Math::Clamp(FinalSample()._position3D.z - _pointsInTime[0]._position3D.z, -1, 1);
}

int MoveSim::_pDestinationLane() const {
    return _totalTimeSamples > 0 ? LevelController::ZPositionToLane(FinalSample()._position3D.z) : 0;
}

float MoveSim::_pMaxFallDistance() const {
    // A rise counts: from 1 up to 3 and down to 0.5 is a fall of 2.5.
    return _totalTimeSamples > 0 ? _maxHeight - FinalSample()._position3D.y : 0;
}

float MoveSim::_pJumpToLandHeightChange() const {
    return FinalSample()._position3D.y - _pointsInTime[0]._position3D.y;
}
