/*
 * Lets functions set from outside stand in for the real touches, and falls back to the engine's
 * input without them. The module makes this the touch source of the pointer dispatch.
 */
#include "ui/widgets/input/OverridableInput.h"

namespace BraskoEngine {

ENGINE_DESCRIBE(OverridableInput, type) {}

ENGINE_DESCRIBE(OverridableInputModule, type) {}

int OverridableInput::touchCount() const {
    // The count and the touches are overridden separately, so set both to keep the indices in
    // range.
    return _pGetTouchCountOverride ? _pGetTouchCountOverride() : Input::TouchCount();
}

Touch OverridableInput::GetTouch(int index) const {
    // A copy, since an override may remove itself.
    const auto getTouch = _pGetTouchOverride;
    return getTouch ? getTouch(index) : Input::Touches().at(index);
}

void OverridableInput::OnCreate() {
    // The first one created keeps the slot while it is taken.
    if (!_instance) {
        _instance = this;
    }
}

void OverridableInputModule::OnCreate() {
    PointerDispatch::touchSource = Owner().AddComponent<OverridableInput>();
}

} // namespace BraskoEngine
