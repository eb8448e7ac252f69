/*
 * Simulates sprite particles on the CPU and draws them as one mesh of quads. Each late frame moves
 * and ages the live particles, then turns the elapsed time into new ones; `Submit` later rebuilds
 * the mesh from whatever is alive. `Play` and `Stop` only change the emission state, which the
 * next late frame acts on, while `Emit` adds particles at once. Particles are stored in the
 * emitter's space or the world's, as `space` says, and `SimulationToWorld` brings both to the
 * world for drawing and bounds. All picks draw on `_random`, which `OnCreate` seeds.
 */
#include "engine/particles/ParticleSystem.h"

#include "engine/core/Lasting.h"
#include "engine/core/Time.h"
#include "engine/physics/Physics.h"
#include "engine/reflect/Describe.h"
#include "engine/render/Camera.h"
#include "engine/render/DrawList.h"
#include "engine/render/Mesh.h"
#include "engine/render/Texture.h"
#include "engine/scene/Transform.h"

namespace engine {
namespace {

// A floor for cycles and lifetimes. `RunEmitter` takes one cycle off per pass and would never
// finish with a cycle of zero, and ages are divided by the lifetime.
constexpr float SHORTEST_DURATION = 0.01f;

/// Gives each system a sequence of its own, the same in every run, without drawing on the game's.
struct Seeds {
    RandomSequence sequence;
};

// Replaces the whole contents of `data`. Each quad adds four vertices and two triangles, so the
// second quad uses indices 4, 5, 6 and 4, 6, 7.
void WriteQuads(const std::vector<ParticleQuad>& quads, MeshData& data) {
    data.positions.clear();
    data.colors.clear();
    data.uvs.clear();
    data.submeshes.resize(1);
    data.submeshes[0].clear();
    for (const ParticleQuad& quad : quads) {
        const int first = static_cast<int>(data.positions.size());
        data.positions.insert(data.positions.end(), quad.corners.begin(), quad.corners.end());
        data.uvs.insert(data.uvs.end(), ParticleQuad::UVS.begin(), ParticleQuad::UVS.end());
        data.colors.insert(data.colors.end(), quad.corners.size(), quad.color);
        for (const int corner : {0, 1, 2, 0, 2, 3}) {
            data.submeshes[0].push_back(first + corner);
        }
    }
}

} // namespace

ENGINE_DESCRIBE(ParticleSystem, type) {
    type.Field("playOnEnable", &ParticleSystem::playOnEnable)
        .Field("loop", &ParticleSystem::loop)
        .Field("unscaled", &ParticleSystem::unscaled)
        .Field("delay", &ParticleSystem::delay)
        .Field("duration", &ParticleSystem::duration)
        .Field("rate", &ParticleSystem::rate)
        .Field("burst", &ParticleSystem::burst)
        .Field("bursts", &ParticleSystem::bursts)
        .Field("maxParticles", &ParticleSystem::maxParticles)
        .Field("shape", &ParticleSystem::shape)
        .Field("radius", &ParticleSystem::radius)
        .Field("angle", &ParticleSystem::angle)
        .Field("box", &ParticleSystem::box)
        .Field("space", &ParticleSystem::space)
        .Field("lifetime", &ParticleSystem::lifetime)
        .Field("speed", &ParticleSystem::speed)
        .Field("drift", &ParticleSystem::drift)
        .Field("gravity", &ParticleSystem::gravity)
        .Field("drag", &ParticleSystem::drag)
        .Field("rotation", &ParticleSystem::rotation)
        .Field("spin", &ParticleSystem::spin)
        .Field("sprite", &ParticleSystem::sprite)
        .Field("blend", &ParticleSystem::blend)
        .Field("facing", &ParticleSystem::facing)
        .Field("size", &ParticleSystem::size)
        .Field("stretch", &ParticleSystem::stretch)
        .Field("color", &ParticleSystem::color)
        .Field("colors", &ParticleSystem::colors)
        .Field("colorOverLife", &ParticleSystem::colorOverLife)
        .Field("sizeOverLife", &ParticleSystem::sizeOverLife)
        .Field("alphaOverLife", &ParticleSystem::alphaOverLife)
        .Field("visible", &ParticleSystem::_isVisible)
        .Method("Play", &ParticleSystem::PlayWithChildren)
        .Method("Stop", &ParticleSystem::StopWithChildren)
        .Method("Emit", &ParticleSystem::Emit);
}

ParticleSystem::ParticleSystem() {
    SetCastsShadows(false);
}

// Defined here because the header only declares `Mesh`, and destroying its `unique_ptr` needs the
// complete type.
ParticleSystem::~ParticleSystem() = default;

void ParticleSystem::Play(eChildren children) {
    for (const Ref<ParticleSystem>& system : Addressed(children)) {
        // A loop that is still emitting is left alone, so repeated calls do not reset its cycle. A
        // system that does not loop starts over, and its live particles stay.
        if (system->CanRun() && !(system->loop && system->_isEmitting)) {
            system->Restart();
        }
    }
}

void ParticleSystem::Stop(eChildren children) {
    for (const Ref<ParticleSystem>& system : Addressed(children)) {
        system->_isEmitting = false;
    }
}

void ParticleSystem::Clear(eChildren children) {
    for (const Ref<ParticleSystem>& system : Addressed(children)) {
        system->_particles.clear();
    }
}

void ParticleSystem::StopAndClear(eChildren children) {
    Stop(children);
    Clear(children);
}

void ParticleSystem::Emit(int count) {
    // The limit is tested before each particle. What does not fit is dropped rather than made up
    // for later, and a count of zero or less does nothing.
    for (int made = 0; made < count && ParticleCount() < maxParticles && CanRun(); ++made) {
        _particles.push_back(MakeParticle());
    }
}

std::vector<ParticleQuad> ParticleSystem::Quads(Quaternion view) const {
    const Matrix4 toWorld = SimulationToWorld();
    const Quaternion plane = facing == eFacing::CAMERA ? view : GetTransform().Rotation();
    const Vector3 planeRight = plane * Axis::RIGHT;
    const Vector3 planeUp = plane * Axis::UP;
    const float emitterScale = EmitterScale();

    std::vector<ParticleQuad> quads;
    quads.reserve(_particles.size());
    for (const Particle& particle : _particles) {
        const float height = WorldSize(particle, emitterScale);
        float width = height;
        float turn = particle.rotation * Math::DEG_TO_RAD;
        // A stretched particle points along its motion as seen in the quad's plane, which
        // overrides its own rotation. A velocity of 3 right and 4 up has length 5, so a stretch of
        // 0.1 adds 0.5 to the width.
        if (stretch > 0) {
            const Vector3 velocity = Math::TransformVector(toWorld, particle.velocity);
            const Vector2 seen(glm::dot(velocity, planeRight), glm::dot(velocity, planeUp));
            width += glm::length(seen) * stretch;
            turn = std::atan2(seen.y, seen.x);
        }
        const Vector3 centre = Math::TransformPoint(toWorld, particle.position);
        const Vector3 right = (planeRight * std::cos(turn) + planeUp * std::sin(turn)) * (width / 2);
        const Vector3 up = (planeUp * std::cos(turn) - planeRight * std::sin(turn)) * (height / 2);
        // The corners must keep the order of `ParticleQuad::UVS`: bottom left, top left, top
        // right, bottom right.
        quads.push_back({{centre - right - up, centre - right + up, centre + right + up, centre + right - up},
                         particle.color * TintAt(particle.age / particle.lifetime) * Tint()});
    }
    return quads;
}

Bounds ParticleSystem::WorldBounds() const {
    if (_particles.empty()) {
        return {GetTransform().Position(), Vector3(0)};
    }
    const Matrix4 toWorld = SimulationToWorld();
    const float emitterScale = EmitterScale();
    // Starts at a particle rather than at the emitter, which world-space particles may have left
    // far behind.
    Bounds bounds{Math::TransformPoint(toWorld, _particles.front().position), Vector3(0)};
    for (const Particle& particle : _particles) {
        const float streak = stretch * glm::length(Math::TransformVector(toWorld, particle.velocity));
        // There is no viewer here, so the streak takes the full speed instead of the part seen in
        // a plane. The size can be negative if the growth curve is, hence the absolute value.
        const float reach = std::abs(WorldSize(particle, emitterScale)) + streak;
        bounds.Encapsulate(Bounds{Math::TransformPoint(toWorld, particle.position), Vector3(reach)});
    }
    return bounds;
}

void ParticleSystem::Submit(DrawList& list) {
    if (!_isVisible || _particles.empty()) {
        return;
    }
    // Has to come first, since it makes the mesh that the next line edits.
    PrepareMaterial();
    WriteQuads(Quads(list.GetCamera().GetTransform().Rotation()), _mesh->Edit());
    // The quads are already in the world, so the matrix is the identity.
    list.Add({_mesh.get(), 0, _material.get(), Matrix4(1)});
}

void ParticleSystem::SubmitStandIn(DrawList& list) {
    PrepareMaterial();
    list.Add({&Mesh::Quad(), 0, _material.get(), GetTransform().LocalToWorld()});
}

void ParticleSystem::PrepareMaterial() {
    if (_mesh == nullptr) {
        _mesh = std::make_unique<Mesh>();
        _material = std::make_unique<Material>();
        _material->lit = false;
        _material->twoSided = true;
    }
    _material->texture = sprite;
    _material->blend = blend;
}

void ParticleSystem::OnCreate() {
    // One draw for each system, so the seeds depend on the order in which systems are created.
    _random = RandomSequence(Lasting<Seeds>().sequence.Range(0, std::numeric_limits<int>::max()));
}

void ParticleSystem::OnEnable() {
    Renderer::OnEnable();
    if (playOnEnable) {
        Restart();
    }
}

void ParticleSystem::OnDisable() {
    Renderer::OnDisable();
    // Only this system: including the children would also silence those that are still enabled.
    StopAndClear(eChildren::EXCLUDE);
}

void ParticleSystem::OnLateFrame() {
    if (!IsPlaying()) {
        return;
    }
    const float seconds = unscaled ? Time::UnscaledDelta() : Time::Delta();
    _timePlayed += seconds;
    // Moving comes before emitting, so particles made by `RunEmitter` below are first drawn at
    // their starting point with age 0.
    MoveParticles(seconds);
    if (_isEmitting) {
        RunEmitter(seconds);
    }
}

bool ParticleSystem::CanRun() const {
    // True earlier than `IsActiveAndEnabled`, so that another component's `OnEnable` can play this one.
    return IsEnabled() && Owner().IsActiveInHierarchy();
}

void ParticleSystem::Restart() {
    _isEmitting = true;
    _timePlayed = 0;
    // A delay of 2 starts the cycle at -2, and `RunEmitter` emits nothing until the time passes
    // zero.
    _cycleTime = -delay;
    _owed = 0;
}

std::vector<Ref<ParticleSystem>> ParticleSystem::Addressed(eChildren children) {
    if (children == eChildren::EXCLUDE) {
        return {this};
    }
    return Owner().GetComponentsInChildren<ParticleSystem>();
}

void ParticleSystem::MoveParticles(float seconds) {
    // Gravity and drift are given in world directions. For particles kept in the emitter's space
    // they are turned into it, so that a tilted emitter's particles still fall down.
    const Quaternion fromWorld = space == eSpace::LOCAL ? glm::inverse(GetTransform().Rotation()) : Quaternion();
    const Vector3 fall = fromWorld * Physics::GRAVITY * (gravity * seconds);
    const Vector3 wind = fromWorld * drift;
    // Exponential decay makes the slowing independent of the frame rate: two steps of 0.05 seconds
    // keep the same share of speed as one of 0.1. Drift is added to the position only, so drag
    // never wears it down.
    const float keptSpeed = std::exp(-drag * seconds);
    for (Particle& particle : _particles) {
        // One that has just been emitted is shown once, however short its life is against the frame.
        const float age = particle.age + seconds;
        // With a lifetime of 0.01 and a frame of 0.03, the first step sets the age to 0.005 and
        // the particle survives the removal below; the next step ends it.
        particle.age = particle.age == 0 ? std::min(age, particle.lifetime / 2) : age;
        particle.velocity = (particle.velocity + fall) * keptSpeed;
        particle.position += (particle.velocity + wind) * seconds;
        particle.rotation += particle.spin * seconds;
    }
    // Keeps the order of the remaining particles, which `Quads` relies on to return the oldest
    // first.
    std::erase_if(_particles, [](const Particle& particle) { return particle.age >= particle.lifetime; });
}

void ParticleSystem::RunEmitter(float seconds) {
    const float cycle = std::max(duration, SHORTEST_DURATION);
    float from = _cycleTime;
    _cycleTime += seconds;
    while (true) {
        const float to = std::min(_cycleTime, cycle);
        // Only time after zero counts: a step from -0.1 to 0.3 at a rate of 10 owes 3 particles,
        // not 4.
        _owed += rate * std::max(to - std::max(from, 0.0f), 0.0f);
        const int due = Math::FloorToInt(_owed);
        // Carries the fraction over. If 2.5 are owed, 2 are emitted now and 0.5 waits, so low
        // rates still emit at high frame rates.
        _owed -= static_cast<float>(due);
        Emit(due + CountBursts(from, to));
        if (_cycleTime < cycle || !loop) {
            break;
        }
        // Starting again from exactly zero lets `CountBursts` count `burst` once in each cycle. If
        // the frame ends right on the seam, this pass is empty and the next frame counts it.
        from = 0;
        _cycleTime -= cycle;
    }
    // A loop leaves the pass above with time still in its cycle and goes on; a single run ends
    // here once its duration is reached.
    _isEmitting = _cycleTime < cycle;
}

Particle ParticleSystem::MakeParticle() {
    // The order of the picks below is part of the result: swapping two of them changes every
    // particle that a given seed produces.
    const Ray start = PickStart(_random);
    Particle particle;
    particle.position = start.origin;
    particle.velocity = start.direction * speed.Pick(_random);
    particle.color = PickColor(_random);
    particle.size = size.Pick(_random);
    particle.rotation = rotation.Pick(_random);
    particle.spin = spin.Pick(_random);
    particle.lifetime = std::max(lifetime.Pick(_random), SHORTEST_DURATION);
    // Converted once, at birth, so that later movement of the emitter does not drag the particle
    // along. Local particles are converted whenever they are drawn instead.
    if (space == eSpace::WORLD) {
        particle.position = GetTransform().TransformPoint(particle.position);
        particle.velocity = GetTransform().TransformVector(particle.velocity);
    }
    return particle;
}

Matrix4 ParticleSystem::SimulationToWorld() const {
    return space == eSpace::LOCAL ? GetTransform().LocalToWorld() : Matrix4(1);
}

float ParticleSystem::EmitterScale() const {
    const Vector3 scale = glm::abs(GetTransform().WorldScale());
    // Quads are flat, so depth does not count, and a mirrored emitter does not turn the sizes
    // negative.
    return std::max(scale.x, scale.y);
}

float ParticleSystem::WorldSize(const Particle& particle, float emitterScale) const {
    return particle.size * GrowthAt(particle.age / particle.lifetime) * emitterScale;
}

} // namespace engine
