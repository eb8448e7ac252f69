#pragma once

#include "engine/render/Texture.h"

#include <span>

namespace engine {

class Framebuffer;

/// A texture that a camera draws into, transparency included. It is clear until then.
/// Content uses the one that a `Camera` makes for its "targetSize".
class RenderTexture final : public Texture {
    ENGINE_TYPE(RenderTexture, Texture)

public:
    explicit RenderTexture(Vector2Int size);
    ~RenderTexture() override;

    void Bind(int unit = 0, float pixelsPerUnit = 1, eWrap wrap = eWrap::CLAMP) const override;
    /// Needs a graphics context.
    const Framebuffer& GetFramebuffer() const;
    /// Whether the graphics card holds its buffers now.
    bool HasFramebuffer() const { return _framebuffer != nullptr; }
    /// Lets the graphics card forget the buffers of each render texture but those `kept`. One is clear again when it is
    /// next drawn into or read, as it was before its camera first drew.
    static void ReleaseFramebuffersAllBut(std::span<const RenderTexture* const> kept);

private:
    mutable std::unique_ptr<Framebuffer> _framebuffer;
};

} // namespace engine
