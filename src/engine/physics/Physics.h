#pragma once

#include "engine/math/Geometry.h"
#include "engine/physics/Collider.h"
#include "engine/scene/Layers.h"

#include <optional>

namespace engine {

/// Where a cast met a collider.
struct RaycastHit {
    /// On the collider's surface.
    Vector3 point;
    Vector3 normal;
    /// How far the ray, or the centre of the sphere, travelled.
    float distance = 0;
    Ref<Collider> collider;
};

/// Questions to the world of colliders. Casts give the nearest hit, triggers included, and ignore colliders that they
/// start in. Which layers touch each other is set in `content/settings/Physics.json`.
class Physics {
public:
    static constexpr Vector3 GRAVITY{0, -9.81f, 0};

    static std::optional<RaycastHit> Raycast(const Ray& ray, float length = Math::INFINITE,
                                             LayerMask layers = LayerMask::All());
    static std::optional<RaycastHit> SphereCast(const Ray& ray, float radius, float length = Math::INFINITE,
                                                LayerMask layers = LayerMask::All());

    /// Lets casts see the transforms that moved since the last step. A collider's switch needs no such call.
    static void SyncTransforms();
    static bool DoLayersTouch(int first, int second);

    /// For the frame loop: moves the bodies by one step, then delivers the trigger callbacks.
    static void Step();
};

} // namespace engine
