#pragma once

#include "engine/render/gl/ShaderProgram.h"
#include "engine/render/pipeline/CameraView.h"
#include "engine/render/pipeline/MeshBuffers.h"

namespace engine {

/// Draws a view's meshes in batches, each with the cheapest shader that its material allows.
class SurfacePainter {
public:
    /// Changes the target of drawing.
    void PaintShadowMap(const CameraView& view);
    void PaintOpaque(const CameraView& view);
    void PaintTransparent(const CameraView& view);

private:
    enum class ePass { SHADOW, COLOR };

    /// A variant of the shader, and the latest pass whose uniforms it was given.
    struct Variant {
        ShaderProgram program;
        std::uint64_t passNumber = 0;
    };

    void Paint(const CameraView& view, std::span<const DrawList::Entry> entries, ePass pass);
    void Prepare(const CameraView& view, const DrawList::Entry& entry, ePass pass);
    Variant& VariantWith(unsigned features);

    std::map<unsigned, Variant> _variants;
    std::uint64_t _passNumber = 0;
    ShadowMap _shadowMap;
    std::vector<MeshBuffers::Instance> _instances;
};

} // namespace engine
