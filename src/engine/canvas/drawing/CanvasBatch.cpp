/*
 * Turns many small lists of triangles into few draw calls. `Add` appends to one vertex and one
 * index array, and notes in runs which stretch of the indices shares a fill. `Flush` uploads both
 * arrays once, draws the runs in the order in which they came, so that later shapes cover earlier
 * ones, and empties everything for the next round.
 */
#include "engine/canvas/drawing/CanvasBatch.h"

#include "engine/render/Texture.h"

#include <GLES3/gl3.h>

namespace engine {
namespace {

// Pixels count from the bottom left: in a target 1920 wide, an x of 480 becomes 480 / 1920 * 2 - 1
// = -0.5.
constexpr std::string_view VERTEX_SHADER = R"(
layout(location = 0) in vec2 position;
layout(location = 1) in vec2 uv;
layout(location = 2) in vec4 color;
uniform vec2 targetSize;
out vec2 pictureUv;
out vec4 tint;

void main() {
    pictureUv = uv;
    tint = color;
    gl_Position = vec4(position / targetSize * 2.0 - 1.0, 0.0, 1.0);
}
)";

constexpr std::string_view FRAGMENT_SHADER = R"(
uniform sampler2D picture;
in vec2 pictureUv;
in vec4 tint;
out vec4 result;

void main() {
#ifdef TEXTURED
    result = texture(picture, pictureUv) * tint;
#else
    result = tint;
#endif
}
)";

} // namespace

CanvasBatch::CanvasBatch()
    : _plain(VERTEX_SHADER, FRAGMENT_SHADER), _textured(VERTEX_SHADER, FRAGMENT_SHADER, "#define TEXTURED\n"),
      _buffers(sizeof(Vertex), {{2, VertexAttribute::eType::FLOAT, offsetof(Vertex, position)},
                                {2, VertexAttribute::eType::FLOAT, offsetof(Vertex, uv)},
                                {4, VertexAttribute::eType::UNIT_BYTE, offsetof(Vertex, color)}}) {}

void CanvasBatch::Add(const Fill& fill, std::span<const Vertex> vertices, std::span<const int> indices) {
    // Only the latest run is compared: joining an earlier one with the same fill would draw these
    // triangles beneath what came between.
    if (_runs.empty() || _runs.back().fill != fill) {
        _runs.push_back({fill, static_cast<int>(_indices.size())});
    }
    _runs.back().indexCount += static_cast<int>(indices.size());
    // Has to come before the vertices are appended, as their count so far is the shift: with 4
    // held, index 2 becomes 6.
    for (const int index : indices) {
        _indices.push_back(static_cast<std::uint32_t>(_vertices.size() + index));
    }
    _vertices.insert(_vertices.end(), vertices.begin(), vertices.end());
}

void CanvasBatch::Discard() {
    _vertices.clear();
    _indices.clear();
    _runs.clear();
}

void CanvasBatch::Flush(Vector2Int targetSize) {
    if (_runs.empty()) {
        return;
    }
    _buffers.SetVertices(std::as_bytes(std::span(_vertices)));
    _buffers.SetIndices(_indices);
    _buffers.Bind();
    glEnable(GL_SCISSOR_TEST);
    for (const Run& run : _runs) {
        Apply(run.fill, targetSize);
        _buffers.DrawTriangles(run.firstIndex, run.indexCount);
    }
    glDisable(GL_SCISSOR_TEST);
    _vertices.clear();
    _indices.clear();
    _runs.clear();
}

void CanvasBatch::Apply(const Fill& fill, Vector2 targetSize) const {
    const ShaderProgram& program = fill.page != 0 || fill.texture != nullptr ? _textured : _plain;
    program.Use();
    program.Set("targetSize", targetSize);
    if (fill.texture != nullptr) {
        fill.texture->Bind();
    } else if (fill.page != 0) {
        glActiveTexture(GL_TEXTURE0);
        glBindTexture(GL_TEXTURE_2D, fill.page);
    }
    // Rounding both edges, not the size, makes clips that touch meet on one pixel: 10.4 to 20.6
    // gives 10 and a size of 11.
    const Vector2Int min = glm::round(fill.clip.Min());
    const Vector2Int size = Vector2Int(glm::round(fill.clip.Max())) - min;
    glScissor(min.x, min.y, size.x, size.y);
}

} // namespace engine
