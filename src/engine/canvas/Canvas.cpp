/*
 * Fits a root canvas to the screen or to its camera's view, and tells the graphics below how to
 * project, scale and sort. Mode, camera and scaling are asked of the root, found by climbing the
 * tree. Their setters call `FitToScreen`, which rewrites the rectangle, and `Affect` passes the
 * outcome on through `CanvasState`. Enabled canvases are kept in one shared list, which `OnEnable`
 * and `OnDisable` maintain.
 */
#include "engine/canvas/Canvas.h"

#include "engine/canvas/CanvasItems.h"
#include "engine/canvas/ScreenSpace.h"
#include "engine/core/Lasting.h"
#include "engine/core/Log.h"
#include "engine/reflect/Describe.h"
#include "engine/render/Camera.h"
#include "engine/render/Display.h"

namespace engine {
namespace {

// `_sortingLayer` is an index into this, so the order of the names is the drawing order.
constexpr std::array<std::string_view, 3> SORTING_LAYERS{"Default", "NoDarken", "FTUE"};

struct RunningCanvases {
    std::vector<Canvas*> all;
};

Vector2 ScreenSize() {
    return Display::Size();
}

} // namespace

ENGINE_DESCRIBE(Canvas, type) {
    type.Field("mode", &Canvas::_mode)
        .Field("scaling", &Canvas::_scaling)
        .Field("camera", &Canvas::_camera)
        .Field("planeDistance", &Canvas::_planeDistance)
        .Field("overrideSorting", &Canvas::_overridesSorting)
        .Property("sortingLayer", &Canvas::SortingLayer, &Canvas::SetSortingLayer)
        .Field("sortingOrder", &Canvas::_sortingOrder);
}

ENGINE_DESCRIBE(Raycaster, type) {}

const std::vector<Canvas*>& Canvas::Running() {
    return Lasting<RunningCanvases>().all;
}

// The search starts at the parent, because from its own object a canvas would find itself and
// recurse without end.
const Canvas& Canvas::Root() const {
    const SceneObject* parent = Owner().Parent();
    const Canvas* outer = parent != nullptr ? Of(*parent).Get() : nullptr;
    return outer != nullptr ? outer->Root() : *this;
}

eCanvasMode Canvas::Mode() const {
    const Canvas& root = Root();
    return root._mode == eCanvasMode::CAMERA && !root._camera ? eCanvasMode::OVERLAY : root._mode;
}

void Canvas::SetMode(eCanvasMode mode) {
    _mode = mode;
    FitToScreen();
}

// A WORLD canvas falls back on the main camera; a CAMERA one without a camera gives null, in line
// with `Mode`.
Ref<Camera> Canvas::GetCamera() const {
    const Canvas& root = Root();
    if (root._mode == eCanvasMode::WORLD && !root._camera) {
        return Camera::Main();
    }
    return root._mode != eCanvasMode::OVERLAY ? root._camera : Ref<Camera>();
}

void Canvas::SetCamera(Ref<Camera> camera) {
    _camera = camera;
    FitToScreen();
}

void Canvas::SetScaling(eCanvasScaling scaling) {
    _scaling = scaling;
    FitToScreen();
}

// The smaller ratio lets the reference area fit both ways: a screen of 2560 by 1080 gives 1 and
// 0.75, hence 0.75.
float Canvas::ScaleFactor() const {
    const Vector2 ratio = ScreenSize() / REFERENCE_SIZE;
    return Root()._scaling == eCanvasScaling::REFERENCE_SIZE ? std::min(ratio.x, ratio.y) : 1;
}

Matrix4 Canvas::WorldToScreen() const {
    if (Mode() == eCanvasMode::WORLD) {
        const Ref<Camera> camera = GetCamera();
        return camera ? ScreenSpace::CameraMatrix(*camera) : Matrix4(1);
    }
    // Serves OVERLAY and CAMERA alike, without asking the camera: the root's local origin lands in
    // the middle of the screen, at (960, 540) for 1920 by 1080. This relies on the centred pivot
    // that `FitToScreen` sets.
    return Math::Compose({ScreenSize() / 2.0f, 0}, {}, Vector3(ScaleFactor())) * Root().GetTransform().WorldToLocal();
}

std::string Canvas::SortingLayer() const {
    return std::string(SORTING_LAYERS[_sortingLayer]);
}

void Canvas::SetSortingLayer(const std::string& name) {
    const auto layer = std::ranges::find(SORTING_LAYERS, name);
    if (layer == SORTING_LAYERS.end()) {
        Log::Error("[Canvas] {}: there is no sorting layer \"{}\"", Owner().Path(), name);
        return;
    }
    _sortingLayer = static_cast<int>(layer - SORTING_LAYERS.begin());
}

// Leaves nested and WORLD canvases alone, whose rectangles are their own.
void Canvas::FitToScreen() {
    RectTransform* rect = RectTransform::Find(Owner());
    if (rect == nullptr || _mode == eCanvasMode::WORLD || !IsRoot()) {
        return;
    }
    const float scale = ScaleFactor();
    rect->SetAnchors(Vector2(0), Vector2(0));
    rect->SetPivot(Vector2(0.5f));
    // Size and scale cancel out: 1920 pixels at 0.75 make a rectangle 2560 units wide, which the
    // scale brings back to 1920.
    rect->SetSizeDelta(ScreenSize() / scale);
    if (_mode == eCanvasMode::CAMERA && _camera) {
        PlaceBeforeCamera(*_camera);
    } else {
        rect->SetPosition({ScreenSize() / 2.0f, 0});
        rect->SetLocalScale(Vector3(scale));
    }
}

// Scales the rectangle until its height fills the view at `_planeDistance`. With a field of view
// of 60 degrees and a distance of 100, the view is about 115.5 high, so a height of 1440 needs a
// scale of about 0.08. The size must already be set, since the height is read from it.
void Canvas::PlaceBeforeCamera(const Camera& camera) {
    const Transform& eye = camera.GetTransform();
    const float halfHeight = camera.IsOrthographic()
                                 ? camera.OrthographicSize()
                                 : _planeDistance * std::tan(camera.FieldOfView() / 2 * Math::DEG_TO_RAD);
    RectTransform& rect = GetRect();
    rect.SetPosition(eye.Position() + eye.Forward() * _planeDistance);
    rect.SetRotation(eye.Rotation());
    rect.SetLocalScale(Vector3(2 * halfHeight / rect.Height()));
}

void Canvas::Affect(CanvasState& state) const {
    const bool isRoot = IsRoot();
    if (isRoot) {
        state.worldToScreen = WorldToScreen();
        state.scaleFactor = ScaleFactor();
    }
    // A nested canvas with its own sorting also drops the clip it inherited and may draw over the
    // whole screen; other nested ones keep what came from above.
    if (isRoot || _overridesSorting) {
        state.sortingLayer = _sortingLayer;
        state.sortingOrder = _sortingOrder;
        state.clip = Rect::FromMinMax(Vector2(0), ScreenSize());
    }
    const Ref<Raycaster> raycaster = GetComponent<Raycaster>();
    // Overwritten at each canvas, not combined, so a raycaster on the root does not serve a nested
    // canvas.
    state.hasRaycaster = raycaster && raycaster->IsEnabled();
}

void Canvas::OnCreate() {
    FitToScreen();
}

void Canvas::OnEnable() {
    std::vector<Canvas*>& running = Lasting<RunningCanvases>().all;
    // Inserting by instance id keeps the list sorted whatever the order of enabling: 5 goes
    // between 3 and 7.
    running.insert(std::ranges::upper_bound(running, InstanceId(), {}, &Canvas::InstanceId), this);
    FitToScreen();
}

// The list holds plain pointers, so a canvas must leave it before it is destroyed.
void Canvas::OnDisable() {
    std::erase(Lasting<RunningCanvases>().all, this);
}

} // namespace engine
