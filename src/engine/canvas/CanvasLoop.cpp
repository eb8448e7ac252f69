/*
 * Fits and lays out the canvases, passes pointers on, and paints canvas items in a camera pass and
 * an overlay pass. Each pass collects the items of its camera, lets them paint into a shared
 * batch, and flushes that batch at the end.
 */
#include "engine/canvas/CanvasLoop.h"

#include "engine/canvas/Canvas.h"
#include "engine/canvas/Graphic.h"
#include "engine/canvas/drawing/Painter.h"
#include "engine/canvas/layout/LayoutController.h"
#include "engine/canvas/pointer/PointerDispatch.h"
#include "engine/core/Lasting.h"
#include "engine/render/Camera.h"
#include "engine/render/Display.h"
#include "engine/render/FrameRenderer.h"
#include "engine/scene/Lifecycle.h"

namespace engine {
namespace {

constexpr int OVERLAY_ORDER = 0;

void FitCanvases() {
    std::ranges::for_each(Canvas::Running(), &Canvas::FitToScreen);
}

void Paint(std::span<const CanvasItem> items, Atlas& atlas, CanvasBatch& batch) {
    for (const CanvasItem& item : items) {
        Painter painter(item, atlas, batch);
        if (painter.CanShow()) {
            Guarded(item.graphic, [&] { item.graphic->Paint(painter); });
        }
    }
}

void Draw(const Camera* camera) {
    const std::vector<CanvasItem> items = CanvasItems::OfCamera(camera);
    if (items.empty()) {
        return;
    }
    Atlas& atlas = Lasting<Atlas>();
    CanvasBatch& batch = Lasting<CanvasBatch>();
    atlas.Tidy();
    // A screen that is new asks for many pictures in its first frame. The atlas draws them side by side once it knows
    // them all, and the screen is painted again with them.
    atlas.Gather();
    Paint(items, atlas, batch);
    // The first painting was made before the gathered pictures were drawn, so it is discarded;
    // otherwise both would be flushed. A graphic's Paint can therefore run twice in one pass.
    if (atlas.DrawGathered()) {
        batch.Discard();
        Paint(items, atlas, batch);
    }
    batch.Flush(Display::Size());
}

// The initialiser does the registering, before any frame; the constant itself is not read.
[[maybe_unused]] const bool HAS_CAMERA_PASS = FrameRenderer::AddCameraPass([](const Camera& camera) { Draw(&camera); });
[[maybe_unused]] const bool HAS_OVERLAY_PASS = FrameRenderer::AddOverlayPass(OVERLAY_ORDER, [] { Draw(nullptr); });

} // namespace

void CanvasLoop::DispatchPointers() {
    static Vector2Int fittedSize = Display::Size();
    // The new size is stored while the old one is compared. After a change the layout runs first,
    // so that presses meet the rectangles of the new size.
    if (std::exchange(fittedSize, Display::Size()) != Display::Size()) {
        LayOut();
    }
    PointerDispatch::Run();
}

void CanvasLoop::LayOut() {
    // Canvases come first, so that the layout works with the sizes they have just been given.
    FitCanvases();
    LayoutController::UpdateAll();
}

} // namespace engine
