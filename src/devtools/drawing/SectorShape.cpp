/*
 * Approximates a piece of a ring with straight edges. The constructor picks how many corners each
 * arc gets, cuts the counts down to the limit and places the corners; Triangles and Outline only
 * read them. Triangles also uses the ratio of the two counts to pair corners across the ring.
 */
#include "devtools/drawing/SectorShape.h"

namespace {

constexpr std::string_view LOG_PREFIX = "[DebugDraw.DrawCircleSectorImmediate] ";

std::vector<Vector3> Arc(float radius, float startAngle, float sweep, int vertexCount) {
    // A single corner has no edge to divide the sweep by; it stands at the start.
    const float step = vertexCount > 1 ? sweep / static_cast<float>(vertexCount - 1) : 0;
    std::vector<Vector3> points;
    for (int i = 0; i < vertexCount; ++i) {
        const float angle = startAngle + static_cast<float>(i) * step;
        points.emplace_back(std::cos(angle) * radius, std::sin(angle) * radius, 0);
    }
    return points;
}

} // namespace

SectorShape::SectorShape(float innerRadius, float outerRadius, float startAngle, float endAngle, float maxEdgeLength) {
    const float sweep = endAngle - startAngle;
    // An arc is as long as sweep times radius, and has one corner more than it has edges. A sweep
    // of 1 with radii 1 and 2 and an edge length of 0.5 gives 3 inner and 5 outer corners, so a
    // ratio of 0.6.
    float innerCount = std::ceil(std::abs(sweep) * innerRadius / maxEdgeLength) + 1;
    float outerCount = std::ceil(std::abs(sweep) * outerRadius / maxEdgeLength) + 1;
    _ratio = innerCount / outerCount;
    if (innerCount + outerCount > MAX_VERTICES) {
        // Counts of 50 and 100 have the ratio 0.5, so they become 21 and 42.
        outerCount = std::max(std::floor(MAX_VERTICES / (_ratio + 1)), 1.0f);
        innerCount = std::max(std::floor(_ratio * outerCount), 1.0f);
        if (innerCount + outerCount > MAX_VERTICES) {
            Log::Warning("{}Vertex buffer still too small after attempted fix", LOG_PREFIX);
            // The longer arc gives up the corners that do not fit.
            if (outerCount >= innerCount) {
                outerCount = MAX_VERTICES - innerCount;
            } else {
                innerCount = MAX_VERTICES - outerCount;
            }
        }
    }
    _inner = Arc(innerRadius, startAngle, sweep, Math::TruncateToInt(innerCount));
    _outer = Arc(outerRadius, startAngle, sweep, Math::TruncateToInt(outerCount));
}

std::vector<Vector3> SectorShape::Triangles() const {
    const int innerCount = static_cast<int>(_inner.size());
    const int outerEdges = static_cast<int>(_outer.size()) - 1;
    std::vector<Vector3> corners;
    int previous = 0;
    for (int outer = 0; outer < outerEdges; ++outer) {
        // The inner corner across from this outer one, which the fill fans to.
        const float across = _ratio * static_cast<float>(outer);
        int inner = Math::CeilToInt(across);
        // With an inner radius of 0 there is a single inner corner: for outer corner 1 of 5,
        // across is 0.2, which rounds up past it and so goes down to 0.
        if (inner >= innerCount) {
            inner = Math::FloorToInt(across);
        }
        if (inner >= innerCount) {
            Log::Warning("{}Inner vertex overflow for outer vertex {}", LOG_PREFIX, outer);
            break;
        }
        // The inner corner has moved on, so this triangle fills the gap between the old and the
        // new one.
        if (inner != previous) {
            corners.insert(corners.end(), {_outer[outer], _inner[previous], _inner[inner]});
        }
        corners.insert(corners.end(), {_outer[outer], _inner[inner], _outer[outer + 1]});
        previous = inner;
    }
    return corners;
}

std::vector<Vector3> SectorShape::Outline() const {
    std::vector<Vector3> corners = _inner;
    // Reversed, so that the corners run around the shape instead of crossing it.
    corners.insert(corners.end(), _outer.rbegin(), _outer.rend());
    return corners;
}
