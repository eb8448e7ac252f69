/*
 * Draws the particle system of the same object as part of a canvas, with two steps: creation hides
 * the system's own drawing, and Paint turns its quads into triangles.
 */
#include "engine/canvas/ParticleGraphic.h"

#include "engine/canvas/Canvas.h"
#include "engine/canvas/drawing/Painter.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/reflect/Describe.h"
#include "engine/render/Texture.h"

namespace engine {

ENGINE_DESCRIBE(ParticleGraphic, type) {}

void ParticleGraphic::OnCreate() {
    // The particle system must already be on the object at this point.
    GetComponent<ParticleSystem>()->SetVisible(false);
}

void ParticleGraphic::Paint(Painter& painter) const {
    const Ref<ParticleSystem> system = GetComponent<ParticleSystem>();
    if (!system || system->ParticleCount() == 0) {
        return;
    }
    // The painter works in the object's own space, so the corners are brought back from world
    // space.
    const Matrix4 toLocal = GetTransform().WorldToLocal();
    painter.SetAdditive(IsAdditive() || system->blend == Material::eBlend::ADDITIVE);
    for (const ParticleQuad& quad : system->Quads(Canvas::Of(Owner())->GetTransform().Rotation())) {
        std::array<PaintVertex, 4> vertices;
        for (std::size_t i = 0; i < vertices.size(); ++i) {
            // The graphic's colour tints each particle without its alpha, which the painter
            // applies.
            vertices[i] = {Math::TransformPoint(toLocal, quad.corners[i]), ParticleQuad::UVS[i],
                           quad.color * OpaqueColor()};
        }
        painter.Triangles(vertices, Painter::QUAD_INDICES, system->sprite);
    }
}

} // namespace engine
