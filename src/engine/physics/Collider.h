#pragma once

#include "engine/math/Geometry.h"
#include "engine/scene/Component.h"

namespace engine {

class ColliderShape;

/// A shape that casts can hit and debris rests on. It follows its transform and needs no body. A trigger stops nothing,
/// and has the `OnTrigger...` callbacks sent to both objects when it overlaps another collider.
class Collider : public Component {
    ENGINE_TYPE(Collider, Component)

public:
    bool IsTrigger() const { return _isTrigger; }
    void SetTrigger(bool isTrigger);
    /// In the object's own space.
    Vector3 Centre() const { return _centre; }
    void SetCentre(Vector3 centre);

    /// Follows the transform at once, also while the collider is off.
    Bounds WorldBounds() const;

    /// For the physics world: the shape around `Centre`, at a scale. Null when there is none.
    virtual std::unique_ptr<ColliderShape> MakeShape(Vector3 scale) const = 0;

protected:
    void OnEnable() override;
    void OnDisable() override;
    /// To be called when a field that `MakeShape` reads has changed.
    void Reshape();

private:
    bool _isTrigger = false;
    Vector3 _centre{0};
};

/// A box with sharp edges.
class BoxCollider : public Collider {
    ENGINE_TYPE(BoxCollider, Collider)

public:
    Vector3 Size() const { return _size; }
    void SetSize(Vector3 size);

    std::unique_ptr<ColliderShape> MakeShape(Vector3 scale) const override;

private:
    Vector3 _size{1};
};

/// A ball, which grows with the largest of its scales.
class SphereCollider : public Collider {
    ENGINE_TYPE(SphereCollider, Collider)

public:
    float Radius() const { return _radius; }
    void SetRadius(float radius);

    std::unique_ptr<ColliderShape> MakeShape(Vector3 scale) const override;

private:
    float _radius = 0.5f;
};

/// A cylinder with round ends along the object's y axis.
class CapsuleCollider : public Collider {
    ENGINE_TYPE(CapsuleCollider, Collider)

public:
    float Radius() const { return _radius; }
    void SetRadius(float radius);
    /// From tip to tip.
    float Height() const { return _height; }
    void SetHeight(float height);

    std::unique_ptr<ColliderShape> MakeShape(Vector3 scale) const override;

private:
    float _radius = 0.5f;
    float _height = 2;
};

} // namespace engine
