#include "engine/render/RenderTexture.h"

#include "engine/reflect/Describe.h"
#include "engine/render/gl/Framebuffer.h"

namespace engine {

ENGINE_DESCRIBE(RenderTexture, type) {}

RenderTexture::RenderTexture(Vector2Int size) {
    _size = glm::max(size, Vector2Int(1));
}

RenderTexture::~RenderTexture() = default;

void RenderTexture::Bind(int unit, float /*pixelsPerUnit*/, eWrap /*wrap*/) const {
    GetFramebuffer().BindColor(unit);
}

const Framebuffer& RenderTexture::GetFramebuffer() const {
    if (!_framebuffer) {
        _framebuffer = std::make_unique<Framebuffer>(_size);
    }
    return *_framebuffer;
}

} // namespace engine
