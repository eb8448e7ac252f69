/*
 * Turns a transform by one axis: SetAxis copies its rotation into a Rotation3d, runs the chosen
 * setter and writes the quaternion back.
 */
#include "foundation/math/OstraTransformRotationWrapper.h"

#include "foundation/math/Rotation3d.h"

namespace BraskoEngine {
namespace {

void SetAxis(Transform& transform, void (Rotation3d::*setAxis)(Vector3), Vector3 direction) {
    Rotation3d rotation(transform);
    (rotation.*setAxis)(direction);
    // The setter changed only the local copy, so without this the transform would not turn.
    transform.SetRotation(rotation._pQuaternion());
}

} // namespace

void OstraTransformRotationWrapper::_pRight(Vector3 right) {
    SetAxis(*_transform, &Rotation3d::_pRight, right);
}

void OstraTransformRotationWrapper::_pUp(Vector3 up) {
    SetAxis(*_transform, &Rotation3d::_pUp, up);
}

void OstraTransformRotationWrapper::_pForward(Vector3 forward) {
    SetAxis(*_transform, &Rotation3d::_pForward, forward);
}

} // namespace BraskoEngine
