#pragma once

#include "engine/math/Math.h"
#include "engine/render/gl/GlObject.h"

#include <memory>

namespace engine {

/// A colour and a depth buffer to draw into, clear at first. Needs a graphics context.
///
/// Framebuffers of one size and number of samples share their depth buffer: every camera clears the depth before it
/// draws, and only one draws at a time, so what one left there is never read through another. At the size of the
/// window that spares the buffer of the smoothed world a copy of the window's.
class Framebuffer {
public:
    /// With `samples` it is multisampled, and can only be read by copying it into a plain one.
    explicit Framebuffer(Vector2Int size, int samples = 0);

    /// Makes a framebuffer the target of drawing, with a viewport of that size.
    static void Use(unsigned id, Vector2Int size);
    void Use() const { Use(Id(), _size); }

    unsigned Id() const { return _framebuffer.Id(); }
    /// The renderbuffer that holds its depth.
    unsigned DepthId() const { return _depth->Id(); }
    Vector2Int Size() const { return _size; }
    void BindColor(int unit) const;

private:
    Vector2Int _size;
    GlObject _framebuffer;
    GlObject _color;
    std::shared_ptr<const GlObject> _depth;
};

} // namespace engine
