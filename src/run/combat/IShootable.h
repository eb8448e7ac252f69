#pragma once

#include "engine/Engine.h"

/// What the heroine can aim at. Her bullets do not use it: they find their target by the collider that they hit.
class IShootable {
public:
    virtual ~IShootable() = default;

    virtual Ref<Transform> GetShootAtTransform() const = 0;
    virtual Vector2 GetNormalisedScreenPosition() const = 0;
    virtual bool CanInjurePlayer() const = 0;
    /// When she gains a line of sight to it.
    virtual void OnAcquireLOS() = 0;
    /// The larger is preferred.
    virtual int GetTargetPriority() const = 0;
    virtual float GetHealth() const = 0;
    virtual float GetMaxHealth() const = 0;
};
