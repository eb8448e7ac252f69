/*
 * Keeps a raw value, reads it clamped to the range and mirrors it in the anchors of the fill and
 * the handle. Pointer input goes through `SetValue`, which reports changes; `ShowValue` moves the
 * parts silently.
 */
#include "engine/canvas/Slider.h"

#include "engine/canvas/layout/TrackPart.h"
#include "engine/reflect/Describe.h"

namespace engine {

ENGINE_DESCRIBE(Slider, type) {
    type.Field("min", &Slider::_min)
        .Field("max", &Slider::_max)
        .Property("value", &Slider::Value, &Slider::ShowValue)
        .Field("axis", &Slider::_axis)
        .Field("fill", &Slider::_fill)
        .Field("handle", &Slider::_handle)
        .Field("onChange", &Slider::_onChange);
}

void Slider::SetValue(float value) {
    const float before = Value();
    ShowValue(Math::Clamp(value, _min, _max));
    // Compares clamped values, so dragging on beyond an end reports nothing more.
    if (Value() != before) {
        _onChange.Invoke(Box(Value()));
        OnChange.Raise(Value());
    }
}

void Slider::SetMinValue(float min) {
    _min = min;
    MoveParts();
}

void Slider::SetMaxValue(float max) {
    _max = max;
    MoveParts();
}

void Slider::OnPointerDown(const PointerEvent& event) {
    OnDrag(event);
}

void Slider::OnDrag(const PointerEvent& event) {
    const RectTransform* part = _handle ? _handle : _fill;
    if (part == nullptr || !IsUsable()) {
        return;
    }
    if (const std::optional<float> share = TrackPart::ShareAt(*part, _axis, event.position)) {
        SetNormalisedValue(*share);
    }
}

void Slider::OnEnable() {
    // The range's fields can be written without moving the parts, so they are brought up to date
    // here.
    MoveParts();
}

void Slider::ShowValue(float value) {
    // Stored unclamped, so the order of writes does not matter: 50 set while the maximum is 1
    // reads as 50 once that is 100.
    _value = value;
    MoveParts();
}

void Slider::MoveParts() {
    const float share = NormalisedValue();
    if (_fill) {
        TrackPart::Span(*_fill, _axis, 0, share);
    }
    if (_handle) {
        TrackPart::Span(*_handle, _axis, share, share);
    }
}

} // namespace engine
