/*
 * Answers visibility questions by projecting world points into viewport or pixel coordinates and
 * comparing them with the view's limits. Whole boxes are either tested by the camera itself or
 * projected corner by corner.
 */
#include "foundation/camera/CameraExtensions.h"

#include "engine/render/Display.h"
#include "foundation/math/VectorExtensions.h"

namespace Extensions {

bool IsInView(const Camera& camera, Vector3 point) {
    return IsPointInFrustrum(camera, point, 0);
}

bool IsPointInFrustrum(const Camera& camera, Vector3 point, float normBorder) {
    const Vector3 viewed = camera.WorldToViewport(point);
    // The depth test rejects points behind the camera, whose x and y can still fall within the
    // view. A border of 0.1 accepts values between 0.1 and 0.9, and one of 0.5 accepts nothing.
    return viewed.z > 0 && MathHelper::IsInOpenRange(viewed.x, normBorder, 1 - normBorder) &&
           MathHelper::IsInOpenRange(viewed.y, normBorder, 1 - normBorder);
}

bool IsOnScreen(Vector3 point, const Camera* camera) {
    if (camera == nullptr) {
        return false;
    }
    const Vector3 pixel = camera->WorldToScreen(point);
    return MathHelper::IsInClosedRange(pixel.x, 0, Display::Width()) &&
           MathHelper::IsInClosedRange(pixel.y, 0, Display::Height());
}

bool AreBoundsInView(const Camera& camera, const Bounds& box) {
    return camera.Sees(box);
}

Bounds WorldToScreenBounds(const Camera& camera, const Bounds& box) {
    // Starting from the projected centre with no size keeps the pixel origin out of the result.
    Bounds onScreen{camera.WorldToScreen(box.centre), Vector3(0)};
    ForEachCorner(box, [&](Vector3 corner) { onScreen.Encapsulate(camera.WorldToScreen(corner)); });
    return onScreen;
}

} // namespace Extensions
