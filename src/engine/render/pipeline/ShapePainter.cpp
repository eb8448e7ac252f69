#include "engine/render/pipeline/ShapePainter.h"

#include "engine/render/Camera.h"
#include "engine/render/pipeline/Shaders.h"

#include <numeric>

namespace engine {

ShapePainter::ShapePainter()
    : _program(Shaders::SHAPE_VERTEX, Shaders::SHAPE_FRAGMENT),
      _array(sizeof(Draw::Corner), {{3, VertexAttribute::eType::FLOAT, offsetof(Draw::Corner, position)},
                                    {4, VertexAttribute::eType::FLOAT, offsetof(Draw::Corner, color)}}) {}

void ShapePainter::Paint(const Camera& camera) {
    if (!camera.GetLayers().Contains(0)) {
        return;
    }
    _program.Use();
    _program.Set("uViewProjection", camera.ViewProjection());
    if (!Draw::TriangleCorners().empty()) {
        _array.DrawTriangles(0, Upload(Draw::TriangleCorners()));
    }
    if (!Draw::LineCorners().empty()) {
        _array.DrawLines(0, Upload(Draw::LineCorners()));
    }
}

int ShapePainter::Upload(std::span<const Draw::Corner> corners) {
    std::vector<std::uint32_t> indices(corners.size());
    std::iota(indices.begin(), indices.end(), 0);
    _array.SetVertices(std::as_bytes(corners));
    _array.SetIndices(indices);
    return static_cast<int>(corners.size());
}

} // namespace engine
