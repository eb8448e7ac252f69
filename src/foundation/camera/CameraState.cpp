/*
 * Moves pose and lens values between a camera and a snapshot, and mixes two snapshots into a
 * third. A field added to the class has to be handled in all three methods, or it is lost on the
 * way.
 */
#include "foundation/camera/CameraState.h"

namespace BraskoEngine {

void CameraState::CopyFrom(const Camera& camera) {
    _position = camera.GetTransform().Position();
    _rotation = camera.GetTransform().Rotation();
    _nearClip = camera.NearClip();
    _farClip = camera.FarClip();
    _fieldOfView = camera.FieldOfView();
}

void CameraState::CopyTo(Camera& camera) const {
    camera.GetTransform().SetPosition(_position);
    camera.GetTransform().SetRotation(_rotation);
    camera.SetNearClip(_nearClip);
    camera.SetFarClip(_farClip);
    camera.SetFieldOfView(_fieldOfView);
}

void CameraState::Lerp(const CameraState& startState, const CameraState& endState, float t) {
    _position = Math::Lerp(startState._position, endState._position, t);
    // Rotations are interpolated along the arc, unlike the other fields. Each field is computed
    // only from its own counterpart, so either input may be this same object.
    _rotation = Math::Slerp(startState._rotation, endState._rotation, t);
    _nearClip = Math::Lerp(startState._nearClip, endState._nearClip, t);
    _farClip = Math::Lerp(startState._farClip, endState._farClip, t);
    _fieldOfView = Math::Lerp(startState._fieldOfView, endState._fieldOfView, t);
}

} // namespace BraskoEngine
