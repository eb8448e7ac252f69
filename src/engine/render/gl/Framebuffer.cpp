/*
 * Builds an offscreen drawing target from a framebuffer object, a colour attachment and a depth
 * buffer that may be shared. The attaching helpers work on whichever framebuffer is bound, so the
 * constructor binds the new one before it calls them and puts the earlier binding back afterwards.
 * The colour is a texture when `samples` is 0 and a multisampled renderbuffer otherwise.
 */
#include "engine/render/gl/Framebuffer.h"

#include "engine/core/Lasting.h"

#include <GLES3/gl3.h>

#include <map>
#include <tuple>

namespace engine {
namespace {

GlObject MakeRenderbuffer(GLenum format, Vector2Int size, int samples) {
    GlObject buffer(GlObject::eKind::RENDERBUFFER);
    glBindRenderbuffer(GL_RENDERBUFFER, buffer.Id());
    glRenderbufferStorageMultisample(GL_RENDERBUFFER, samples, format, size.x, size.y);
    return buffer;
}

GlObject AttachRenderbuffer(GLenum attachment, GLenum format, Vector2Int size, int samples) {
    GlObject buffer = MakeRenderbuffer(format, size, samples);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, attachment, GL_RENDERBUFFER, buffer.Id());
    return buffer;
}

/// The depth buffers in use, by size and samples. Each lasts for as long as a framebuffer holds it.
struct DepthBuffers {
    std::map<std::tuple<int, int, int>, std::weak_ptr<const GlObject>> bySize;
};

// Finds a living depth buffer of exactly this size and sample count, or makes one. Two plain
// 1280x720 framebuffers get the same buffer, while one with 4 samples gets its own, as the
// attachments of a framebuffer must agree in samples.
std::shared_ptr<const GlObject> AttachSharedDepth(Vector2Int size, int samples) {
    auto& bySize = Lasting<DepthBuffers>().bySize;
    std::erase_if(bySize, [](const auto& entry) { return entry.second.expired(); });
    // A new key adds an empty entry, whose lock gives null just as an expired one does.
    std::weak_ptr<const GlObject>& known = bySize[{size.x, size.y, samples}];
    std::shared_ptr<const GlObject> depth = known.lock();
    if (!depth) {
        depth = std::make_shared<const GlObject>(MakeRenderbuffer(GL_DEPTH_COMPONENT24, size, samples));
        known = depth;
    }
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_RENDERBUFFER, depth->Id());
    return depth;
}

GlObject AttachColorTexture(Vector2Int size) {
    const std::vector<std::uint32_t> clearPixels(static_cast<std::size_t>(size.x) * size.y);
    GLint previous = 0;
    glGetIntegerv(GL_TEXTURE_BINDING_2D, &previous);
    GlObject texture(GlObject::eKind::TEXTURE);
    glBindTexture(GL_TEXTURE_2D, texture.Id());
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, size.x, size.y, 0, GL_RGBA, GL_UNSIGNED_BYTE, clearPixels.data());
    // Only level 0 exists, and the default minifying filter needs mipmaps, without which the
    // texture would be incomplete.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, texture.Id(), 0);
    glBindTexture(GL_TEXTURE_2D, previous);
    return texture;
}

} // namespace

Framebuffer::Framebuffer(Vector2Int size, int samples) : _size(size), _framebuffer(GlObject::eKind::FRAMEBUFFER) {
    // A render texture may be made in the middle of a pass that shows it.
    GLint previous = 0;
    glGetIntegerv(GL_FRAMEBUFFER_BINDING, &previous);
    glBindFramebuffer(GL_FRAMEBUFFER, Id());
    _color = samples > 0 ? AttachRenderbuffer(GL_COLOR_ATTACHMENT0, GL_RGBA8, size, samples) : AttachColorTexture(size);
    _depth = AttachSharedDepth(size, samples);
    glBindFramebuffer(GL_FRAMEBUFFER, previous);
}

void Framebuffer::Use(unsigned id, Vector2Int size) {
    glBindFramebuffer(GL_FRAMEBUFFER, id);
    glViewport(0, 0, size.x, size.y);
}

// Only for a plain framebuffer: with samples the colour is a renderbuffer, whose id names no
// texture. The unit stays active afterwards.
void Framebuffer::BindColor(int unit) const {
    glActiveTexture(GL_TEXTURE0 + unit);
    glBindTexture(GL_TEXTURE_2D, _color.Id());
}

} // namespace engine
