/*
 * Finds what a pixel reaches by testing the graphics that catch the pointer from front to back;
 * the object and the press target follow from the graphic found. `ReachablePoint` goes the other
 * way: it projects points of an object's graphics to the screen and keeps the first whose hit
 * belongs to that object. Each query gathers the graphics anew.
 */
#include "engine/canvas/pointer/HitTest.h"

#include "engine/canvas/CanvasItems.h"
#include "engine/canvas/Graphic.h"
#include "engine/canvas/ScreenSpace.h"
#include "engine/canvas/pointer/HandlerSearch.h"

namespace engine {
namespace {

/// The shares of a graphic's sides at which a press is tried, from the middle outwards.
constexpr float PROBES[] = {0.5f, 0.3f, 0.7f, 0.1f, 0.9f};

std::vector<CanvasItem> CatchersFromTheFront() {
    std::vector<CanvasItem> items = CanvasItems::All();
    std::erase_if(items, [](const CanvasItem& item) {
        return !item.state.hasRaycaster || !item.state.catchesPointer || !item.graphic->CatchesPointer();
    });
    // `FirstAt` stops at its first match, so the frontmost has to come first.
    std::ranges::reverse(items);
    return items;
}

Graphic* FirstAt(const std::vector<CanvasItem>& catchers, Vector2 pixel) {
    for (const auto& [graphic, state] : catchers) {
        // The pixel is brought into the graphic's own space, where a turned or scaled graphic is
        // still a plain rectangle. The clip is compared in screen pixels instead.
        const std::optional<Vector2> point = ScreenSpace::Unproject(state.ToScreen(graphic->GetTransform()), pixel);
        if (point && state.clip.Contains(pixel) && graphic->HitArea().Contains(*point)) {
            return graphic;
        }
    }
    return nullptr;
}

/// Whether a press on the graphic is one on the object, rather than on another control within it.
bool Reaches(const Graphic* hit, const SceneObject& object) {
    if (hit == nullptr || !hit->Owner().IsWithin(object)) {
        return false;
    }
    const Ref<SceneObject> target = FindHandling<IPressHandler>(&hit->Owner());
    const bool isControl = std::ranges::any_of(
        object.Components(), [](const auto& component) { return Handles<IPressHandler>(*component); });
    // When the object takes presses itself, a hit on a button inside it does not count, as that
    // button would get the press. When it does not, a hit on anything within it will do.
    return !isControl || target.Get() == &object;
}

} // namespace

Ref<Graphic> HitTest::GraphicAt(Vector2 pixel) {
    return FirstAt(CatchersFromTheFront(), pixel);
}

Ref<SceneObject> HitTest::ObjectAt(Vector2 pixel) {
    const Ref<Graphic> graphic = GraphicAt(pixel);
    return graphic ? &graphic->Owner() : nullptr;
}

Ref<SceneObject> HitTest::PressTargetAt(Vector2 pixel) {
    return FindHandling<IPressHandler>(ObjectAt(pixel));
}

std::optional<Vector2> HitTest::ReachablePoint(const SceneObject& object) {
    const std::vector<CanvasItem> catchers = CatchersFromTheFront();
    // The catchers run from front to back, so this tries the object's rearmost graphic first.
    for (auto item = catchers.rbegin(); item != catchers.rend(); ++item) {
        if (!item->graphic->Owner().IsWithin(object)) {
            continue;
        }
        const Rect area = item->graphic->HitArea();
        const Matrix4 toScreen = item->state.ToScreen(item->graphic->GetTransform());
        for (const float y : PROBES) {
            for (const float x : PROBES) {
                const Vector2 pixel = ScreenSpace::Project(toScreen, area.Min() + area.Size() * Vector2(x, y));
                // Tested against all catchers, not just the object's own, so that a point covered
                // by something else or clipped away is passed over.
                if (Reaches(FirstAt(catchers, pixel), object)) {
                    return pixel;
                }
            }
        }
    }
    return std::nullopt;
}

} // namespace engine
