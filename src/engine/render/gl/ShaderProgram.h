#pragma once

#include "engine/math/Math.h"
#include "engine/render/gl/GlObject.h"

#include <map>
#include <span>
#include <string>
#include <string_view>

namespace engine {

/// A vertex and a fragment shader in GLSL ES 3.00, linked. Needs a graphics context.
class ShaderProgram {
public:
    /// The version and precision lines are put before each source, and then `defines`.
    /// Throws `std::runtime_error` with the compiler's message.
    ShaderProgram(std::string_view vertexSource, std::string_view fragmentSource, std::string_view defines = {});

    /// How many programs have been linked so far: each is a wait that a frame should not have.
    static int LinkedCount();

    void Use() const;

    // These set a uniform of the program in use. One that it lacks is ignored.

    void Set(std::string_view name, int value) const;
    void Set(std::string_view name, float value) const;
    void Set(std::string_view name, Vector2 value) const;
    void Set(std::string_view name, Vector3 value) const;
    void Set(std::string_view name, Vector4 value) const;
    void Set(std::string_view name, const Matrix4& value) const;
    void Set(std::string_view name, std::span<const Vector3> values) const;
    void Set(std::string_view name, std::span<const Matrix4> values) const;

private:
    int Location(std::string_view name) const;

    GlObject _program;
    mutable std::map<std::string, int, std::less<>> _locations;
};

} // namespace engine
