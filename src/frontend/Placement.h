#pragma once

#include "engine/Engine.h"
#include "engine/canvas/RectTransform.h"

/// A size and a position that a rectangle takes on narrow screens. Either may stay as it is.
struct Placement {
    Ref<Component> element;
    std::optional<Vector2> size;
    std::optional<Vector2> position;
};

inline void ApplyPlacements(std::initializer_list<Placement> placements) {
    for (const Placement& placement : placements) {
        RectTransform& rect = RectTransform::Of(*placement.element);
        rect.SetSizeDelta(placement.size.value_or(rect.SizeDelta()));
        rect.SetAnchoredPosition(placement.position.value_or(rect.AnchoredPosition()));
    }
}
