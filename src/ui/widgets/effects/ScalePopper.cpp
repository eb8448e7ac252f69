/*
 * Plays a pop as two eased phases on one clock: up to the pop scale, then back to 1. TriggerPop
 * only sets the clock and the flag; OnFrame does the work, and raises the end event once the final
 * scale has been applied.
 */
#include "ui/widgets/effects/ScalePopper.h"

ENGINE_DESCRIBE(ScalePopper, type) {
    type.Field("_popScale", &ScalePopper::_popScale)
        .Field("_popTime", &ScalePopper::_popTime)
        .Field("_unpopTime", &ScalePopper::_unpopTime)
        .Field("_popEasing", &ScalePopper::_popEasing)
        .Field("_unpopEasing", &ScalePopper::_unpopEasing);
}

void ScalePopper::Pop(SceneObject& object, float popScale, float popTime, float unpopTime, Easing::EaseType popEasing,
                      Easing::EaseType unpopEasing, Callback<> onEnd) {
    const Ref<ScalePopper> popper = object.AddComponent<ScalePopper>();
    popper->_popScale = popScale;
    popper->_popTime = popTime;
    popper->_unpopTime = unpopTime;
    popper->_popEasing = popEasing;
    popper->_unpopEasing = unpopEasing;
    // Destroys only the popper added here, and before the caller's callback runs.
    popper->TriggerPop([popper, onEnd] {
        Destroy(popper);
        onEnd();
    });
}

void ScalePopper::TriggerPop(Callback<> onEnd) {
    _popClock = 0;
    _isPopping = true;
    // Starting over keeps the callbacks of the interrupted pop, and all of them are raised at the
    // one end.
    _onNextPopEnd.Subscribe(std::move(onEnd));
}

void ScalePopper::OnCreate() {
    // OnFrame writes a multiple of this every frame, so a scale set later by other code does not
    // last.
    _baseScale = GetTransform().LocalScale();
}

void ScalePopper::OnFrame() {
    const bool wasPopping = _isPopping;
    if (_isPopping) {
        AdvancePop();
    }
    // Curves that overshoot are held between 1 and the pop scale.
    _currentScale = _isPopping ? Math::Clamp(_currentScale, 1, _popScale) : 1;
    GetTransform().SetLocalScale(_baseScale * _currentScale);
    if (wasPopping && !_isPopping) {
        // The event is emptied first, so a callback that triggers another pop subscribes to the
        // next end.
        std::exchange(_onNextPopEnd, {}).Raise();
    }
}

void ScalePopper::AdvancePop() {
    _popClock += Time::Delta();
    const float shrinkClock = _popClock - _popTime;
    if (shrinkClock < 0) {
        _currentScale = Easing::Ease(_popEasing, _popClock, _popTime, 1, _popScale);
    } else if (shrinkClock < _unpopTime) {
        _currentScale = Easing::Ease(_unpopEasing, shrinkClock, _unpopTime, _popScale, 1);
        _isPopping = _currentScale > 1;
    } else {
        // Beyond their end, some curves swing back and others have no value.
        _isPopping = false;
    }
}
