/*
 * Lays decals from a fixed pool on faces that are turned to the camera, and drops a request when
 * none is idle.
 */
#include "run/combat/effects/HitDecalManager.h"

ENGINE_DESCRIBE(HitDecalManager, type) {
    type.Field("_numDecals", &HitDecalManager::_numDecals).Field("_decalBase", &HitDecalManager::_decalBase);
}

void HitDecalManager::MakeWithOffset(Vector3 position, Vector3 normal, float size, Vector3 offsetCentre) {
    // Moves the centre along the normal into the plane of the hit, so the shift stays within the
    // face. A hit 4.9 from the middle with size 0.2 lands at 4.7.
    const Vector3 faceCentre = offsetCentre + Math::Project(position - offsetCentre, normal);
    Make(position + Math::Normalised(faceCentre - position) * size, normal, size);
}

void HitDecalManager::Make(Vector3 position, Vector3 normal, float size) {
    // Just off the surface, or the two would flicker through each other.
    constexpr float LIFT = 0.02f;
    // The facing is tested first, so a hidden face uses up no decal.
    if (const Ref<FadingDecalEffect> decal = IsFacingCamera(normal) ? _decals.Take() : nullptr) {
        decal->Activate(position + normal * LIFT, normal, size);
    }
}

void HitDecalManager::SetViewPoint(float left, float right) {
    _decals.SwitchOffWhere([=](const FadingDecalEffect& decal) {
        const float x = decal.GetTransform().Position().x;
        return x < left || x > right;
    });
}
