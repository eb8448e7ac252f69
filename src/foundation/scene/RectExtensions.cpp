#include "foundation/scene/RectExtensions.h"

#include "engine/canvas/RectTransform.h"
#include "engine/canvas/ScreenSpace.h"

namespace Extensions {

Rect Translate(const Rect& rect, float x, float y) {
    return {rect.x + x, rect.y + y, rect.width, rect.height};
}

Rect Translate(const Rect& rect, Vector2 offset) {
    return Translate(rect, offset.x, offset.y);
}

Rect Combine(const Rect& a, const Rect& b) {
    return Rect::FromMinMax(glm::min(a.Min(), b.Min()), glm::max(a.Max(), b.Max()));
}

Rect GetScreenSpaceRect(const RectTransform& rectTransform, bool /*isZeroBottom*/) {
    return ScreenSpace::ScreenRect(rectTransform);
}

} // namespace Extensions
