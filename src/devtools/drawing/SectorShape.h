#pragma once

#include "engine/Engine.h"

/// The corners of a piece of a ring around the origin of the XY plane.
class SectorShape {
public:
    /// A sector that would need more corners gets longer edges instead.
    static constexpr int MAX_VERTICES = 64;

    /// Angles are radians, and the edge length is above 0.
    SectorShape(float innerRadius, float outerRadius, float startAngle, float endAngle, float maxEdgeLength);

    /// Three corners each, fanned from each outer corner to the inner one across from it. Where the ratio of corners
    /// that was worked out before the limit points past the inner arc, the fill stops there with a warning.
    std::vector<Vector3> Triangles() const;
    /// Along the inner arc, and back along the outer one.
    std::vector<Vector3> Outline() const;

private:
    std::vector<Vector3> _inner;
    std::vector<Vector3> _outer;
    /// Inner corners per outer corner, as the edge length alone would have them.
    float _ratio = 1;
};
