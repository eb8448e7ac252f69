/*
 * Builds one unit-sized mesh of two crossed strips and reuses it for shot after shot. OnCreate
 * must run first, since it sizes the arrays that Activate and SetAlpha write into. Activate
 * stretches the mesh by the transform and resets the life, and OnFrame then widens and fades it
 * until it switches its object off.
 */
#include "run/combat/effects/StraightLineProjectileEffect.h"

#include "engine/render/MeshRenderer.h"

namespace {

constexpr int NUM_VERTS = 12;
constexpr float FADE_OUT_OFFSET = 0.2f;
// The strips run on past the hit by a fifth of the length: a 10-unit tracer ends at 12.
constexpr float TAIL = 1 + FADE_OUT_OFFSET;
/// The texture repeats every this many widths.
constexpr float REPEAT_LENGTH = 4;

/// z runs from the muzzle, 0, to the hit, 1. Only there is the tracer opaque.
constexpr std::array<Vector3, NUM_VERTS> VERTICES{{{-0.5f, 0, 0},
                                                   {0.5f, 0, 0},
                                                   {-0.5f, 0, 1},
                                                   {0.5f, 0, 1},
                                                   {0, -0.5f, 0},
                                                   {0, 0.5f, 0},
                                                   {0, -0.5f, 1},
                                                   {0, 0.5f, 1},
                                                   {-0.5f, 0, TAIL},
                                                   {0.5f, 0, TAIL},
                                                   {0, -0.5f, TAIL},
                                                   {0, 0.5f, TAIL}}};

} // namespace

ENGINE_DESCRIBE(StraightLineProjectileEffect, type) {}

void StraightLineProjectileEffect::OnCreate() {
    MeshData& data = _mesh.Edit();
    data.positions.assign(VERTICES.begin(), VERTICES.end());
    data.normals.assign(NUM_VERTS, Axis::UP);
    data.uvs.resize(NUM_VERTS);
    data.colors.assign(NUM_VERTS, Colors::CLEAR);
    // Two quads run from muzzle to hit and two from hit to tail. They share the vertices at the
    // hit, so the colour fades smoothly both ways from there.
    data.submeshes = {{0, 1, 2, 2, 1, 3, 4, 5, 6, 6, 5, 7, 2, 3, 8, 8, 3, 9, 6, 7, 10, 10, 7, 11}};
    GetComponent<MeshRenderer>()->SetSharedMesh(&_mesh);
}

void StraightLineProjectileEffect::Activate(Vector3 start, Vector3 end,
                                            const ProjectileEffectsManager::TypeSettings& settings) {
    _size = {settings._size, glm::distance(start, end)};
    _startColor = settings._color;
    _grow = settings._growRate;
    _startLife = settings._life;
    _life = settings._life;

    GetTransform().SetLocalScale({_size.x, _size.x, _size.y});
    GetTransform().SetPosition(start);
    GetTransform().LookAt(end);
    // The width must not be zero. At width 0.1 and length 8 the texture repeats 20 times up to the
    // hit.
    const float repeats = _size.y / (_size.x * REPEAT_LENGTH);
    for (int i = 0; i < NUM_VERTS; ++i) {
        _mesh.Edit().uvs[i] = Vector2(i % 2, VERTICES[i].z * repeats);
    }
    SetAlpha(_startColor.a);
}

void StraightLineProjectileEffect::SetAlpha(float alpha) {
    for (int i = 0; i < NUM_VERTS; ++i) {
        _mesh.Edit().colors[i] = _startColor.WithAlpha(VERTICES[i].z == 1 ? alpha : 0);
    }
}

void StraightLineProjectileEffect::OnFrame() {
    _life -= Time::Delta();
    // Leaving here also keeps a start life of zero from reaching the division below.
    if (_life <= 0) {
        Owner().SetActive(false);
        return;
    }
    _size.x += Time::Delta() * _grow;
    GetTransform().SetLocalScale({_size.x, _size.x, _size.y});
    SetAlpha(_startColor.a * _life / _startLife);
}
