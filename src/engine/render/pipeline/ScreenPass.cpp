/*
 * Covers the target with a single triangle that the vertex shader makes from vertex numbers; `Use`
 * must come before `Draw`.
 */
#include "engine/render/pipeline/ScreenPass.h"

#include "engine/render/FrameRenderer.h"
#include "engine/render/pipeline/Shaders.h"

#include <GLES3/gl3.h>

namespace engine {

ScreenPass::ScreenPass(std::string_view fragmentSource, std::string_view defines)
    : _program(Shaders::SCREEN_VERTEX, fragmentSource, defines) {}

const ShaderProgram& ScreenPass::Use() const {
    _program.Use();
    return _program;
}

void ScreenPass::Draw() const {
    // An array without attributes keeps the last mesh's buffers out of this draw.
    glBindVertexArray(_noVertices.Id());
    glDrawArrays(GL_TRIANGLES, 0, 3);
    FrameRenderer::CountDrawCall(1);
}

} // namespace engine
