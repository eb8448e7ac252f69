#pragma once

#include "engine/math/Color.h"
#include "engine/render/Frustum.h"
#include "engine/scene/Component.h"
#include "engine/scene/Layers.h"

namespace engine {

class RenderTexture;

/// Shows the objects on its layers, looking along its +z. Its conversions also work while it is off.
///
/// Screen points are pixels and viewport points run 0..1, both from the bottom left. Their z is the distance in front
/// of the camera.
class Camera : public Component {
    ENGINE_TYPE(Camera, Component)

public:
    /// What a camera draws over. With DEPTH, that is the picture of the cameras before it.
    enum class eClear { SKY, COLOR, DEPTH };

    /// The tag of the object whose camera is `Main`.
    static constexpr const char* MAIN_TAG = "MainCamera";

    Camera();
    ~Camera() override;

    /// The first running camera with the main tag; empty when there is none.
    static Ref<Camera> Main();
    /// In drawing order: those with a target texture first, then by depth.
    static std::vector<Ref<Camera>> Running();

    /// Higher depths are drawn later.
    float Depth() const { return _depth; }
    void SetDepth(float depth) { _depth = depth; }
    LayerMask GetLayers() const { return _layers; }
    void SetLayers(LayerMask layers) { _layers = layers; }
    eClear ClearMode() const { return _clear; }
    void SetClearMode(eClear clear) { _clear = clear; }
    Color Background() const { return _background; }
    void SetBackground(Color color) { _background = color; }

    /// Vertical, in degrees.
    float FieldOfView() const { return _fieldOfView; }
    void SetFieldOfView(float degrees) { _fieldOfView = degrees; }
    bool IsOrthographic() const { return _isOrthographic; }
    void SetOrthographic(bool isOrthographic) { _isOrthographic = isOrthographic; }
    /// Half the height that an orthographic camera sees.
    float OrthographicSize() const { return _orthographicSize; }
    void SetOrthographicSize(float size) { _orthographicSize = size; }
    float NearClip() const { return _nearClip; }
    void SetNearClip(float distance) { _nearClip = distance; }
    float FarClip() const { return _farClip; }
    void SetFarClip(float distance) { _farClip = distance; }

    /// Null when it draws to the window.
    RenderTexture* TargetTexture() const;
    void SetTargetTexture(RenderTexture* texture);
    Vector2Int PixelSize() const;
    float Aspect() const;

    /// From the world to the camera's own axes. Its scale does not count.
    Matrix4 ViewMatrix() const;
    Matrix4 ProjectionMatrix() const;
    Matrix4 ViewProjection() const { return ProjectionMatrix() * ViewMatrix(); }

    Vector3 WorldToViewport(Vector3 point) const;
    Vector3 WorldToScreen(Vector3 point) const { return ViewportToScreen(WorldToViewport(point)); }
    Vector3 ViewportToWorld(Vector3 point) const;
    Vector3 ScreenToWorld(Vector3 point) const { return ViewportToWorld(ScreenToViewport(point)); }
    Vector3 ViewportToScreen(Vector3 point) const;
    Vector3 ScreenToViewport(Vector3 point) const;
    /// These start on the near plane.
    Ray ViewportRay(Vector2 point) const;
    Ray ScreenRay(Vector2 point) const;

    Frustum GetFrustum() const { return Frustum(ViewProjection()); }
    bool Sees(const Bounds& box) const { return GetFrustum().Overlaps(box); }

private:
    void OnEnable() override;
    void OnDisable() override;

    /// Half the width and height that it sees at a distance.
    Vector2 HalfExtentAt(float distance) const;
    Vector2Int TargetSize() const;
    void SetTargetSize(Vector2Int size);

    float _depth = 0;
    LayerMask _layers = LayerMask::All();
    eClear _clear = eClear::SKY;
    Color _background = Colors::CLEAR;
    float _fieldOfView = 60;
    bool _isOrthographic = false;
    float _orthographicSize = 5;
    float _nearClip = 0.3f;
    float _farClip = 1000;
    Ref<RenderTexture> _target;
    std::unique_ptr<RenderTexture> _ownTarget;
};

} // namespace engine
