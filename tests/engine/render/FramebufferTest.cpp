/*
 * Checks that framebuffers of equal size share one depth buffer, and that it lives on while one of
 * them still holds it.
 */
#include "engine/render/gl/Framebuffer.h"

#include "engine/render/Window.h"
#include "support/TestKit.h"

#include <GLES3/gl3.h>

namespace {

// Asks GL what is really attached, independently of DepthId(). It leaves no framebuffer bound.
unsigned AttachedDepth(const Framebuffer& framebuffer) {
    GLint name = 0;
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer.Id());
    glGetFramebufferAttachmentParameteriv(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_FRAMEBUFFER_ATTACHMENT_OBJECT_NAME,
                                          &name);
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    return static_cast<unsigned>(name);
}

} // namespace

TEST(Framebuffer, FramebuffersOfOneSizeShareTheirDepthBuffer) {
    const Window window{{.size = {100, 100}, .isOffscreen = true}};
    // Held by pointer so that it can be destroyed before the others.
    auto first = std::make_unique<Framebuffer>(Vector2Int{64, 48});
    const Framebuffer second({64, 48});
    // Differs in width alone, which is enough to need a depth buffer of its own.
    const Framebuffer smaller({32, 48});
    EXPECT_NE(first->DepthId(), 0u);
    EXPECT_EQ(AttachedDepth(*first), first->DepthId());
    EXPECT_EQ(AttachedDepth(second), first->DepthId());
    EXPECT_NE(AttachedDepth(smaller), first->DepthId());

    // The buffer lasts for as long as any of them holds it.
    const unsigned shared = first->DepthId();
    first.reset();
    const Framebuffer third({64, 48});
    EXPECT_EQ(AttachedDepth(third), shared);
    GLint width = 0;
    glBindRenderbuffer(GL_RENDERBUFFER, shared);
    // An equal name is not enough, as GL may hand out a freed name again. The width shows that the
    // storage is there too.
    glGetRenderbufferParameteriv(GL_RENDERBUFFER, GL_RENDERBUFFER_WIDTH, &width);
    EXPECT_EQ(width, 64);
}
