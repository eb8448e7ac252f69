#pragma once

#include "engine/canvas/Control.h"
#include "engine/core/Event.h"

namespace engine {

/// Shows which part of a `ScrollView`'s content is in view, by a handle that can be dragged within its parent.
class ScrollBar : public Control, public IDragHandler {
    ENGINE_TYPE(ScrollBar, Control)

public:
    /// 0 at the left or the bottom.
    float Value() const { return _value; }
    /// `visibleShare` is the handle's length.
    void Show(eAxis axis, float value, float visibleShare);

    void OnPointerDown(const PointerEvent& event) override;
    void OnDrag(const PointerEvent& event) override;

    /// The value that the player has moved the handle to.
    Event<float> OnMoved;

private:
    Ref<RectTransform> _handle;
    eAxis _axis = eAxis::VERTICAL;
    float _value = 0;
    float _length = 1;
    /// How far along the track the pointer is from the handle's start.
    float _grip = 0;
};

} // namespace engine
