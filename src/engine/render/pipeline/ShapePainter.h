#pragma once

#include "engine/render/Draw.h"
#include "engine/render/gl/ShaderProgram.h"
#include "engine/render/gl/VertexArray.h"

namespace engine {

/// Draws the lines and triangles that `Draw` was given in this frame.
class ShapePainter {
public:
    ShapePainter();

    void Paint(const Camera& camera);
    /// Draws a triangle without area and without a picture, so that the driver lets go of those that the last draw
    /// read. It holds them until a draw reads others, even once they are deleted.
    void PaintNothing();

private:
    /// Gives their number.
    int Upload(std::span<const Draw::Corner> corners);

    ShaderProgram _program;
    VertexArray _array;
};

} // namespace engine
