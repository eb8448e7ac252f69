#pragma once

#include "engine/render/pipeline/AntiAliasing.h"
#include "engine/render/pipeline/ShapePainter.h"
#include "engine/render/pipeline/SurfacePainter.h"

namespace engine {

/// Draws one camera's world: the shadow map, opaque surfaces, the sky where those left it open, transparent surfaces,
/// and debug shapes.
class WorldPainter {
public:
    WorldPainter();

    /// Binds a target in the state that passes start from: blending for premultiplied alpha, and nothing else on.
    static void BeginFlatPass(unsigned target, Vector2Int size);
    static void Clear(Color color);

    void Paint(const Camera& camera, unsigned target);
    /// Makes the driver let go of the pictures that the last frame drew from, so that those deleted since are freed.
    void LetGoOfPictures() { _shapes.PaintNothing(); }
    /// Lets the graphics card forget the buffers kept for smoothing cameras of any size but those given.
    void LetGoOfBuffersBut(std::span<const Vector2Int> sizes) { _antiAliasing.LetGoOfBuffersBut(sizes); }
    /// Draws every renderer that the camera could show, or only the materials given, in each way in which a frame could
    /// draw it, so that the shaders and the driver's code for them are ready before play. The target is left with
    /// nonsense on it.
    void Rehearse(const Camera& camera, unsigned target, CameraView::eScope scope,
                  std::span<const Material* const> materials = {});

private:
    /// `size` is that of the part of the target that is drawn on, from its bottom left corner.
    void Paint(const CameraView& view, unsigned target, Vector2Int size);
    void PaintSmoothed(const CameraView& view, unsigned target, Vector2Int size);
    void PaintSurfaces(const CameraView& view);
    void PaintSky(const CameraView& view) const;

    SurfacePainter _surfaces;
    ShapePainter _shapes;
    AntiAliasing _antiAliasing;
    ScreenPass _sky;
};

} // namespace engine
