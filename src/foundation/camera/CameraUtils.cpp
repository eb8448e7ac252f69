/*
 * Casts the ray through a viewport point and reports where it meets a plane.
 */
#include "foundation/camera/CameraUtils.h"

namespace BraskoEngine {

bool CameraUtils::ViewToWorldPositionOnPlane(const Camera* camera, Vector2 viewPos, const Plane& worldPlane,
                                             Vector3& worldPos) {
    // Cleared before the first return, so a failed call cannot leave an older position behind.
    worldPos = Vector3(0);
    if (camera == nullptr) {
        return false;
    }
    const Ray ray = camera->ViewportRay(viewPos);
    const std::optional<float> distance = worldPlane.Raycast(ray);
    if (distance) {
        worldPos = ray.PointAt(*distance);
    }
    return distance.has_value();
}

} // namespace BraskoEngine
