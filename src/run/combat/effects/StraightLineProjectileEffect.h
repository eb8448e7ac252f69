#pragma once

#include "engine/render/Mesh.h"
#include "run/combat/ProjectileEffectsManager.h"

/// A tracer: two crossed strips from the muzzle to the hit, which widen and fade.
class StraightLineProjectileEffect : public Component {
    ENGINE_TYPE(StraightLineProjectileEffect, Component)

public:
    void Activate(Vector3 start, Vector3 end, const ProjectileEffectsManager::TypeSettings& settings);
    void SetAlpha(float alpha);

private:
    void OnCreate() override;
    void OnFrame() override;

    Mesh _mesh;
    Color _startColor = Colors::WHITE;
    /// Width and length.
    Vector2 _size;
    float _grow = 0;
    float _startLife = 0;
    float _life = 0;
};
