#include "drive/checks/RouteSearch.h"

#include "run/heroine/Player.h"
#include "run/world/level/LevelController.h"

namespace drive {
namespace {

/// A landing below this is in the water.
constexpr float DRY_HEIGHT = 3;
/// The moments at which a second jump is tried lie this many steps apart.
constexpr std::size_t SECOND_JUMP_INTERVAL = 8;
/// Marks the last sample of a path that ends in a crash.
constexpr float CRASHED = -1;

} // namespace

RouteSearch::RouteSearch(const Player& heroine, float goalX)
    : _motion(heroine._pMotion()), _jumpSpeeds(heroine._pJumpSpeeds()), _goalX(goalX) {}

bool RouteSearch::CanFinishFrom(Vector3 position) {
    _visited.clear();
    return CanFinishFrom(MoveSim::PointInTime{position, {_motion.runningSpeed, 0}, position.y});
}

bool RouteSearch::CanFinishFrom(const MoveSim::PointInTime& footing) {
    const Vector3 position = footing._position3D;
    if (position.x >= _goalX) {
        return true;
    }
    // Half steps, so that rounding never takes one step of running for the one before.
    const int place = Math::FloorToInt(2 * position.x / (_motion.runningSpeed * Time::STEP));
    if (!_visited.emplace(place, LevelController::ZPositionToLane(position.z)).second) {
        return false;
    }
    if (CanFinishAfter(Simulate(footing, 0))) {
        return true;
    }
    const Path jump = Simulate(footing, _jumpSpeeds.at(0));
    bool canFinish = CanFinishAfter(jump);
    for (std::size_t i = SECOND_JUMP_INTERVAL; !canFinish && i + 1 < jump.size(); i += SECOND_JUMP_INTERVAL) {
        canFinish = CanFinishAfter(Simulate(jump[i], _jumpSpeeds.at(1)));
    }
    return canFinish;
}

bool RouteSearch::CanFinishAfter(const Path& path) {
    return path.back()._groundHeight > DRY_HEIGHT && CanFinishFrom(path.back());
}

RouteSearch::Path RouteSearch::Simulate(const MoveSim::PointInTime& start, float jumpSpeed) {
    const bool isJump = jumpSpeed > 0;
    const Vector2 velocity{start._velocity2D.x, isJump ? jumpSpeed : start._velocity2D.y};
    _simulation.Calculate(start._position3D, velocity, _motion, isJump);
    Path path(_simulation._pSamples().begin(), _simulation._pSamples().end());
    if (_simulation._pSampleOfDeath() >= 0) {
        path.resize(_simulation._pSampleOfDeath() + 1);
        path.back()._groundHeight = CRASHED;
    }
    return path;
}

} // namespace drive
