#pragma once

#include "engine/canvas/RectTransform.h"

#include <optional>

namespace engine {

class Camera;

/// Conversions between rectangles and screen pixels, counted from the bottom left. Those that take no camera use the
/// one of the rectangle's canvas.
namespace ScreenSpace {

/// Without a camera, as on an overlay, world units are pixels.
Vector2 WorldToScreen(const Camera* camera, Vector3 point);
Vector2 LocalToScreen(const Transform& transform, Vector2 point = Vector2(0));
/// The upright box around the rectangle.
Rect ScreenRect(const RectTransform& rect);

/// The point of the rectangle's plane that shows at a pixel; none when the plane is edge-on or scaled to nothing.
std::optional<Vector2> ScreenToLocal(const RectTransform& rect, Vector2 pixel);
std::optional<Vector2> ScreenToLocal(const RectTransform& rect, Vector2 pixel, const Camera* camera);
std::optional<Vector3> ScreenToWorld(const RectTransform& rect, Vector2 pixel);
bool Contains(const RectTransform& rect, Vector2 pixel);

} // namespace ScreenSpace
} // namespace engine
