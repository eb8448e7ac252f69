/*
 * Draws a brief beam from a reused mesh. `Activate` stores the end point, length and lifetime and
 * switches the object on; each frame then counts the life down and reshapes the beam, until the
 * object switches itself off to wait for the next call.
 */
#include "run/world/scenery/MagneticPersonality.h"

#include "engine/render/MeshRenderer.h"

namespace {

constexpr int NUM_VERTS = 8;
constexpr float LIFE = 0.2f;
constexpr float START_WIDTH = 0.1f;
constexpr float END_WIDTH = 0.7f;
constexpr float FULL_ALPHA = 0.5f;

/// Two crossed unit quads from z = 0 to z = 1.
MeshData CrossedQuads() {
    MeshData data;
    data.positions = {{-0.5f, 0, 0}, {0.5f, 0, 0}, {-0.5f, 0, 1}, {0.5f, 0, 1},
                      {0, -0.5f, 0}, {0, 0.5f, 0}, {0, -0.5f, 1}, {0, 0.5f, 1}};
    data.normals.assign(NUM_VERTS, Axis::UP);
    data.colors.assign(NUM_VERTS, Colors::WHITE);
    data.uvs = {{0, 1}, {0, 0}, {1, 1}, {1, 0}, {0, 1}, {0, 0}, {1, 1}, {1, 0}};
    // The first six indices form the flat quad and the last six the upright one. Both begin at z =
    // 0 rather than being centred, so scaling z moves only the far end.
    data.submeshes = {{0, 1, 2, 2, 1, 3, 4, 5, 6, 6, 5, 7}};
    return data;
}

} // namespace

ENGINE_DESCRIBE(MagneticPersonality, type) {
    type.Field("_baseObject", &MagneticPersonality::_baseObject);
}

void MagneticPersonality::OnCreate() {
    _mesh = &_baseObject->GetComponent<MeshRenderer>()->OwnMesh();
    _mesh->Edit() = CrossedQuads();
    Owner().SetActive(false);
}

void MagneticPersonality::Activate(Vector3 start, Vector3 end) {
    _length = glm::distance(start, end);
    _position = end;
    _life = LIFE;
    // The mesh is anchored at `end` and points back at `start`, so shortening it draws the `start`
    // side in.
    _baseObject->GetTransform().SetForward(start - end);
    Owner().SetActive(true);
    // Shaped at once, so that the pose left by the previous use does not show.
    Shape(0);
}

void MagneticPersonality::OnFrame() {
    _life -= Time::Delta();
    if (_life <= 0) {
        Owner().SetActive(false);
    } else {
        Shape(Math::Clamp01(1 - _life / LIFE));
    }
}

// `faded` runs from 0 to 1. Halfway, after 0.1 s, the width is 0.4, the length is half and the
// alpha is 0.25.
void MagneticPersonality::Shape(float faded) {
    const float width = Math::Lerp(START_WIDTH, END_WIDTH, faded);
    _baseObject->GetTransform().SetPosition(_position);
    _baseObject->GetTransform().SetLocalScale({width, width, (1 - faded) * _length});
    SetAlpha(1 - faded);
}

void MagneticPersonality::SetAlpha(float alpha) {
    _mesh->Edit().colors.assign(NUM_VERTS, Color{1, 1, 1, alpha * FULL_ALPHA});
}
