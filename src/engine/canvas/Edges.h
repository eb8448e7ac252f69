#pragma once

#include "engine/math/Geometry.h"
#include "engine/reflect/Type.h"

namespace engine {

/// Distances inwards from a rectangle's sides. In content: [left, top, right, bottom], [across, down] or one number.
struct Edges {
    ENGINE_STRUCT(Edges)

    /// The distances at the lower left, and at the upper right corner.
    Vector2 Low() const { return {left, bottom}; }
    Vector2 High() const { return {right, top}; }
    Vector2 Total() const { return Low() + High(); }
    Rect Shrink(const Rect& rect) const { return Rect::FromMinMax(rect.Min() + Low(), rect.Max() - High()); }

    float left = 0;
    float top = 0;
    float right = 0;
    float bottom = 0;
};

} // namespace engine
