/*
 * Works out where an object lies in the world from its local position, rotation and scale, caching
 * the world matrix and rotation. A setter that changes something only marks this transform and
 * those below it stale. Refresh does the computing on the next read and brings the parent up to
 * date first, so a fresh transform has fresh ancestors. MarkMoved relies on that when it stops
 * early.
 */
#include "engine/scene/Transform.h"

#include "engine/reflect/Describe.h"

namespace engine {
namespace {

// Gives 0 for 0 instead of infinity, which would turn into NaN further along the inverse.
float Reciprocal(float value) {
    return value != 0 ? 1 / value : 0;
}

Vector3 Reciprocal(Vector3 scale) {
    return {Reciprocal(scale.x), Reciprocal(scale.y), Reciprocal(scale.z)};
}

} // namespace

ENGINE_DESCRIBE(Transform, type) {
    type.Property("position", &Transform::LocalPosition, &Transform::SetLocalPosition)
        .Property("rotation", &Transform::LocalRotation, &Transform::SetLocalRotation)
        .Property("scale", &Transform::LocalScale, &Transform::SetLocalScale)
        .Shorthand("angles", &Transform::SetLocalEulerAngles);
}

void Transform::SetLocalPosition(Vector3 position) {
    if (position != _localPosition) {
        _localPosition = position;
        MarkMoved();
    }
}

void Transform::SetLocalRotation(Quaternion rotation) {
    if (rotation != _localRotation) {
        _localRotation = rotation;
        MarkMoved();
    }
}

void Transform::SetLocalScale(Vector3 scale) {
    if (scale != _localScale) {
        _localScale = scale;
        MarkMoved();
    }
}

void Transform::SetPosition(Vector3 position) {
    const Transform* parent = Parent();
    SetLocalPosition(parent != nullptr ? parent->InverseTransformPoint(position) : position);
}

Quaternion Transform::Rotation() const {
    Refresh();
    return _worldRotation;
}

void Transform::SetRotation(Quaternion rotation) {
    const Transform* parent = Parent();
    // World rotation is parent times local, so the parent's inverse goes on the left.
    SetLocalRotation(glm::normalize(parent != nullptr ? glm::inverse(parent->Rotation()) * rotation : rotation));
}

Vector3 Transform::WorldScale() const {
    // With the rotation taken out, the scale is left on the diagonal: 2 in the parent and 3 here,
    // both unturned, give 6.
    const glm::mat3 unrotated = glm::mat3_cast(glm::inverse(Rotation())) * glm::mat3(LocalToWorld());
    return {unrotated[0][0], unrotated[1][1], unrotated[2][2]};
}

const Matrix4& Transform::LocalToWorld() const {
    Refresh();
    return _localToWorld;
}

Matrix4 Transform::WorldToLocal() const {
    // The rightmost factor acts first: move back, turn back, then unscale.
    const Matrix4 undo = glm::scale(Matrix4(1), Reciprocal(_localScale)) *
                         glm::mat4_cast(glm::inverse(_localRotation)) * glm::translate(Matrix4(1), -_localPosition);
    return Parent() != nullptr ? undo * Parent()->WorldToLocal() : undo;
}

Vector3 Transform::InverseTransformPoint(Vector3 point) const {
    const Vector3 inParent = Parent() != nullptr ? Parent()->InverseTransformPoint(point) : point;
    // With position 10, scale 2 and no rotation, 14 in the parent becomes (14 - 10) / 2 = 2.
    return glm::inverse(_localRotation) * (inParent - _localPosition) * Reciprocal(_localScale);
}

Transform* Transform::Parent() const {
    const SceneObject* parent = Owner().Parent();
    return parent != nullptr ? &parent->GetTransform() : nullptr;
}

std::uint32_t Transform::WorldVersion() const {
    Refresh();
    return _worldVersion;
}

void Transform::MarkMoved() {
    // All that lies below a stale transform is stale already.
    if (_isStale) {
        return;
    }
    _isStale = true;
    for (const auto& child : Owner()._children) {
        child->_transform->MarkMoved();
    }
}

void Transform::Refresh() const {
    if (!_isStale) {
        return;
    }
    _localToWorld = Math::Compose(_localPosition, _localRotation, _localScale);
    _worldRotation = _localRotation;
    if (const Transform* parent = Parent()) {
        // This call also refreshes the parent, so it must come before the parent's _worldRotation
        // is read directly.
        _localToWorld = parent->LocalToWorld() * _localToWorld;
        _worldRotation = parent->_worldRotation * _worldRotation;
    }
    // Counts refreshes, not moves: several moves between two reads raise it once.
    ++_worldVersion;
    _isStale = false;
}

} // namespace engine
