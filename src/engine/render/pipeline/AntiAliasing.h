#pragma once

#include "engine/render/gl/Framebuffer.h"
#include "engine/render/pipeline/ScreenPass.h"

#include <memory>
#include <span>
#include <vector>

namespace engine {

/// Takes a camera's picture and puts it on its target with smooth edges. A graphics card multisamples; a software
/// renderer, for which that is too slow, blurs along the edges afterwards.
class AntiAliasing {
public:
    AntiAliasing();

    /// Directs drawing to a buffer of that size.
    void Begin(Vector2Int size);
    /// Draws the picture on the target, with the blending that is set.
    void Finish(unsigned target, Vector2Int size);
    /// Lets the graphics card forget the buffers of every size but those given. They are made again when a camera of
    /// that size next draws.
    void LetGoOfBuffersBut(std::span<const Vector2Int> kept);

private:
    /// The buffers for one size of target.
    struct Buffers {
        Framebuffer plain;
        std::unique_ptr<Framebuffer> multisampled;
    };

    const Buffers& BuffersFor(Vector2Int size);

    bool _isMultisampled;
    ScreenPass _composite;
    std::vector<Buffers> _buffers;
};

} // namespace engine
