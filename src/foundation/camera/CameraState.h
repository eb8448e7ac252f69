/*
 * Holds camera values apart from any camera, so that they can be stored, edited and mixed before
 * use. Reading a camera fills the snapshot, and the setters change only the snapshot until it is
 * copied to a camera.
 */
#pragma once

#include "engine/Engine.h"
#include "engine/render/Camera.h"

namespace BraskoEngine {

/// A snapshot of a camera's pose and lens.
class CameraState {
public:
    // Not explicit, so a camera can be passed wherever a `CameraState` is expected, as for the
    // start or target of a blend.
    CameraState(const Camera& camera) { CopyFrom(camera); }

    void CopyFrom(const Camera& camera);
    void CopyFrom(const CameraState& state) { *this = state; }
    void CopyTo(Camera& camera) const;
    /// Becomes the state at `t` between the two.
    void Lerp(const CameraState& startState, const CameraState& endState, float t);

    Vector3 _pPosition() const { return _position; }
    void _pPosition(Vector3 position) { _position = position; }
    Quaternion _pRotation() const { return _rotation; }
    void _pRotation(Quaternion rotation) { _rotation = rotation; }
    float _pNearClip() const { return _nearClip; }
    void _pNearClip(float distance) { _nearClip = distance; }
    float _pFarClip() const { return _farClip; }
    void _pFarClip(float distance) { _farClip = distance; }
    float _pFieldOfView() const { return _fieldOfView; }
    void _pFieldOfView(float degrees) { _fieldOfView = degrees; }

private:
    Vector3 _position{0};
    Quaternion _rotation;
    float _nearClip = 0;
    float _farClip = 0;
    float _fieldOfView = 0;
};

} // namespace BraskoEngine
