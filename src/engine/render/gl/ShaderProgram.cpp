/*
 * Compiles and links a pair of shader sources into one program and sets its uniforms by name. The
 * constructor does all the compiling and either leaves a linked program or throws. `Set` then
 * finds the location through a cache and writes to the current program, so `Use` has to come
 * first.
 */
#include "engine/render/gl/ShaderProgram.h"

#include <GLES3/gl3.h>
#include <fmt/format.h>
#include <glm/gtc/type_ptr.hpp>

#include <array>
#include <stdexcept>

namespace engine {
namespace {

int linkedCount = 0;

// GLSL wants the version line before everything else, so this has to open the text.
constexpr std::string_view PREAMBLE = "#version 300 es\nprecision highp float;\n";
using Message = std::array<char, 2048>;

void AttachShader(GLuint program, GLenum stage, std::string_view defines, std::string_view source) {
    // The line break keeps the defines apart from the first line of the source, even if they do
    // not end in one.
    const std::string text = fmt::format("{}{}\n{}", PREAMBLE, defines, source);
    const char* start = text.c_str();
    const GLuint shader = glCreateShader(stage);
    glShaderSource(shader, 1, &start, nullptr);
    glCompileShader(shader);
    glAttachShader(program, shader);
    // It lasts for as long as it is attached.
    glDeleteShader(shader);

    GLint isCompiled = GL_FALSE;
    glGetShaderiv(shader, GL_COMPILE_STATUS, &isCompiled);
    if (isCompiled == GL_FALSE) {
        // Zeroed, so that it reads as an empty string if no log is written. A log longer than 2047
        // characters is cut off.
        Message message{};
        glGetShaderInfoLog(shader, message.size(), nullptr, message.data());
        throw std::runtime_error(fmt::format("A shader does not compile: {}", message.data()));
    }
}

} // namespace

ShaderProgram::ShaderProgram(std::string_view vertexSource, std::string_view fragmentSource, std::string_view defines)
    : _program(GlObject::eKind::PROGRAM) {
    AttachShader(_program.Id(), GL_VERTEX_SHADER, defines, vertexSource);
    AttachShader(_program.Id(), GL_FRAGMENT_SHADER, defines, fragmentSource);
    glLinkProgram(_program.Id());
    // Counted before the outcome is known, so a failed link adds to it as well.
    ++linkedCount;

    GLint isLinked = GL_FALSE;
    glGetProgramiv(_program.Id(), GL_LINK_STATUS, &isLinked);
    if (isLinked == GL_FALSE) {
        Message message{};
        glGetProgramInfoLog(_program.Id(), message.size(), nullptr, message.data());
        throw std::runtime_error(fmt::format("A shader program does not link: {}", message.data()));
    }
}

int ShaderProgram::LinkedCount() {
    return linkedCount;
}

void ShaderProgram::Use() const {
    glUseProgram(_program.Id());
}

// Asks OpenGL once for each name. The map compares without building a string, so a known name
// costs no allocation. A name that the program lacks is kept as -1, which the glUniform calls
// ignore.
int ShaderProgram::Location(std::string_view name) const {
    auto known = _locations.find(name);
    if (known == _locations.end()) {
        const std::string key(name);
        known = _locations.emplace(key, glGetUniformLocation(_program.Id(), key.c_str())).first;
    }
    return known->second;
}

void ShaderProgram::Set(std::string_view name, int value) const {
    glUniform1i(Location(name), value);
}

void ShaderProgram::Set(std::string_view name, float value) const {
    glUniform1f(Location(name), value);
}

void ShaderProgram::Set(std::string_view name, Vector2 value) const {
    glUniform2f(Location(name), value.x, value.y);
}

void ShaderProgram::Set(std::string_view name, Vector3 value) const {
    glUniform3f(Location(name), value.x, value.y, value.z);
}

void ShaderProgram::Set(std::string_view name, Vector4 value) const {
    glUniform4f(Location(name), value.x, value.y, value.z, value.w);
}

void ShaderProgram::Set(std::string_view name, const Matrix4& value) const {
    glUniformMatrix4fv(Location(name), 1, GL_FALSE, glm::value_ptr(value));
}

// Relies on Vector3 being three floats without padding, as the whole span is handed over as one
// run of numbers.
void ShaderProgram::Set(std::string_view name, std::span<const Vector3> values) const {
    glUniform3fv(Location(name), static_cast<GLsizei>(values.size()), reinterpret_cast<const float*>(values.data()));
}

void ShaderProgram::Set(std::string_view name, std::span<const Matrix4> values) const {
    glUniformMatrix4fv(Location(name), static_cast<GLsizei>(values.size()), GL_FALSE,
                       reinterpret_cast<const float*>(values.data()));
}

} // namespace engine
