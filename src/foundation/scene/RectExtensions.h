#pragma once

#include "engine/Engine.h"

namespace engine {
class RectTransform;
}

/// Operations on rectangles.
namespace Extensions {

Rect Translate(const Rect& rect, float x, float y);
Rect Translate(const Rect& rect, Vector2 offset);
/// The smallest rectangle that holds both.
Rect Combine(const Rect& a, const Rect& b);
/// In pixels from the bottom left, whatever `isZeroBottom` says.
Rect GetScreenSpaceRect(const RectTransform& rectTransform, bool isZeroBottom = true);

} // namespace Extensions
