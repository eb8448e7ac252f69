#pragma once

#include "engine/math/Math.h"
#include "engine/reflect/Type.h"

namespace engine {

/// A point or a span within a rectangle, in shares of its size. In content it is a name: "centre", "left",
/// "top-right", "stretch", "bottom-stretch" (along the bottom side), "stretch-x" (across the middle) and so on.
struct Anchors {
    ENGINE_STRUCT(Anchors)

    Vector2 Middle() const { return (min + max) * 0.5f; }

    Vector2 min{0.5f};
    Vector2 max{0.5f};
};

} // namespace engine
