#pragma once

#include "engine/render/gl/GlObject.h"

#include <cstddef>
#include <cstdint>
#include <initializer_list>
#include <span>

namespace engine {

/// One field of a vertex.
struct VertexAttribute {
    /// UNIT_BYTE is read as 0..1, and BYTE as 0..255.
    enum class eType { FLOAT, UNIT_BYTE, BYTE };

    int components = 0;
    eType type = eType::FLOAT;
    std::size_t offset = 0;
};

/// Vertices of one layout and their indices, on the graphics card. Needs a graphics context.
class VertexArray {
public:
    /// The attributes take the shader locations 0, 1, 2 and so on.
    VertexArray(std::size_t vertexSize, std::initializer_list<VertexAttribute> attributes);
    /// Attributes that advance once an instance. They take the next locations.
    void AddInstanceAttributes(std::size_t instanceSize, std::initializer_list<VertexAttribute> attributes);

    /// These replace what was there, which is cheap enough for every frame.
    void SetVertices(std::span<const std::byte> vertices);
    void SetIndices(std::span<const std::uint32_t> indices);
    void SetInstances(std::span<const std::byte> instances) const;

    void Bind() const;
    /// Draws a run of the indices, and counts it in the frame's statistics.
    void DrawTriangles(int firstIndex, int indexCount, int instances = 1) const;
    void DrawLines(int firstIndex, int indexCount) const;

private:
    void AddAttributes(const GlObject& buffer, std::size_t stride, std::initializer_list<VertexAttribute> attributes,
                       unsigned divisor);

    GlObject _array;
    GlObject _vertices;
    GlObject _indices;
    GlObject _instances;
    unsigned _attributeCount = 0;
};

} // namespace engine
