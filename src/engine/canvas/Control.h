#pragma once

#include "engine/canvas/CanvasElement.h"
#include "engine/canvas/pointer/PointerHandlers.h"

namespace engine {

/// The base of buttons, sliders and scroll bars: it takes presses, and can be locked.
class Control : public CanvasElement, public IPressHandler {
    ENGINE_TYPE(Control, CanvasElement)

public:
    /// Its own switch.
    bool IsInteractable() const { return _isInteractable; }
    void SetInteractable(bool isInteractable) { _isInteractable = isInteractable; }
    /// Whether it is active, enabled and interactable, and no `CanvasGroup` locks it.
    bool IsUsable() const;

private:
    bool _isInteractable = true;
};

} // namespace engine
