/*
 * Offers a control's own switch to content, and joins it with the component's state and the canvas
 * groups' consent.
 */
#include "engine/canvas/Control.h"

#include "engine/canvas/CanvasGroup.h"
#include "engine/reflect/Describe.h"

namespace engine {

ENGINE_DESCRIBE(Control, type) {
    type.Field("interactable", &Control::_isInteractable);
}

bool Control::IsUsable() const {
    return IsActiveAndEnabled() && _isInteractable && CanvasGroup::AllowsInteraction(Owner());
}

} // namespace engine
