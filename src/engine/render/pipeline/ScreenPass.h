#pragma once

#include "engine/render/gl/ShaderProgram.h"

namespace engine {

/// A fragment shader that is run over the whole target, at the far plane.
class ScreenPass {
public:
    explicit ScreenPass(std::string_view fragmentSource, std::string_view defines = {});

    /// Gives the program, for its uniforms to be set.
    const ShaderProgram& Use() const;
    void Draw() const;

private:
    ShaderProgram _program;
    GlObject _noVertices{GlObject::eKind::VERTEX_ARRAY};
};

} // namespace engine
