#pragma once

#include "engine/canvas/RectTransform.h"

#include <optional>

/// For the parts of sliders and scroll bars, whose track is their parent.
namespace engine::TrackPart {

/// Anchors a part between two shares of its track.
void Span(RectTransform& part, eAxis axis, float from, float to);
/// How far along the part's track a pixel lies; below 0 or above 1 beyond its ends.
std::optional<float> ShareAt(const RectTransform& part, eAxis axis, Vector2 pixel);

} // namespace engine::TrackPart
