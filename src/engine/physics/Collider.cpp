/*
 * Keeps enabled colliders registered with the physics world and builds their shapes from their
 * dimensions and the object's scale. Setters store a value and call `Reshape`, which registers the
 * collider afresh if it is active. Each subclass supplies only `MakeShape`, on which `WorldBounds`
 * also relies.
 */
#include "engine/physics/Collider.h"

#include "engine/physics/world/ColliderShape.h"
#include "engine/physics/world/PhysicsWorld.h"
#include "engine/reflect/Describe.h"
#include "engine/scene/Transform.h"

namespace engine {

ENGINE_DESCRIBE(Collider, type) {
    type.Property("trigger", &Collider::IsTrigger, &Collider::SetTrigger)
        .Property("centre", &Collider::Centre, &Collider::SetCentre);
}

void Collider::SetTrigger(bool isTrigger) {
    _isTrigger = isTrigger;
    Reshape();
}

void Collider::SetCentre(Vector3 centre) {
    _centre = centre;
    Reshape();
}

Bounds Collider::WorldBounds() const {
    const Transform& transform = GetTransform();
    const Vector3 centre = transform.TransformPoint(_centre);
    // Built afresh from the current transform, so the result does not depend on the collider being
    // registered.
    const std::unique_ptr<ColliderShape> shape = MakeShape(transform.WorldScale());
    if (shape == nullptr) {
        return {centre, Vector3(0)};
    }
    btVector3 min;
    btVector3 max;
    shape->Bullet().getAabb(ToBullet(centre, transform.Rotation()), min, max);
    return Bounds::FromMinMax(FromBullet(min), FromBullet(max));
}

void Collider::OnEnable() {
    PhysicsWorld::Get().colliders.Add(*this);
}

void Collider::OnDisable() {
    PhysicsWorld::Get().colliders.Remove(*this);
    // `Reshape` does not make this call, since there the collider stays enabled.
    PhysicsWorld::Get().triggers.Forget(*this);
}

void Collider::Reshape() {
    // Without this test, setting a field on a collider that is off would register it. The new
    // value is used once it is enabled.
    if (IsActiveAndEnabled()) {
        PhysicsWorld::Get().colliders.Remove(*this);
        PhysicsWorld::Get().colliders.Add(*this);
    }
}

ENGINE_DESCRIBE(BoxCollider, type) {
    type.Property("size", &BoxCollider::Size, &BoxCollider::SetSize);
}

void BoxCollider::SetSize(Vector3 size) {
    _size = size;
    Reshape();
}

std::unique_ptr<ColliderShape> BoxCollider::MakeShape(Vector3 scale) const {
    return ColliderShape::Box(_size * scale);
}

ENGINE_DESCRIBE(SphereCollider, type) {
    type.Property("radius", &SphereCollider::Radius, &SphereCollider::SetRadius);
}

void SphereCollider::SetRadius(float radius) {
    _radius = radius;
    Reshape();
}

std::unique_ptr<ColliderShape> SphereCollider::MakeShape(Vector3 scale) const {
    const Vector3 radii = glm::abs(scale * _radius);
    // A ball is a capsule with no straight part. Radius 0.5 at scale (1, 2, -3) gives radii 0.5, 1
    // and 1.5, and the largest wins.
    return ColliderShape::Capsule(std::max({radii.x, radii.y, radii.z}), 0);
}

ENGINE_DESCRIBE(CapsuleCollider, type) {
    type.Property("radius", &CapsuleCollider::Radius, &CapsuleCollider::SetRadius)
        .Property("height", &CapsuleCollider::Height, &CapsuleCollider::SetHeight);
}

void CapsuleCollider::SetRadius(float radius) {
    _radius = radius;
    Reshape();
}

void CapsuleCollider::SetHeight(float height) {
    _height = height;
    Reshape();
}

std::unique_ptr<ColliderShape> CapsuleCollider::MakeShape(Vector3 scale) const {
    const Vector3 size = glm::abs(scale * Vector3(_radius, _height, _radius));
    const float radius = std::max(size.x, size.z);
    // The height runs from tip to tip, so both round ends come off: radius 0.5 and height 2 leave
    // a straight part of 1.
    return ColliderShape::Capsule(radius, size.y - 2 * radius);
}

} // namespace engine
