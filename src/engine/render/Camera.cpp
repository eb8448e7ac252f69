/*
 * Keeps the list of enabled cameras and converts points between the world, the viewport and the
 * screen. The viewport is the middle step: screen conversions only scale by the pixel size, while
 * world conversions use the camera's transform and the half extent of its view at a distance. The
 * pixel size comes from the target texture, or from the display without one, and through the
 * aspect it shapes the projection, the conversions and the rays alike.
 */
#include "engine/render/Camera.h"

#include "engine/core/Lasting.h"
#include "engine/reflect/Describe.h"
#include "engine/render/Display.h"
#include "engine/render/RenderTexture.h"
#include "engine/scene/Transform.h"

#include <glm/gtc/matrix_transform.hpp>

#include <algorithm>

namespace engine {
namespace {

/// In order of enabling.
std::vector<Ref<Camera>>& EnabledCameras() {
    return Lasting<std::vector<Ref<Camera>>>();
}

} // namespace

ENGINE_DESCRIBE(Camera, type) {
    type.Field("depth", &Camera::_depth)
        .Field("layers", &Camera::_layers)
        .Field("clear", &Camera::_clear)
        .Field("background", &Camera::_background)
        .Field("fieldOfView", &Camera::_fieldOfView)
        .Field("orthographic", &Camera::_isOrthographic)
        .Field("orthographicSize", &Camera::_orthographicSize)
        .Field("nearClip", &Camera::_nearClip)
        .Field("farClip", &Camera::_farClip)
        .Property("targetSize", &Camera::TargetSize, &Camera::SetTargetSize);
}

// Defined here rather than in the header, where `RenderTexture` is only declared: `_ownTarget`
// needs the complete type to delete it.
Camera::Camera() = default;
Camera::~Camera() = default;

Ref<Camera> Camera::Main() {
    for (const Ref<Camera>& camera : EnabledCameras()) {
        if (camera->Owner().Tag() == MAIN_TAG) {
            return camera;
        }
    }
    return nullptr;
}

std::vector<Ref<Camera>> Camera::Running() {
    // Sorts a copy, because `Main` relies on the shared list staying in order of enabling.
    std::vector<Ref<Camera>> cameras = EnabledCameras();
    std::ranges::stable_sort(cameras, {}, [](const Ref<Camera>& camera) {
        // False sorts before true, so cameras with a texture lead, whatever their depth. A
        // textured camera of depth 5 comes before a window camera of depth -1. The stable sort
        // leaves equal ones in order of enabling.
        return std::pair(camera->TargetTexture() == nullptr, camera->_depth);
    });
    return cameras;
}

void Camera::OnEnable() {
    EnabledCameras().emplace_back(this);
}

void Camera::OnDisable() {
    std::erase(EnabledCameras(), this);
}

RenderTexture* Camera::TargetTexture() const {
    return _target;
}

void Camera::SetTargetTexture(RenderTexture* texture) {
    _target = texture;
}

Vector2Int Camera::TargetSize() const {
    // Reports only the texture that the camera made for itself; one set from outside through
    // `SetTargetTexture` gives 0 by 0 here.
    return _ownTarget ? _ownTarget->Size() : Vector2Int(0);
}

void Camera::SetTargetSize(Vector2Int size) {
    // A size with a side of 0 or less drops the camera's own texture, and it draws to the window
    // again.
    _ownTarget = size.x > 0 && size.y > 0 ? std::make_unique<RenderTexture>(size) : nullptr;
    _target = _ownTarget.get();
}

Vector2Int Camera::PixelSize() const {
    return _target ? _target->Size() : Display::Size();
}

float Camera::Aspect() const {
    // The conversion to floats comes before the division, which would otherwise drop the fraction:
    // 1280 / 720 would give 1 instead of 1.78.
    const Vector2 size = PixelSize();
    return size.x / size.y;
}

Matrix4 Camera::ViewMatrix() const {
    const Transform& transform = GetTransform();
    // The point is first moved by the negated position and then turned by the inverse rotation.
    // The other order would turn it about the world's origin.
    return glm::translate(glm::mat4_cast(glm::inverse(transform.Rotation())), -transform.Position());
}

Matrix4 Camera::ProjectionMatrix() const {
    if (_isOrthographic) {
        // The distance does not matter to an orthographic camera, so 0 will do.
        const Vector2 half = HalfExtentAt(0);
        return glm::ortho(-half.x, half.x, -half.y, half.y, _nearClip, _farClip);
    }
    return glm::perspective(_fieldOfView * Math::DEG_TO_RAD, Aspect(), _nearClip, _farClip);
}

Vector2 Camera::HalfExtentAt(float distance) const {
    // At 60 degrees and a distance of 10, half the height is 10 * tan(30°), about 5.77.
    const float height = _isOrthographic ? _orthographicSize : distance * std::tan(_fieldOfView * Math::DEG_TO_RAD / 2);
    return {height * Aspect(), height};
}

Vector3 Camera::WorldToViewport(Vector3 point) const {
    const Vector3 local = GetTransform().InverseTransformDirection(point - GetTransform().Position());
    const Vector2 half = HalfExtentAt(local.z);
    // In perspective the extent is 0 at the camera's own plane. Such a point is put at the centre
    // instead of being divided by zero.
    const Vector2 fromCentre = half.y != 0 ? Vector2(local) / half : Vector2(0);
    return {fromCentre * 0.5f + 0.5f, local.z};
}

Vector3 Camera::ViewportToWorld(Vector3 point) const {
    // Undoes `WorldToViewport`: with an orthographic size of 5, a viewport y of 0.75 becomes 0.5
    // and then 2.5 units above the centre.
    const Vector3 local((Vector2(point) * 2.0f - 1.0f) * HalfExtentAt(point.z), point.z);
    return GetTransform().Position() + GetTransform().TransformDirection(local);
}

Vector3 Camera::ViewportToScreen(Vector3 point) const {
    // The 1 leaves z alone, as it is a distance and not a share of the picture.
    return point * Vector3(PixelSize(), 1);
}

Vector3 Camera::ScreenToViewport(Vector3 point) const {
    return point / Vector3(PixelSize(), 1);
}

Ray Camera::ViewportRay(Vector2 point) const {
    // Joining the same viewport point on both clip planes serves both projections: the rays spread
    // in perspective and run parallel when orthographic.
    const Vector3 start = ViewportToWorld({point, _nearClip});
    return {start, ViewportToWorld({point, _farClip}) - start};
}

Ray Camera::ScreenRay(Vector2 point) const {
    return ViewportRay(point / Vector2(PixelSize()));
}

} // namespace engine
