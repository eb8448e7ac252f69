#pragma once

#include "engine/canvas/RectTransform.h"

#include <optional>

namespace engine {

class Camera;

/// Conversions between rectangles and screen pixels, counted from the bottom left. Those that take no camera use the
/// one of the rectangle's canvas.
namespace ScreenSpace {

/// From the world to a camera's pixels, once divided by w.
Matrix4 CameraMatrix(const Camera& camera);
/// The upright box around a part of a plane; `toScreen` leads from that plane to pixels, once divided by w.
Rect Project(const Matrix4& toScreen, const Rect& area);
Vector2 Project(const Matrix4& toScreen, Vector2 point);
std::optional<Vector2> Unproject(const Matrix4& toScreen, Vector2 pixel);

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
