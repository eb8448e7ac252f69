#pragma once

#include "engine/Engine.h"
#include "engine/render/Camera.h"

/// What a camera sees.
namespace Extensions {

/// In front of the camera and strictly inside its view.
bool IsInView(const Camera& camera, Vector3 point);
/// The same, keeping a fraction of the view away from each edge.
bool IsPointInFrustrum(const Camera& camera, Vector3 point, float normBorder);
/// Includes the screen's edges, and does not test the depth. False without a camera.
bool IsOnScreen(Vector3 point, const Camera* camera);
bool AreBoundsInView(const Camera& camera, const Bounds& box);
/// The box, in pixels and depth, around the projected corners.
Bounds WorldToScreenBounds(const Camera& camera, const Bounds& box);

} // namespace Extensions
