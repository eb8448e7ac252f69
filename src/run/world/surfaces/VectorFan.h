#pragma once

#include "engine/Engine.h"

#include <array>

namespace engine {
class ParticleSystem;
}

/// A blower that pushes the heroine along its up axis while she is in its zone. It acts in the x-y plane, in all lanes.
class VectorFan : public Component {
    ENGINE_TYPE(VectorFan, Component)

public:
    static bool LeftOfLine(Vector2 l1, Vector2 l2, Vector2 p);

    /// Fixes the zone's shape from the fan's present axes.
    void Initialise();
    Vector2 GetForceOnPoint(Vector2 point) const;
    /// Fits the air stream to the range and power. An aid for editing; in play it stays as it was authored.
    void RefreshParticleEmitter();

private:
    float _range = 3;
    float _power = 10;
    Ref<ParticleSystem> _partSys;

    std::array<Vector2, 4> _vectorZonePoints{};
    float _maxRadiusSqr = 0;
    float _maxRadius = 0;
};
