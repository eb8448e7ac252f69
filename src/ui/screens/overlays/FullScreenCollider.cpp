/*
 * Caches the collider on its own object, then reports whether it is enabled within an active
 * hierarchy.
 */
#include "ui/screens/overlays/FullScreenCollider.h"

#include "engine/physics/Collider.h"

ENGINE_DESCRIBE(FullScreenCollider, type) {}

void FullScreenCollider::Initialize() {
    if (!std::exchange(_isInitialized, true)) {
        _collider = GetComponent<Collider>();
    }
}

bool FullScreenCollider::_pIsActive() const {
    return _collider && _collider->IsEnabled() && Owner().IsActiveInHierarchy();
}
