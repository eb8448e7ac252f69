#pragma once

#include "engine/math/Math.h"
#include "engine/render/gl/GlObject.h"

namespace engine {

/// A colour and a depth buffer to draw into, clear at first. Needs a graphics context.
class Framebuffer {
public:
    /// With `samples` it is multisampled, and can only be read by copying it into a plain one.
    explicit Framebuffer(Vector2Int size, int samples = 0);

    /// Makes a framebuffer the target of drawing, with a viewport of that size.
    static void Use(unsigned id, Vector2Int size);
    void Use() const { Use(Id(), _size); }

    unsigned Id() const { return _framebuffer.Id(); }
    Vector2Int Size() const { return _size; }
    void BindColor(int unit) const;

private:
    Vector2Int _size;
    GlObject _framebuffer;
    GlObject _color;
    GlObject _depth;
};

} // namespace engine
