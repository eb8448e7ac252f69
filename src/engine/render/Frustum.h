#pragma once

#include "engine/math/Geometry.h"

#include <array>

namespace engine {

/// The space that a projection sees, as six planes that face inwards.
class Frustum {
public:
    explicit Frustum(const Matrix4& viewProjection);

    /// May be true for a box just beyond a corner.
    bool Overlaps(const Bounds& box) const;
    /// Left, right, bottom, top, near, far.
    const std::array<Plane, 6>& Planes() const { return _planes; }

private:
    std::array<Plane, 6> _planes;
};

} // namespace engine
