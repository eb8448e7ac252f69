#pragma once

#include "engine/canvas/CanvasElement.h"

namespace engine {

class Camera;

/// OVERLAY is drawn last, and its world units are screen pixels. CAMERA fills the view of its camera, and is drawn
/// after that camera's scene. WORLD stands where its transform puts it.
enum class eCanvasMode { OVERLAY, CAMERA, WORLD };
enum class eCanvasScaling { REFERENCE_SIZE, CONSTANT_PIXELS };

/// Shows the graphics below it. The topmost canvas of a tree, the root, decides the mode and the scale; a nested one
/// can give its part another place in the order. Disabling a canvas hides its part.
class Canvas : public CanvasElement {
    ENGINE_TYPE(Canvas, CanvasElement)

public:
    static constexpr Vector2 REFERENCE_SIZE{2560, 1440};

    /// The nearest canvas at or above an object, active or not.
    static Ref<Canvas> Of(const SceneObject& object) { return object.GetComponentInParent<Canvas>(); }
    /// Those that are active and enabled, oldest first.
    static const std::vector<Canvas*>& Running();

    const Canvas& Root() const;
    bool IsRoot() const { return &Root() == this; }

    // A nested canvas answers these for its root. A CAMERA canvas without a camera is an OVERLAY.

    eCanvasMode Mode() const;
    void SetMode(eCanvasMode mode);
    /// Null for an overlay.
    Ref<Camera> GetCamera() const;
    void SetCamera(Ref<Camera> camera);
    void SetScaling(eCanvasScaling scaling);
    /// Screen pixels per canvas unit.
    float ScaleFactor() const;
    /// From the world to screen pixels, once divided by w.
    Matrix4 WorldToScreen() const;

    bool OverridesSorting() const { return _overridesSorting; }
    void SetOverrideSorting(bool overrides) { _overridesSorting = overrides; }
    /// "Default", "NoDarken" or "FTUE", from back to front. The layer outranks the order.
    std::string SortingLayer() const;
    /// An unknown name is an error line, and changes nothing.
    void SetSortingLayer(const std::string& name);
    int SortingLayerIndex() const { return _sortingLayer; }
    int SortingOrder() const { return _sortingOrder; }
    void SetSortingOrder(int order) { _sortingOrder = order; }

    /// Makes a root's rectangle cover the screen. The engine does so on creation and in every frame.
    void FitToScreen();
    void Affect(CanvasState& state) const override;

private:
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;
    void PlaceBeforeCamera(const Camera& camera);

    eCanvasMode _mode = eCanvasMode::OVERLAY;
    eCanvasScaling _scaling = eCanvasScaling::REFERENCE_SIZE;
    Ref<Camera> _camera;
    float _planeDistance = 100;
    bool _overridesSorting = false;
    int _sortingLayer = 0;
    int _sortingOrder = 0;
};

/// Lets the graphics of the canvas on the same object take presses. A nested canvas needs its own.
class Raycaster : public Component {
    ENGINE_TYPE(Raycaster, Component)
};

} // namespace engine
