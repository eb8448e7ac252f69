#pragma once

#include "engine/math/Color.h"
#include "engine/math/Geometry.h"

#include <vector>

namespace engine {

class Camera;
class Graphic;
class Transform;

/// What an object inherits from the canvases, groups, masks and buttons at and above it.
struct CanvasState {
    /// From the transform's own space to screen pixels, once divided by w.
    Matrix4 ToScreen(const Transform& transform) const;

    Matrix4 worldToScreen;
    float scaleFactor = 1;
    int sortingLayer = 0;
    int sortingOrder = 0;
    /// In screen pixels.
    Rect clip;
    Color tint = Colors::WHITE;
    /// Applied to the pixels that are drawn, but not to presses: times `zoom`, plus `zoomShift`.
    float zoom = 1;
    Vector2 zoomShift{0};
    bool hasRaycaster = false;
    bool catchesPointer = true;
};

/// An enabled graphic on a canvas that is shown.
struct CanvasItem {
    Graphic* graphic = nullptr;
    CanvasState state;
};

/// The one order in which graphics are drawn and hit: by camera with overlays last, then by sorting layer, by sorting
/// order and by hierarchy.
class CanvasItems {
public:
    /// These go from back to front.
    static std::vector<CanvasItem> All();
    /// Null asks for the overlays.
    static std::vector<CanvasItem> OfCamera(const Camera* camera);
};

} // namespace engine
