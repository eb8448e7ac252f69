/*
 * Converts between shares of a track and places on it: two shares become a part's anchors along
 * one axis, and a screen pixel becomes a share.
 */
#include "engine/canvas/layout/TrackPart.h"

#include "engine/canvas/ScreenSpace.h"

namespace engine::TrackPart {

void Span(RectTransform& part, eAxis axis, float from, float to) {
    Vector2 min = part.AnchorMin();
    Vector2 max = part.AnchorMax();
    min[static_cast<int>(axis)] = from;
    max[static_cast<int>(axis)] = to;
    part.SetAnchors(min, max);
}

std::optional<float> ShareAt(const RectTransform& part, eAxis axis, Vector2 pixel) {
    const int i = static_cast<int>(axis);
    const RectTransform* track = part.ParentRect();
    // Without a length there is no share to tell, and the division below would be by 0.
    if (track == nullptr || track->Size()[i] <= 0) {
        return std::nullopt;
    }
    const std::optional<Vector2> point = ScreenSpace::ScreenToLocal(*track, pixel);
    return point ? std::optional((*point - track->LocalRect().Min())[i] / track->Size()[i]) : std::nullopt;
}

} // namespace engine::TrackPart
