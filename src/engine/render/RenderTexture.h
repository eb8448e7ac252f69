#pragma once

#include "engine/render/Texture.h"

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

private:
    mutable std::unique_ptr<Framebuffer> _framebuffer;
};

} // namespace engine
