#pragma once

#include "engine/math/Math.h"
#include "engine/scene/Component.h"

namespace engine {

/// Where an object is, relative to its parent and in the world. Works on inactive objects and templates too.
class Transform : public Component {
    ENGINE_TYPE(Transform, Component)

public:
    Vector3 LocalPosition() const { return _localPosition; }
    virtual void SetLocalPosition(Vector3 position);
    Quaternion LocalRotation() const { return _localRotation; }
    void SetLocalRotation(Quaternion rotation);
    Vector3 LocalEulerAngles() const { return Math::EulerAngles(_localRotation); }
    void SetLocalEulerAngles(Vector3 degrees) { SetLocalRotation(Math::Euler(degrees)); }
    Vector3 LocalScale() const { return _localScale; }
    void SetLocalScale(Vector3 scale);

    Vector3 Position() const { return LocalToWorld()[3]; }
    void SetPosition(Vector3 position);
    Quaternion Rotation() const;
    void SetRotation(Quaternion rotation);
    Vector3 EulerAngles() const { return Math::EulerAngles(Rotation()); }
    void SetEulerAngles(Vector3 degrees) { SetRotation(Math::Euler(degrees)); }
    /// The scale in the world; exact unless a stretched ancestor is turned against this object.
    Vector3 WorldScale() const;

    Vector3 Right() const { return Rotation() * Axis::RIGHT; }
    Vector3 Up() const { return Rotation() * Axis::UP; }
    Vector3 Forward() const { return Rotation() * Axis::FORWARD; }
    void SetRight(Vector3 direction) { SetRotation(Math::FromToRotation(Axis::RIGHT, direction)); }
    void SetUp(Vector3 direction) { SetRotation(Math::FromToRotation(Axis::UP, direction)); }
    void SetForward(Vector3 direction) { SetRotation(Math::LookRotation(direction)); }
    void LookAt(Vector3 point, Vector3 up = Axis::UP) { SetRotation(Math::LookRotation(point - Position(), up)); }

    /// Moves along the world's axes.
    void Move(Vector3 offset) { SetPosition(Position() + offset); }
    /// Moves along the object's own axes.
    void Translate(Vector3 offset) { Move(TransformDirection(offset)); }
    /// Turns about the object's own axes.
    void Rotate(Vector3 degrees) { SetLocalRotation(glm::normalize(_localRotation * Math::Euler(degrees))); }

    const Matrix4& LocalToWorld() const;
    /// An axis scaled to nothing maps to 0.
    Matrix4 WorldToLocal() const;
    Vector3 TransformPoint(Vector3 point) const { return Math::TransformPoint(LocalToWorld(), point); }
    Vector3 InverseTransformPoint(Vector3 point) const;
    /// With rotation and scale.
    Vector3 TransformVector(Vector3 vector) const { return Math::TransformVector(LocalToWorld(), vector); }
    Vector3 InverseTransformVector(Vector3 vector) const { return Math::TransformVector(WorldToLocal(), vector); }
    /// With rotation alone.
    Vector3 TransformDirection(Vector3 direction) const { return Rotation() * direction; }
    Vector3 InverseTransformDirection(Vector3 direction) const { return glm::inverse(Rotation()) * direction; }

    /// Null for a root.
    Transform* Parent() const;
    /// Differs from its last value whenever the world placement may have changed.
    std::uint32_t WorldVersion() const;

protected:
    /// After the object was put under another parent, or made.
    virtual void OnParentChanged() {}

private:
    friend class SceneObject;
    friend class SceneTree;

    void MarkMoved();
    void Refresh() const;

    Vector3 _localPosition{0};
    Quaternion _localRotation;
    Vector3 _localScale{1};

    mutable Matrix4 _localToWorld;
    mutable Quaternion _worldRotation;
    mutable std::uint32_t _worldVersion = 0;
    mutable bool _isStale = true;
};

} // namespace engine
