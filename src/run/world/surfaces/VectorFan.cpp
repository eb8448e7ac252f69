/*
 * Computes the push of a fan's air stream on a point, and fits the particles to the stream.
 * `Initialise` must run before `GetForceOnPoint`, because it caches the zone's corners and radius.
 * The corners are relative to the fan, so moving it is harmless, but turning it or changing its
 * range calls for another `Initialise`.
 */
#include "run/world/surfaces/VectorFan.h"

#include "engine/particles/ParticleSystem.h"

namespace {

constexpr float PARTICLE_LIFE = 1.5f;
constexpr int PARTICLE_COUNT_PER_METER = 8;
constexpr float PARTICLE_SPEED_DIVIDER = 15;
/// Half the zone's width.
constexpr float VECTOR_RADIUS = 0.5f;
/// Where the air stream begins, above the blades.
constexpr float STREAM_BASE = 0.11f;

} // namespace

ENGINE_DESCRIBE(VectorFan, type) {
    type.Field("_range", &VectorFan::_range)
        .Field("_power", &VectorFan::_power)
        .Field("_partSys", &VectorFan::_partSys)
        .Method("RefreshParticleEmitter", &VectorFan::RefreshParticleEmitter);
}

// The sign of the cross product tells the side. From (0, 0) to (1, 0), the point (0, 1) gives 1
// and is left; a point on the line gives 0 and is not.
bool VectorFan::LeftOfLine(Vector2 l1, Vector2 l2, Vector2 p) {
    return (l2.x - l1.x) * (p.y - l1.y) - (l2.y - l1.y) * (p.x - l1.x) > 0;
}

void VectorFan::Initialise() {
    const Vector2 side = Vector2(GetTransform().Right()) * VECTOR_RADIUS;
    const Vector2 reach = Vector2(GetTransform().Up()) * _range;
    // The corners run counter-clockwise from the base, so the inside lies left of each edge. The
    // edge from the last corner back to the first is the open one.
    _vectorZonePoints = {-side, side, side + reach, reach - side};
    _maxRadiusSqr = 0;
    for (const Vector2& corner : _vectorZonePoints) {
        _maxRadiusSqr = std::max(_maxRadiusSqr, Math::SqrLength(corner));
    }
    _maxRadius = std::sqrt(_maxRadiusSqr);
}

Vector2 VectorFan::GetForceOnPoint(Vector2 point) const {
    const Vector2 offset = point - Vector2(GetTransform().Position());
    if (Math::SqrLength(offset) > _maxRadiusSqr) {
        return Vector2(0);
    }
    // The side from which the heroine comes is open: there only the radius bounds the zone.
    for (std::size_t i = 0; i + 1 < _vectorZonePoints.size(); ++i) {
        if (!LeftOfLine(_vectorZonePoints[i], _vectorZonePoints[i + 1], offset)) {
            return Vector2(0);
        }
    }
    // The root keeps the push strong until near the rim: at three quarters of the radius it is
    // still half the power.
    const float strength = std::sqrt(Math::Clamp01(1 - glm::length(offset) / _maxRadius));
    return Vector2(GetTransform().Up()) * _power * strength;
}

void VectorFan::RefreshParticleEmitter() {
    if (!_partSys) {
        return;
    }
    const float speed = _power / PARTICLE_SPEED_DIVIDER;
    // Particles travel on after they are emitted, so the box is shortened by half that travel.
    // With power 30 and range 5, the speed is 2, the travel 3, the length 3.5 and the rate 28.
    const float length = std::max(1.0f, _range - speed * PARTICLE_LIFE / 2);
    _partSys->lifetime = PARTICLE_LIFE;
    _partSys->speed = speed;
    _partSys->box = {1, 1, length};
    _partSys->rate = length * PARTICLE_COUNT_PER_METER;
    // The box is centred on its position, so half its length is added to keep its lower end at the
    // stream's base.
    _partSys->GetTransform().SetLocalPosition({0, length / 2 + STREAM_BASE, 0});
}
