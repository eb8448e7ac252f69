#pragma once

#include "engine/math/Math.h"
#include "engine/scene/Component.h"

namespace engine {

/// A smooth line through points that are local to its object. A position on it counts waypoints, from 0 to
/// `MaxPosition`, and is clamped to that. Points and orientations are in the world.
class WaypointPath : public Component {
    ENGINE_TYPE(WaypointPath, Component)

public:
    const std::vector<Vector3>& Waypoints() const { return _waypoints; }
    void SetWaypoints(std::vector<Vector3> waypoints) { _waypoints = std::move(waypoints); }

    float MaxPosition() const;
    Vector3 PointAt(float position) const;
    /// Looks along the path, with the object's up.
    Quaternion OrientationAt(float position) const;
    /// The position nearest to a point, with each segment taken as that many straight pieces.
    float ClosestPosition(Vector3 point, int stepsPerSegment) const;

private:
    Vector3 LocalPointAt(float position) const;
    Vector3 LocalTangentAt(float position) const;
    Vector3 WaypointTangent(int index) const;

    std::vector<Vector3> _waypoints;
};

} // namespace engine
