#include "engine/render/pipeline/ShapePainter.h"

#include "engine/render/Camera.h"
#include "engine/render/pipeline/Shaders.h"

#include <GLES3/gl3.h>

#include <array>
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

void ShapePainter::PaintNothing() {
    // A triangle must reach the rasteriser for the driver to take up the new state: one without area, or out of
    // sight, is dropped before. This one covers a corner pixel, and writes neither colour nor depth.
    constexpr float SIDE = 0.01f;
    const std::array<Draw::Corner, 3> corners{Draw::Corner{{-1, -1, 0}, Colors::CLEAR},
                                              Draw::Corner{{-1, -1 + SIDE, 0}, Colors::CLEAR},
                                              Draw::Corner{{-1 + SIDE, -1, 0}, Colors::CLEAR}};
    _program.Use();
    _program.Set("uViewProjection", Matrix4(1));
    glColorMask(GL_FALSE, GL_FALSE, GL_FALSE, GL_FALSE);
    glDepthMask(GL_FALSE);
    _array.DrawTriangles(0, Upload(corners));
    glDepthMask(GL_TRUE);
    glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE);
}

int ShapePainter::Upload(std::span<const Draw::Corner> corners) {
    std::vector<std::uint32_t> indices(corners.size());
    std::iota(indices.begin(), indices.end(), 0);
    _array.SetVertices(std::as_bytes(corners));
    _array.SetIndices(indices);
    return static_cast<int>(corners.size());
}

} // namespace engine
