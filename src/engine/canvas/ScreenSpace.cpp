/*
 * Maps points on a rectangle's plane to pixels and back, with a division by w that allows for
 * perspective. The calls on rectangles and transforms build a matrix, from the canvas or a given
 * camera, and hand it to `Project` or `Unproject`.
 */
#include "engine/canvas/ScreenSpace.h"

#include "engine/canvas/Canvas.h"
#include "engine/render/Camera.h"

namespace engine::ScreenSpace {
namespace {

Matrix4 ToScreen(const Transform& transform) {
    const Ref<Canvas> canvas = Canvas::Of(transform.Owner());
    return canvas ? canvas->WorldToScreen() * transform.LocalToWorld() : transform.LocalToWorld();
}

Vector3 WithoutDepth(Vector4 column) {
    return {column.x, column.y, column.w};
}

} // namespace

Matrix4 CameraMatrix(const Camera& camera) {
    const Vector2 half = Vector2(camera.PixelSize()) / 2.0f;
    // Moves clip space from -1..1 to 0..size: with a half width of 960, -1 lands on 0 and 1 on
    // 1920.
    return Math::Compose({half, 0}, {}, {half, 1}) * camera.ViewProjection();
}

Vector2 Project(const Matrix4& toScreen, Vector2 point) {
    // Points of the plane have a z of zero, so the third column drops out.
    const Vector4 projected = toScreen[0] * point.x + toScreen[1] * point.y + toScreen[3];
    return Vector2(projected) / projected.w;
}

Rect Project(const Matrix4& toScreen, const Rect& area) {
    Vector2 min = Project(toScreen, area.Min());
    Vector2 max = min;
    // Rotation and perspective can make any corner the outermost, so all four are compared.
    for (const Vector2& corner : {Vector2(0, 1), Vector2(1, 1), Vector2(1, 0)}) {
        const Vector2 pixel = Project(toScreen, area.Min() + area.Size() * corner);
        min = glm::min(min, pixel);
        max = glm::max(max, pixel);
    }
    return Rect::FromMinMax(min, max);
}

std::optional<Vector2> Unproject(const Matrix4& toScreen, Vector2 pixel) {
    // Without the z column and the depth row, the mapping of the plane is a 3x3 matrix that can be
    // inverted.
    const glm::dmat3 planeToScreen(WithoutDepth(toScreen[0]), WithoutDepth(toScreen[1]), WithoutDepth(toScreen[3]));
    if (glm::determinant(planeToScreen) == 0) {
        return std::nullopt;
    }
    const glm::dvec3 point = glm::inverse(planeToScreen) * glm::dvec3(pixel, 1);
    // The z here is 1/w of the point, so a value that is not positive means a point that is not in
    // front of the camera.
    return point.z > 0 ? std::optional(Vector2(point / point.z)) : std::nullopt;
}

Vector2 WorldToScreen(const Camera* camera, Vector3 point) {
    return camera != nullptr ? camera->WorldToScreen(point) : point;
}

Vector2 LocalToScreen(const Transform& transform, Vector2 point) {
    return Project(ToScreen(transform), point);
}

Rect ScreenRect(const RectTransform& rect) {
    return Project(ToScreen(rect), rect.LocalRect());
}

std::optional<Vector2> ScreenToLocal(const RectTransform& rect, Vector2 pixel) {
    return Unproject(ToScreen(rect), pixel);
}

std::optional<Vector2> ScreenToLocal(const RectTransform& rect, Vector2 pixel, const Camera* camera) {
    return Unproject(camera != nullptr ? CameraMatrix(*camera) * rect.LocalToWorld() : rect.LocalToWorld(), pixel);
}

std::optional<Vector3> ScreenToWorld(const RectTransform& rect, Vector2 pixel) {
    const std::optional<Vector2> local = ScreenToLocal(rect, pixel);
    return local ? std::optional(rect.TransformPoint({*local, 0})) : std::nullopt;
}

bool Contains(const RectTransform& rect, Vector2 pixel) {
    const std::optional<Vector2> local = ScreenToLocal(rect, pixel);
    return local && rect.LocalRect().Contains(*local);
}

} // namespace engine::ScreenSpace
