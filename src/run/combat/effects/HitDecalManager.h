#pragma once

#include "run/combat/effects/EffectPool.h"
#include "run/combat/effects/FadingDecalEffect.h"

/// A pool of one kind of decal. It marks only surfaces that face the camera.
class HitDecalManager : public Component {
    ENGINE_TYPE(HitDecalManager, Component)

public:
    static bool IsFacingCamera(Vector3 normal) { return normal.z < 0; }

    /// Moves the decal by its size towards the middle of the face, so that one near an edge does not overhang.
    void MakeWithOffset(Vector3 position, Vector3 normal, float size, Vector3 offsetCentre);
    void Make(Vector3 position, Vector3 normal, float size);
    void SetViewPoint(float left, float right);
    void Reset() { _decals.Reset(); }
    void WorldOffset(float x) { _decals.WorldOffset(x); }

private:
    void OnCreate() override { _decals.Build(*_decalBase, _numDecals); }

    int _numDecals = 0;
    Ref<FadingDecalEffect> _decalBase;
    EffectPool<FadingDecalEffect> _decals;
};
