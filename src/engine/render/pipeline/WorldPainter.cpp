/*
 * Draws a camera's picture as a fixed series of passes, which rely on the depth and blend state
 * that the one before leaves. The shadow map comes first, as the surfaces read it, and then opaque
 * surfaces, sky and transparent surfaces go straight to the target or through the smoothing
 * buffer. Shapes come last, without a depth test, on top of the result.
 */
#include "engine/render/pipeline/WorldPainter.h"

#include "engine/render/Camera.h"
#include "engine/render/FrameRenderer.h"
#include "engine/render/Quality.h"
#include "engine/render/pipeline/Shaders.h"
#include "engine/scene/Transform.h"

#include <GLES3/gl3.h>
#include <fmt/format.h>

namespace engine {
namespace {

// The sky lies at the far plane, at the very depth that the buffer is cleared to, so `GL_LESS`
// would drop it.
void BeginSolidPass() {
    glDisable(GL_BLEND);
    glEnable(GL_DEPTH_TEST);
    glDepthFunc(GL_LEQUAL);
}

/// The sky fills every pixel that the opaque surfaces leave open, so a camera that draws it need not clear the colours.
void ClearFor(const Camera& camera, Color color) {
    if (camera.ClearMode() == Camera::eClear::SKY) {
        glClear(GL_DEPTH_BUFFER_BIT);
    } else {
        WorldPainter::Clear(color);
    }
}

} // namespace

WorldPainter::WorldPainter() : _sky(fmt::format("{}{}", Shaders::SKY_GRADIENT, Shaders::SKY_FRAGMENT)) {}

void WorldPainter::BeginFlatPass(unsigned target, Vector2Int size) {
    Framebuffer::Use(target, size);
    glDisable(GL_DEPTH_TEST);
    glDisable(GL_CULL_FACE);
    glDisable(GL_SCISSOR_TEST);
    // Clearing the depth obeys this mask, and `PaintSurfaces` leaves it off.
    glDepthMask(GL_TRUE);
    glEnable(GL_BLEND);
    glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    glActiveTexture(GL_TEXTURE0);
}

void WorldPainter::Clear(Color color) {
    // Colours are premultiplied: white at an alpha of 0.5 clears to 0.5 in all four channels.
    glClearColor(color.r * color.a, color.g * color.a, color.b * color.a, color.a);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    FrameRenderer::CountColorClear();
}

void WorldPainter::Paint(const Camera& camera, unsigned target) {
    Paint(CameraView(camera), target, camera.PixelSize());
}

void WorldPainter::Rehearse(const Camera& camera, unsigned target, CameraView::eScope scope,
                            std::span<const Material* const> materials) {
    // The whole scene is drawn at the camera's size, which also sets up the buffers for it before play. What the driver
    // builds for a material does not depend on the size, and for a few more a corner of the target fills quickly.
    constexpr Vector2Int CORNER{16, 16};
    Paint(CameraView(camera, scope, materials), target,
          scope == CameraView::eScope::GIVEN ? CORNER : camera.PixelSize());
}

void WorldPainter::Paint(const CameraView& view, unsigned target, Vector2Int size) {
    const Camera& camera = view.GetCamera();
    BeginFlatPass(target, size);
    BeginSolidPass();
    if (view.Shadows()) {
        _surfaces.PaintShadowMap(view);
        Framebuffer::Use(target, size);
    }
    // A view without surfaces has no edges to smooth, so it goes straight to the target. If its
    // camera clears only depth, nothing but the shapes is left to draw.
    if (Quality::HasAntiAliasing() && !view.IsEmpty()) {
        PaintSmoothed(view, target, size);
    } else if (camera.ClearMode() != Camera::eClear::DEPTH) {
        ClearFor(camera, camera.Background());
        PaintSurfaces(view);
    } else if (!view.IsEmpty()) {
        glClear(GL_DEPTH_BUFFER_BIT);
        PaintSurfaces(view);
    }
    BeginFlatPass(target, size);
    _shapes.Paint(camera);
}

void WorldPainter::PaintSmoothed(const CameraView& view, unsigned target, Vector2Int size) {
    const Camera& camera = view.GetCamera();
    // A camera that clears only depth is laid over what the target already holds. Its buffer
    // therefore starts out transparent, and the blending that `PaintSurfaces` leaves on merges it
    // in; any other camera replaces the target's pixels.
    const bool coversTarget = camera.ClearMode() != Camera::eClear::DEPTH;
    _antiAliasing.Begin(size);
    ClearFor(camera, coversTarget ? camera.Background() : Colors::CLEAR);
    PaintSurfaces(view);
    glDisable(GL_DEPTH_TEST);
    if (coversTarget) {
        glDisable(GL_BLEND);
    }
    _antiAliasing.Finish(target, size);
}

void WorldPainter::PaintSurfaces(const CameraView& view) {
    _surfaces.PaintOpaque(view);
    // From here on depth is tested but not written, so transparent surfaces do not hide each
    // other. The sky has to come before them, as they blend with what is behind.
    glDepthMask(GL_FALSE);
    if (view.GetCamera().ClearMode() == Camera::eClear::SKY) {
        PaintSky(view);
    }
    glEnable(GL_BLEND);
    _surfaces.PaintTransparent(view);
}

void WorldPainter::PaintSky(const CameraView& view) const {
    const Camera& camera = view.GetCamera();
    // The three vectors span the far plane as seen from the camera: the corner's ray plus half of
    // each side points at the centre of the view.
    const Vector3 corner = camera.ViewportToWorld({0, 0, camera.FarClip()});
    const ShaderProgram& program = _sky.Use();
    view.GetLighting().ApplySky(program);
    program.Set("uCornerRay", corner - camera.GetTransform().Position());
    program.Set("uAcross", camera.ViewportToWorld({1, 0, camera.FarClip()}) - corner);
    program.Set("uUpwards", camera.ViewportToWorld({0, 1, camera.FarClip()}) - corner);
    _sky.Draw();
}

} // namespace engine
