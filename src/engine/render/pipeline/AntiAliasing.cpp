/*
 * Gives a camera a buffer to draw in and then lays the result over the target. `Begin` and
 * `Finish` are a pair for one size, with the camera's drawing between them. Both look the buffers
 * up by size in a short list, which makes them at first use. Whether to multisample is settled
 * once, in the constructor, and decides which buffer is drawn in and how the composite shader is
 * built.
 */
#include "engine/render/pipeline/AntiAliasing.h"

#include "engine/render/Window.h"
#include "engine/render/pipeline/Shaders.h"

#include <GLES3/gl3.h>

#include <algorithm>

namespace engine {
namespace {

constexpr int SAMPLES = 4;
/// Enough for the window and the target textures of one frame. Resizing the window pushes out the oldest.
constexpr std::size_t MOST_SIZES = 4;

// Asks the current window, so there must be one before an `AntiAliasing` is made.
bool IsSoftwareRenderer() {
    const std::string name = Window::Current()->GraphicsDeviceName();
    return name.starts_with("llvmpipe") || name.starts_with("softpipe");
}

} // namespace

AntiAliasing::AntiAliasing()
    : _isMultisampled(!IsSoftwareRenderer()),
      _composite(Shaders::COMPOSITE_FRAGMENT, _isMultisampled ? "" : "#define SMOOTH_EDGES") {}

// The reference holds until the list next changes, so fetch it anew instead of keeping it.
const AntiAliasing::Buffers& AntiAliasing::BuffersFor(Vector2Int size) {
    const auto known = std::ranges::find(_buffers, size, [](const Buffers& buffers) { return buffers.plain.Size(); });
    if (known != _buffers.end()) {
        return *known;
    }
    // The first entry is the one made longest ago, even if it was used a moment ago.
    if (_buffers.size() == MOST_SIZES) {
        _buffers.erase(_buffers.begin());
    }
    _buffers.push_back({Framebuffer(size), _isMultisampled ? std::make_unique<Framebuffer>(size, SAMPLES) : nullptr});
    return _buffers.back();
}

void AntiAliasing::Begin(Vector2Int size) {
    const Buffers& buffers = BuffersFor(size);
    (_isMultisampled ? *buffers.multisampled : buffers.plain).Use();
}

void AntiAliasing::Finish(unsigned target, Vector2Int size) {
    const Buffers& buffers = BuffersFor(size);
    if (_isMultisampled) {
        // Only the draw binding moves, so the blit reads from the buffer that `Begin` left bound.
        // It merges the samples into the plain buffer, which can be read as a texture.
        glBindFramebuffer(GL_DRAW_FRAMEBUFFER, buffers.plain.Id());
        glBlitFramebuffer(0, 0, size.x, size.y, 0, 0, size.x, size.y, GL_COLOR_BUFFER_BIT, GL_NEAREST);
    }
    Framebuffer::Use(target, size);
    buffers.plain.BindColor(0);
    _composite.Use().Set("uPixel", 1.0f / Vector2(size));
    _composite.Draw();
}

void AntiAliasing::LetGoOfBuffersBut(std::span<const Vector2Int> kept) {
    std::erase_if(_buffers,
                  [&](const Buffers& buffers) { return std::ranges::find(kept, buffers.plain.Size()) == kept.end(); });
}

} // namespace engine
