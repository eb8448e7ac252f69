#pragma once

#include "engine/render/Bitmap.h"

#include <span>

namespace engine {

class Camera;
class Material;

/// What the latest frame took to draw, shadows and interface included.
struct RenderStatistics {
    int drawCalls = 0;
    int triangles = 0;
    /// Shader programs that had to be built for it.
    int programsLinked = 0;
    /// Colour buffers that were cleared. A buffer that is then drawn over in full is not.
    int colorClears = 0;
};

/// Draws a frame: each camera's world followed by the camera passes, and then the overlay passes.
///
/// A pass finds its target bound with the viewport set, blending for premultiplied alpha on, and depth test, culling
/// and scissor off. It may leave any state behind. The target has no stencil buffer.
class FrameRenderer {
public:
    using CameraPass = void (*)(const Camera& camera);
    using OverlayPass = void (*)();

    /// Let higher layers of the engine draw. Call them in a static initialiser.
    static bool AddCameraPass(CameraPass pass);
    /// Lower orders are drawn first.
    static bool AddOverlayPass(int order, OverlayPass pass);

    /// Draws into the open `Window`; does nothing without one.
    static void DrawFrame();
    /// For the frame loop, once a scene has replaced the others: the graphics card forgets the pictures of the scenes
    /// before, and gets those that this one's renderers show, so that its first frames need not wait for them. Does
    /// nothing without a `Window`.
    static void PrepareScene();
    /// Draws one item of each way in which the running renderers can be drawn into each camera's target, which the
    /// next frame clears. The shaders and the driver's code for them are then built, and the frames that first show
    /// them need not wait. The frame loop calls it once a new scene's objects have had their first frame. Does nothing
    /// without a `Window`.
    static void Rehearse();
    /// The same for materials that the scene shows only later.
    static void Rehearse(std::span<const Material* const> materials);
    /// The frame just drawn. Read it before the window swaps.
    static Bitmap ReadPixels();

    static const RenderStatistics& Statistics();
    /// For whoever issues a draw call.
    static void CountDrawCall(int triangles);
    static void CountColorClear();
};

} // namespace engine
