/*
 * Keeps a vertex array object with its vertex, index and optional instance buffers, and draws runs
 * of indices from it. The layout is recorded once, through `AddAttributes`, and refers to the
 * buffers by name, so their contents can be replaced without describing it again. Indices have to
 * be set before a draw, as `SetIndices` is also what ties the index buffer to the array.
 */
#include "engine/render/gl/VertexArray.h"

#include "engine/render/FrameRenderer.h"

#include <GLES3/gl3.h>

namespace engine {
namespace {

const void* AsOffset(std::size_t bytes) {
    return reinterpret_cast<const void*>(bytes);
}

void Fill(GLenum target, const GlObject& buffer, std::span<const std::byte> bytes) {
    glBindBuffer(target, buffer.Id());
    glBufferData(target, static_cast<GLsizeiptr>(bytes.size()), bytes.data(), GL_DYNAMIC_DRAW);
}

} // namespace

VertexArray::VertexArray(std::size_t vertexSize, std::initializer_list<VertexAttribute> attributes)
    : _array(GlObject::eKind::VERTEX_ARRAY), _vertices(GlObject::eKind::BUFFER), _indices(GlObject::eKind::BUFFER) {
    AddAttributes(_vertices, vertexSize, attributes, 0);
}

// Has to come before `SetInstances`, as `_instances` holds no buffer until then.
void VertexArray::AddInstanceAttributes(std::size_t instanceSize, std::initializer_list<VertexAttribute> attributes) {
    _instances = GlObject(GlObject::eKind::BUFFER);
    AddAttributes(_instances, instanceSize, attributes, 1);
}

void VertexArray::AddAttributes(const GlObject& buffer, std::size_t stride,
                                std::initializer_list<VertexAttribute> attributes, unsigned divisor) {
    Bind();
    glBindBuffer(GL_ARRAY_BUFFER, buffer.Id());
    for (const VertexAttribute& attribute : attributes) {
        // The count runs on across calls: after three vertex attributes at 0 to 2, the first
        // instance attribute gets 3.
        const GLuint location = _attributeCount++;
        const GLenum type = attribute.type == VertexAttribute::eType::FLOAT ? GL_FLOAT : GL_UNSIGNED_BYTE;
        const bool isNormalised = attribute.type == VertexAttribute::eType::UNIT_BYTE;
        glEnableVertexAttribArray(location);
        // Records the buffer bound to GL_ARRAY_BUFFER at this moment, which is why it is bound
        // above. Both byte types reach the shader as floats.
        glVertexAttribPointer(location, attribute.components, type, isNormalised, static_cast<GLsizei>(stride),
                              AsOffset(attribute.offset));
        glVertexAttribDivisor(location, divisor);
    }
}

void VertexArray::SetVertices(std::span<const std::byte> vertices) {
    Fill(GL_ARRAY_BUFFER, _vertices, vertices);
}

void VertexArray::SetIndices(std::span<const std::uint32_t> indices) {
    // The index buffer binding belongs to the bound vertex array, so without this another array
    // could end up with these indices.
    Bind();
    Fill(GL_ELEMENT_ARRAY_BUFFER, _indices, std::as_bytes(indices));
}

void VertexArray::SetInstances(std::span<const std::byte> instances) const {
    Fill(GL_ARRAY_BUFFER, _instances, instances);
}

void VertexArray::Bind() const {
    glBindVertexArray(_array.Id());
}

void VertexArray::DrawTriangles(int firstIndex, int indexCount, int instances) const {
    Bind();
    // The offset is in bytes: a first index of 6 starts at byte 24.
    glDrawElementsInstanced(GL_TRIANGLES, indexCount, GL_UNSIGNED_INT, AsOffset(firstIndex * sizeof(std::uint32_t)),
                            instances);
    // For 36 indices and 10 instances this hands over 12 * 10 = 120 triangles.
    FrameRenderer::CountDrawCall(indexCount / 3 * instances);
}

void VertexArray::DrawLines(int firstIndex, int indexCount) const {
    Bind();
    glDrawElements(GL_LINES, indexCount, GL_UNSIGNED_INT, AsOffset(firstIndex * sizeof(std::uint32_t)));
    FrameRenderer::CountDrawCall(0);
}

} // namespace engine
