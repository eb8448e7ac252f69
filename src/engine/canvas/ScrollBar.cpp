/*
 * Lays the handle along its track and turns pointer positions into values. A drag only raises
 * `OnMoved`; the handle moves when `Show` is called.
 */
#include "engine/canvas/ScrollBar.h"

#include "engine/canvas/layout/TrackPart.h"
#include "engine/reflect/Describe.h"

namespace engine {
namespace {

constexpr float SHORTEST_HANDLE = 0.08f;

} // namespace

ENGINE_DESCRIBE(ScrollBar, type) {
    type.Field("handle", &ScrollBar::_handle);
}

void ScrollBar::Show(eAxis axis, float value, float visibleShare) {
    _axis = axis;
    _value = Math::Clamp01(value);
    _length = Math::Clamp(visibleShare, SHORTEST_HANDLE, 1);
    if (_handle) {
        // The start has 1 - `_length` of room: value 0.5 and length 0.2 span 0.4 to 0.6.
        const float start = _value * (1 - _length);
        TrackPart::Span(*_handle, _axis, start, start + _length);
    }
}

void ScrollBar::OnPointerDown(const PointerEvent& event) {
    if (!_handle) {
        return;
    }
    _grip = TrackPart::ShareAt(*_handle, _axis, event.position).value_or(0) - _value * (1 - _length);
    // A press beside the handle grips its middle and jumps there.
    if (_grip < 0 || _grip > _length) {
        _grip = _length / 2;
        OnDrag(event);
    }
}

void ScrollBar::OnDrag(const PointerEvent& event) {
    // A full-length handle has no room, and the division below would be by zero.
    if (!_handle || !IsUsable() || _length >= 1) {
        return;
    }
    if (const std::optional<float> share = TrackPart::ShareAt(*_handle, _axis, event.position)) {
        OnMoved.Raise(Math::Clamp01((*share - _grip) / (1 - _length)));
    }
}

} // namespace engine
