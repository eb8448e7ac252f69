/*
 * Gives render textures a framebuffer that is made on first use, and drops many of them together.
 * Binding a texture or asking for its framebuffer makes one and lists the texture; a release or
 * the destructor takes it off that shared list, so the list holds just the textures that own a
 * framebuffer.
 */
#include "engine/render/RenderTexture.h"

#include "engine/core/Lasting.h"
#include "engine/reflect/Describe.h"
#include "engine/render/gl/Framebuffer.h"

#include <algorithm>

namespace engine {
namespace {

/// The render textures that have buffers on the graphics card.
struct DrawnTargets {
    std::vector<const RenderTexture*> textures;
};

std::vector<const RenderTexture*>& Drawn() {
    return Lasting<DrawnTargets>().textures;
}

} // namespace

ENGINE_DESCRIBE(RenderTexture, type) {}

RenderTexture::RenderTexture(Vector2Int size) {
    // A side below 1 becomes 1: (0, 240) turns into (1, 240).
    _size = glm::max(size, Vector2Int(1));
}

RenderTexture::~RenderTexture() {
    if (_framebuffer) {
        std::erase(Drawn(), this);
    }
}

void RenderTexture::Bind(int unit, float /*pixelsPerUnit*/, eWrap /*wrap*/) const {
    GetFramebuffer().BindColor(unit);
}

const Framebuffer& RenderTexture::GetFramebuffer() const {
    if (!_framebuffer) {
        _framebuffer = std::make_unique<Framebuffer>(_size);
        Drawn().push_back(this);
    }
    return *_framebuffer;
}

void RenderTexture::ReleaseFramebuffersAllBut(std::span<const RenderTexture* const> kept) {
    std::erase_if(Drawn(), [&](const RenderTexture* texture) {
        if (std::ranges::find(kept, texture) != kept.end()) {
            return false;
        }
        texture->_framebuffer.reset();
        return true;
    });
}

} // namespace engine
