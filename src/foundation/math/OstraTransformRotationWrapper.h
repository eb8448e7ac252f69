#pragma once

#include "engine/Engine.h"

namespace BraskoEngine {

/// Something that can be turned by its quaternion or by any one of its axes.
class IRotation3D {
public:
    virtual ~IRotation3D() = default;

    virtual Quaternion _pQuaternion() const = 0;
    virtual void _pQuaternion(Quaternion rotation) = 0;
    virtual Vector3 _pRight() const = 0;
    virtual void _pRight(Vector3 right) = 0;
    virtual Vector3 _pUp() const = 0;
    virtual void _pUp(Vector3 up) = 0;
    virtual Vector3 _pForward() const = 0;
    virtual void _pForward(Vector3 forward) = 0;
};

/// A scene object's world rotation, turned by the rules of `Rotation3d`.
class OstraTransformRotationWrapper : public IRotation3D {
public:
    explicit OstraTransformRotationWrapper(Transform& transform) : _transform(&transform) {}

    Quaternion _pQuaternion() const override { return _transform->Rotation(); }
    void _pQuaternion(Quaternion rotation) override { _transform->SetRotation(rotation); }
    Vector3 _pRight() const override { return _transform->Right(); }
    void _pRight(Vector3 right) override;
    Vector3 _pUp() const override { return _transform->Up(); }
    void _pUp(Vector3 up) override;
    Vector3 _pForward() const override { return _transform->Forward(); }
    void _pForward(Vector3 forward) override;

private:
    Ref<Transform> _transform;
};

} // namespace BraskoEngine
