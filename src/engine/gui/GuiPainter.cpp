/*
 * Draws the data that GuiFrame kept from the latest pass, as an overlay pass that adds itself to
 * FrameRenderer at start-up. PaintGui passes the data to one lasting GuiPainter, which owns the
 * shader, the font atlas and the buffers. For each list it uploads the vertices once, then sets
 * indices and a scissor rectangle for each command and draws.
 */
#include "engine/core/Lasting.h"
#include "engine/device/ModalOverlay.h"
#include "engine/gui/GuiFrame.h"
#include "engine/render/FrameRenderer.h"
#include "engine/render/Texture.h"
#include "engine/render/gl/ShaderProgram.h"
#include "engine/render/gl/VertexArray.h"

#include <GLES3/gl3.h>
#include <imgui.h>

namespace engine {
namespace {

/// After the canvases.
constexpr int PASS_ORDER = 1000;

// Positions are pixels from the top left, so y is flipped: on a screen of 800 by 600, (400, 0)
// becomes (0, 1), the middle of the top edge. The colour is multiplied by its alpha here, and the
// fragment shader scales all four channels by the atlas's alpha.
constexpr const char* VERTEX_SHADER = R"(
layout(location = 0) in vec2 position;
layout(location = 1) in vec2 atlasPoint;
layout(location = 2) in vec4 color;
uniform vec2 screenSize;
out vec2 uv;
out vec4 tint;

void main() {
    uv = atlasPoint;
    tint = vec4(color.rgb * color.a, color.a);
    gl_Position = vec4((position / screenSize * 2.0 - 1.0) * vec2(1.0, -1.0), 0.0, 1.0);
})";

constexpr const char* FRAGMENT_SHADER = R"(
uniform sampler2D atlas;
in vec2 uv;
in vec4 tint;
out vec4 result;

void main() {
    result = tint * textureLod(atlas, uv, 0.0).a; // Smaller levels would run the glyphs together.
})";

Bitmap AtlasPixels() {
    unsigned char* pixels = nullptr;
    Bitmap atlas;
    ImGui::GetIO().Fonts->GetTexDataAsRGBA32(&pixels, &atlas.size.x, &atlas.size.y);
    // Dear ImGui owns the pixels it lends, so they are copied into the bitmap.
    atlas.bytes.assign(pixels, pixels + atlas.size.x * atlas.size.y * Bitmap::CHANNELS);
    return atlas;
}

/// Draws Dear ImGui's lists.
class GuiPainter {
public:
    void Paint(const ImDrawData& data) {
        _program.Use();
        _program.Set("screenSize", Vector2(data.DisplaySize.x, data.DisplaySize.y));
        _atlas.Bind();
        glEnable(GL_SCISSOR_TEST);
        for (const ImDrawList* list : std::span(data.CmdLists, data.CmdListsCount)) {
            Paint(*list, data.DisplaySize.y);
        }
        // Turned off again so that what is drawn next is not clipped to the last command's
        // rectangle.
        glDisable(GL_SCISSOR_TEST);
    }

private:
    void Paint(const ImDrawList& list, float screenHeight) {
        _vertices.SetVertices(std::as_bytes(std::span(list.VtxBuffer.begin(), list.VtxBuffer.end())));
        _vertices.Bind();
        for (const ImDrawCmd& command : list.CmdBuffer) {
            // A long list counts its 16-bit indices from several places.
            _indices.clear();
            for (const ImDrawIdx index : std::span(list.IdxBuffer.Data + command.IdxOffset, command.ElemCount)) {
                // The sum may not fit 16 bits, as with offset 70000 and index 5, so the indices
                // are widened to 32.
                _indices.push_back(command.VtxOffset + index);
            }
            _vertices.SetIndices(_indices);
            const ImVec4& clip = command.ClipRect;
            // The clip holds left, top, right and bottom from the top; OpenGL wants the lower left
            // corner and a size. On a screen 600 high, (10, 20, 110, 70) becomes (10, 530) with
            // size 100 by 50.
            const glm::ivec4 scissor(clip.x, screenHeight - clip.w, clip.z - clip.x, clip.w - clip.y);
            // OpenGL rejects a negative size, so an inverted clip becomes an empty one.
            glScissor(scissor.x, scissor.y, std::max(scissor.z, 0), std::max(scissor.w, 0));
            _vertices.DrawTriangles(0, static_cast<int>(_indices.size()));
        }
    }

    ShaderProgram _program{VERTEX_SHADER, FRAGMENT_SHADER};
    Texture _atlas{AtlasPixels()};
    // The order matches the shader's locations 0, 1 and 2.
    VertexArray _vertices{sizeof(ImDrawVert),
                          {{2, VertexAttribute::eType::FLOAT, offsetof(ImDrawVert, pos)},
                           {2, VertexAttribute::eType::FLOAT, offsetof(ImDrawVert, uv)},
                           {4, VertexAttribute::eType::UNIT_BYTE, offsetof(ImDrawVert, col)}}};
    std::vector<std::uint32_t> _indices;
};

void PaintGui() {
    if (const ImDrawData* data = GuiFrame::DrawData(); data != nullptr && !ModalOverlay::IsOpen()) {
        // The painter is asked for only when there is draw data, so the context and font that
        // AtlasPixels reads exist by then.
        Lasting<GuiPainter>().Paint(*data);
    }
}

[[maybe_unused]] const bool IS_PASS_ADDED = FrameRenderer::AddOverlayPass(PASS_ORDER, &PaintGui);

} // namespace
} // namespace engine
