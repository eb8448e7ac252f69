#pragma once

#include "engine/canvas/Control.h"
#include "engine/core/Event.h"
#include "engine/scene/Binding.h"

namespace engine {

/// A value in a range, shown by a fill and a handle, whose anchors it moves within their parents. As a progress bar,
/// make it not interactable.
class Slider : public Control, public IDragHandler {
    ENGINE_TYPE(Slider, Control)

public:
    float Value() const { return Math::Clamp(_value, _min, _max); }
    /// Reports a change through the binding and `OnChange`.
    void SetValue(float value);
    float NormalisedValue() const { return Math::InverseLerp(_min, _max, _value); }
    void SetNormalisedValue(float share) { SetValue(Math::Lerp(_min, _max, share)); }
    float MinValue() const { return _min; }
    void SetMinValue(float min);
    float MaxValue() const { return _max; }
    void SetMaxValue(float max);

    bool TakesPresses() const override { return IsInteractable(); }
    bool TakesDrags() const override { return IsInteractable(); }
    void OnPointerDown(const PointerEvent& event) override;
    void OnDrag(const PointerEvent& event) override;

    Event<float> OnChange;

protected:
    void OnEnable() override;

private:
    void ShowValue(float value);
    void MoveParts();

    float _min = 0;
    float _max = 1;
    float _value = 0;
    eAxis _axis = eAxis::HORIZONTAL;
    Ref<RectTransform> _fill;
    Ref<RectTransform> _handle;
    Binding _onChange;
};

} // namespace engine
