/*
 * Evaluates a cubic Hermite curve through the waypoints in the object's local space and carries
 * the results into the world. Points, directions and the nearest position all come down to
 * LocalPointAt, which takes its slopes from WaypointTangent. Nothing is cached, so changed
 * waypoints or a moved object count from the next call on.
 */
#include "engine/animation/WaypointPath.h"

#include "engine/reflect/Describe.h"
#include "engine/scene/Transform.h"

#define GLM_ENABLE_EXPERIMENTAL
#include <glm/gtx/spline.hpp>

namespace engine {
namespace {

/// The span over which the direction of the path is measured.
constexpr float TANGENT_SPAN = 0.01f;

} // namespace

ENGINE_DESCRIBE(WaypointPath, type) {
    type.Field("waypoints", &WaypointPath::_waypoints);
}

float WaypointPath::MaxPosition() const {
    // The size is unsigned, so without the check an empty path would wrap round to a huge
    // position.
    return _waypoints.empty() ? 0 : static_cast<float>(_waypoints.size() - 1);
}

Vector3 WaypointPath::PointAt(float position) const {
    return GetTransform().TransformPoint(LocalPointAt(position));
}

Quaternion WaypointPath::OrientationAt(float position) const {
    const Transform& transform = GetTransform();
    const Vector3 along = Math::Normalised(transform.TransformVector(LocalTangentAt(position)));
    // A path of a single point has no direction, so the object's own rotation stands in.
    return along != Vector3(0) ? Math::LookRotation(along, transform.Up()) : transform.Rotation();
}

// Projects the point onto each straight piece and keeps the nearest. Three waypoints at 4 steps
// make 8 pieces; halfway along piece 5 is position (5 + 0.5) / 4 = 1.375. With fewer than two
// waypoints there are no pieces and the result is 0.
float WaypointPath::ClosestPosition(Vector3 point, int stepsPerSegment) const {
    const int steps = std::max(stepsPerSegment, 1);
    const int pieces = static_cast<int>(MaxPosition()) * steps;
    float closest = 0;
    float leastDistance = Math::INFINITE;
    Vector3 start = PointAt(0);
    for (int piece = 0; piece < pieces; ++piece) {
        const Vector3 end = PointAt(static_cast<float>(piece + 1) / static_cast<float>(steps));
        const float share = Math::Clamp01(glm::dot(point - start, end - start) / Math::SqrLength(end - start));
        const float distance = Math::SqrLength(Math::Lerp(start, end, share) - point);
        if (distance < leastDistance) {
            leastDistance = distance;
            closest = (static_cast<float>(piece) + share) / static_cast<float>(steps);
        }
        start = end;
    }
    return closest;
}

Vector3 WaypointPath::LocalPointAt(float position) const {
    if (_waypoints.size() < 2) {
        return _waypoints.empty() ? Vector3(0) : _waypoints.front();
    }
    const float clamped = position > 0 ? std::min(position, MaxPosition()) : 0;
    // Held one short of the last waypoint so that from + 1 exists: with 4 waypoints, position 3
    // gives segment 2 at its full length.
    const int from = std::min(static_cast<int>(clamped), static_cast<int>(_waypoints.size()) - 2);
    return glm::hermite(_waypoints[from], WaypointTangent(from), _waypoints[from + 1], WaypointTangent(from + 1),
                        clamped - static_cast<float>(from));
}

Vector3 WaypointPath::LocalTangentAt(float position) const {
    const float clamped = Math::Clamp(position, 0, MaxPosition());
    // LocalPointAt clamps again, so at either end the direction is measured from the inner side
    // alone.
    return (LocalPointAt(clamped + TANGENT_SPAN) - LocalPointAt(clamped - TANGENT_SPAN)) / TANGENT_SPAN;
}

Vector3 WaypointPath::WaypointTangent(int index) const {
    const int before = std::max(index - 1, 0);
    const int after = std::min(index + 1, static_cast<int>(_waypoints.size()) - 1);
    const Vector3 arriving = _waypoints[index] - _waypoints[before];
    const Vector3 leaving = _waypoints[after] - _waypoints[index];
    if (before == index || after == index) {
        // At an end one of the two steps is zero, so the sum is the one real step.
        return arriving + leaving;
    }
    // Limited on each axis by the smaller of the two steps, so that the path never overshoots or doubles back.
    const Vector3 limit = 2.0f * glm::min(glm::abs(arriving), glm::abs(leaving));
    // On an axis with steps of 1 and 10, the mean of 5.5 is cut to 2. A step of 0 makes the curve
    // flat there.
    return glm::clamp((arriving + leaving) / 2.0f, -limit, limit);
}

} // namespace engine
