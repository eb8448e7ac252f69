#pragma once

namespace engine {

/// Owns the name of an OpenGL object. It may outlive the context.
class GlObject {
public:
    enum class eKind { BUFFER, VERTEX_ARRAY, TEXTURE, RENDERBUFFER, FRAMEBUFFER, PROGRAM };

    /// None.
    GlObject() = default;
    /// Makes a new one, which needs a graphics context.
    explicit GlObject(eKind kind);
    GlObject(GlObject&& other) noexcept;
    GlObject& operator=(GlObject&& other) noexcept;
    ~GlObject();

    /// How many of a kind there are now: a way to see that what is made is also deleted.
    static int LiveCount(eKind kind);

    unsigned Id() const { return _id; }
    explicit operator bool() const { return _id != 0; }

private:
    eKind _kind = eKind::BUFFER;
    unsigned _id = 0;
};

} // namespace engine
