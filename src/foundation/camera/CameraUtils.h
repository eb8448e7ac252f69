#pragma once

#include "engine/Engine.h"
#include "engine/render/Camera.h"

namespace BraskoEngine {

/// Conversions from a camera's view to the world.
class CameraUtils {
public:
    /// Where the plane shows at a viewport point. False, with zero, without a camera or when the ray misses.
    static bool ViewToWorldPositionOnPlane(const Camera* camera, Vector2 viewPos, const Plane& worldPlane,
                                           Vector3& worldPos);
};

} // namespace BraskoEngine
