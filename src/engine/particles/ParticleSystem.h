#pragma once

#include "engine/particles/ParticleSettings.h"
#include "engine/render/Renderer.h"

#include <array>
#include <span>

namespace engine {

class Mesh;

/// One live particle, in the space in which its system simulates.
struct Particle {
    Vector3 position;
    Vector3 velocity;
    Color color;
    float size = 0;
    float rotation = 0;
    float spin = 0;
    float age = 0;
    float lifetime = 0;
};

/// A particle as it is drawn, in the world.
struct ParticleQuad {
    /// The texture coordinates of the corners, which go round clockwise from the bottom left.
    static constexpr std::array<Vector2, 4> UVS{{{0, 0}, {0, 1}, {1, 1}, {1, 0}}};

    std::array<Vector3, 4> corners;
    Color color;
};

/// Whether an order also goes to the particle systems below the object.
enum class eChildren { INCLUDE, EXCLUDE };

/// Emits, moves and draws sprites, as its `ParticleSettings` say. Its transform scales it. Switching it off clears it.
class ParticleSystem : public Renderer, public ParticleSettings {
    ENGINE_TYPE(ParticleSystem, Renderer)

public:
    ParticleSystem();
    ~ParticleSystem() override;

    /// Starts emitting from the beginning, unless it is looping already. Does nothing on an inactive object.
    void Play(eChildren children = eChildren::INCLUDE);
    /// Stops emitting; live particles finish.
    void Stop(eChildren children = eChildren::INCLUDE);
    void Clear(eChildren children = eChildren::INCLUDE);
    void StopAndClear(eChildren children = eChildren::INCLUDE);
    void Emit(int count);

    /// Whether it emits or has live particles.
    bool IsPlaying() const { return _isEmitting || !_particles.empty(); }
    bool IsEmitting() const { return _isEmitting; }
    /// Seconds since `Play`.
    float TimePlayed() const { return _timePlayed; }
    int ParticleCount() const { return static_cast<int>(_particles.size()); }
    /// They may be changed in place.
    std::span<Particle> Particles() { return _particles; }

    /// A hidden system runs on, but no camera draws it.
    bool IsVisible() const { return _isVisible; }
    void SetVisible(bool isVisible) { _isVisible = isVisible; }
    /// Oldest first, turned to a viewer with that rotation.
    std::vector<ParticleQuad> Quads(Quaternion view = {}) const;

    Bounds WorldBounds() const override;
    void Submit(DrawList& list) override;
    /// A single quad with the particles' material.
    void SubmitStandIn(DrawList& list) override;

private:
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnLateFrame() override;
    /// After the game's own late callbacks, which place emitters.
    int CallOrder() const override { return 1000; }

    bool CanRun() const;
    void Restart();
    /// Made on first use; the sprite and the blending may have changed since.
    void PrepareMaterial();
    void PlayWithChildren() { Play(); }
    void StopWithChildren() { Stop(); }
    std::vector<Ref<ParticleSystem>> Addressed(eChildren children);
    void MoveParticles(float seconds);
    void RunEmitter(float seconds);
    Particle MakeParticle();
    Matrix4 SimulationToWorld() const;
    float EmitterScale() const;
    float WorldSize(const Particle& particle, float emitterScale) const;

    std::vector<Particle> _particles;
    RandomSequence _random;
    bool _isEmitting = false;
    bool _isVisible = true;
    float _timePlayed = 0;
    /// The time within `duration`; negative during the delay.
    float _cycleTime = 0;
    /// The fraction of a particle that `rate` has yet to emit.
    float _owed = 0;

    std::unique_ptr<Mesh> _mesh;
    std::unique_ptr<Material> _material;
};

} // namespace engine
