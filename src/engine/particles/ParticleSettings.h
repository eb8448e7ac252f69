#pragma once

#include "engine/math/Color.h"
#include "engine/math/Curve.h"
#include "engine/math/Geometry.h"
#include "engine/math/Random.h"
#include "engine/render/Material.h"

namespace engine {

/// The span from which each particle draws a value. In content it is [low, high], or one number.
struct ValueRange {
    ENGINE_STRUCT(ValueRange)

    ValueRange(float value = 0) : low(value), high(value) {}

    float Pick(RandomSequence& random) const { return random.Range(low, high); }

    float low;
    float high;
};

/// Particles let out at once. In content it is [time, count].
struct ParticleBurst {
    ENGINE_STRUCT(ParticleBurst)

    float time = 0;
    int count = 0;
};

/// What a `ParticleSystem` emits and how that behaves. The fields are explained in docs/engine/motion.md.
struct ParticleSettings {
    enum class eShape { CONE, SPHERE, HEMISPHERE, CIRCLE, BOX };
    enum class eSpace { LOCAL, WORLD };
    enum class eFacing { CAMERA, EMITTER };

    /// How many particles the bursts let out from one time in a cycle up to, but not at, another.
    int CountBursts(float from, float to) const;
    /// Where a particle sets out and in which direction, in the emitter's space.
    Ray PickStart(RandomSequence& random) const;
    Color PickColor(RandomSequence& random) const;
    /// `life` runs from 0 at a particle's birth to 1.
    Color TintAt(float life) const;
    float GrowthAt(float life) const;

    // When.
    bool playOnEnable = true;
    bool loop = false;
    bool unscaled = false;
    float delay = 0;
    float duration = 1;
    float rate = 0;
    int burst = 0;
    std::vector<ParticleBurst> bursts;
    int maxParticles = 200;

    // Where. Cones, hemispheres and boxes emit along +z, and circles across it.
    eShape shape = eShape::CONE;
    float radius = 0;
    float angle = 25;
    Vector3 box{1};
    eSpace space = eSpace::LOCAL;

    // Motion.
    ValueRange lifetime = 1;
    ValueRange speed = 1;
    Vector3 drift{0};
    float gravity = 0;
    float drag = 0;
    ValueRange rotation;
    ValueRange spin;

    // Looks.
    Ref<Texture> sprite;
    Material::eBlend blend = Material::eBlend::ALPHA;
    eFacing facing = eFacing::CAMERA;
    ValueRange size = 0.25f;
    float stretch = 0;
    Color color = Colors::WHITE;
    std::vector<Color> colors;
    std::vector<Color> colorOverLife;
    Curve sizeOverLife;
    Curve alphaOverLife;
};

} // namespace engine
