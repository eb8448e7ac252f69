/*
 * Holds the one size that the aspect, safe area and orientation are worked out from; its minimum
 * of 1 keeps the aspect from dividing by zero.
 */
#include "engine/render/Display.h"

namespace engine {

void Display::SetSize(Vector2Int size) {
    _size = glm::max(size, Vector2Int(1));
}

float Display::Aspect() {
    return static_cast<float>(_size.x) / static_cast<float>(_size.y);
}

Rect Display::SafeArea() {
    return Rect::FromMinMax({0, 0}, _size);
}

eOrientation Display::Orientation() {
    // A square counts as landscape.
    return _size.x >= _size.y ? eOrientation::LANDSCAPE : eOrientation::PORTRAIT;
}

} // namespace engine
