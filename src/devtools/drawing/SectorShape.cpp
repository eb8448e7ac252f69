#include "devtools/drawing/SectorShape.h"

namespace {

std::vector<Vector3> Arc(float radius, float startAngle, float sweep, int vertexCount) {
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
    float innerCount = std::ceil(std::abs(sweep * innerRadius) / maxEdgeLength) + 1;
    float outerCount = std::ceil(std::abs(sweep * outerRadius) / maxEdgeLength) + 1;
    _ratio = innerCount / outerCount;
    if (innerCount + outerCount > MAX_VERTICES) {
        outerCount = std::max(std::floor(MAX_VERTICES / (_ratio + 1)), 1.0f);
        innerCount = Math::Clamp(std::floor(_ratio * outerCount), 1, MAX_VERTICES - outerCount);
    }
    _inner = Arc(innerRadius, startAngle, sweep, Math::TruncateToInt(innerCount));
    _outer = Arc(outerRadius, startAngle, sweep, Math::TruncateToInt(outerCount));
}

std::vector<Vector3> SectorShape::Triangles() const {
    const int lastInner = static_cast<int>(_inner.size()) - 1;
    const int lastOuter = static_cast<int>(_outer.size()) - 1;
    std::vector<Vector3> corners;
    int inner = 0;
    for (int outer = 0; outer <= lastOuter; ++outer) {
        const int matching = outer == lastOuter ? lastInner : Math::CeilToInt(_ratio * static_cast<float>(outer));
        for (; inner < std::min(matching, lastInner); ++inner) {
            corners.insert(corners.end(), {_outer[outer], _inner[inner], _inner[inner + 1]});
        }
        if (outer < lastOuter) {
            corners.insert(corners.end(), {_outer[outer], _inner[inner], _outer[outer + 1]});
        }
    }
    return corners;
}

std::vector<Vector3> SectorShape::Outline() const {
    std::vector<Vector3> corners = _inner;
    corners.insert(corners.end(), _outer.rbegin(), _outer.rend());
    return corners;
}
