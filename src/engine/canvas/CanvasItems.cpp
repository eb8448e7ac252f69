/*
 * Lists the enabled graphics of the running root canvases, each with the state that the elements
 * at and above it have built up. A walk down the hierarchy gives every object a copy of its
 * parent's state, lets the object's elements change it, and records its graphics with the result.
 * OfCamera sorts the list of one camera, and All joins these lists.
 */
#include "engine/canvas/CanvasItems.h"

#include "engine/canvas/Canvas.h"
#include "engine/canvas/Graphic.h"
#include "engine/render/Camera.h"

namespace engine {
namespace {

/// False when a disabled canvas hides the object.
bool ApplyElements(const SceneObject& object, CanvasState& state) {
    for (const auto& component : object.Components()) {
        const auto* element = dynamic_cast<const CanvasElement*>(component.get());
        if (element != nullptr && element->IsEnabled()) {
            // Elements act in component order, so a later one finds what an earlier one has
            // changed.
            element->Affect(state);
        } else if (dynamic_cast<const Canvas*>(element) != nullptr) {
            return false;
        }
    }
    return true;
}

// The state is taken by value, so that a change reaches the children but not the siblings.
void Collect(const SceneObject& object, CanvasState state, std::vector<CanvasItem>& items) {
    if (RectTransform::Find(object) != nullptr) {
        // This comes before the graphics are recorded, so that they also get the effect of
        // elements that follow them in the component list.
        if (!ApplyElements(object, state)) {
            return;
        }
        for (const auto& component : object.Components()) {
            auto* graphic = dynamic_cast<Graphic*>(component.get());
            if (graphic != nullptr && graphic->IsEnabled()) {
                items.push_back({graphic, state});
            }
        }
    }
    for (int i = 0; i < object.ChildCount(); ++i) {
        if (object.Child(i).IsActiveSelf()) {
            Collect(object.Child(i), state, items);
        }
    }
}

} // namespace

Matrix4 CanvasState::ToScreen(const Transform& transform) const {
    return worldToScreen * transform.LocalToWorld();
}

std::vector<CanvasItem> CanvasItems::OfCamera(const Camera* camera) {
    std::vector<CanvasItem> items;
    for (const Canvas* canvas : Canvas::Running()) {
        // A world canvas that has no camera also yields null here, and would otherwise pass for an
        // overlay.
        const bool lacksCamera = camera == nullptr && canvas->Mode() == eCanvasMode::WORLD;
        // Nested canvases are reached by the walk from their root; starting from them too would
        // list their graphics twice.
        if (canvas->IsRoot() && canvas->GetCamera().Get() == camera && !lacksCamera) {
            Collect(canvas->Owner(), {}, items);
        }
    }
    // The sort must be stable, as items with equal layer and order keep their place in the
    // hierarchy. Layer 0 with order 5 comes before layer 1 with order 0.
    std::ranges::stable_sort(
        items, {}, [](const CanvasItem& item) { return std::pair(item.state.sortingLayer, item.state.sortingOrder); });
    return items;
}

std::vector<CanvasItem> CanvasItems::All() {
    std::vector<Ref<Camera>> cameras = Camera::Running();
    cameras.emplace_back(nullptr);
    std::vector<CanvasItem> items;
    for (const Camera* camera : cameras) {
        std::ranges::copy(OfCamera(camera), std::back_inserter(items));
    }
    return items;
}

} // namespace engine
