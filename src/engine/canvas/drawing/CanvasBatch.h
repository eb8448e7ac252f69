#pragma once

#include "engine/math/Geometry.h"
#include "engine/render/gl/ShaderProgram.h"
#include "engine/render/gl/VertexArray.h"

#include <array>
#include <vector>

namespace engine {

class Texture;

/// Gathers triangles in screen pixels, and draws them with one call for each run that shares a picture and a clip.
/// Needs a graphics context.
class CanvasBatch {
public:
    /// Its colour is premultiplied; with an alpha of 0 it adds light.
    struct Vertex {
        Vector2 position;
        Vector2 uv;
        std::array<std::uint8_t, 4> color;
    };

    /// What triangles are filled with: a page of the atlas, a texture, or neither for plain colour.
    struct Fill {
        unsigned page = 0;
        const Texture* texture = nullptr;
        Rect clip;

        bool operator==(const Fill&) const = default;
    };

    CanvasBatch();

    /// The indices count from the first of these vertices.
    void Add(const Fill& fill, std::span<const Vertex> vertices, std::span<const int> indices);
    /// Draws all that was added, into a target of that size, and forgets it.
    void Flush(Vector2Int targetSize);
    /// Forgets all that was added, undrawn.
    void Discard();

private:
    struct Run {
        Fill fill;
        int firstIndex = 0;
        int indexCount = 0;
    };

    void Apply(const Fill& fill, Vector2 targetSize) const;

    ShaderProgram _plain;
    ShaderProgram _textured;
    VertexArray _buffers;
    std::vector<Vertex> _vertices;
    std::vector<std::uint32_t> _indices;
    std::vector<Run> _runs;
};

} // namespace engine
