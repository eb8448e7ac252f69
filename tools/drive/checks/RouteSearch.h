#pragma once

#include "run/heroine/MoveSim.h"

#include <set>

class Player;

namespace drive {

/// Looks for a way over the floors of the placed sections, with the heroine's own simulation and her first two jumps.
/// It knows walls, pits and fans, but no bouncers and nothing that spawns.
class RouteSearch {
public:
    RouteSearch(const Player& heroine, float goalX);

    bool CanFinishFrom(Vector3 position);

private:
    using Path = std::vector<MoveSim::PointInTime>;

    bool CanFinishFrom(const MoveSim::PointInTime& footing);
    bool CanFinishAfter(const Path& path);
    /// Up to the landing or the crash. `jumpSpeed` is 0 to run on.
    Path Simulate(const MoveSim::PointInTime& start, float jumpSpeed);

    MoveSim::Motion _motion;
    std::vector<float> _jumpSpeeds;
    float _goalX;
    MoveSim _simulation;
    /// By step along x and by lane.
    std::set<std::pair<int, int>> _visited;
};

} // namespace drive
