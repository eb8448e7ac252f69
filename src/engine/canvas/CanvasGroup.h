#pragma once

#include "engine/canvas/CanvasElement.h"

namespace engine {

/// Fades everything at and below its object, and can lock its controls or let presses through it.
class CanvasGroup : public CanvasElement {
    ENGINE_TYPE(CanvasGroup, CanvasElement)

public:
    /// Whether every enabled group at and above the object is interactable.
    static bool AllowsInteraction(const SceneObject& object);

    float Alpha() const { return _alpha; }
    void SetAlpha(float alpha) { _alpha = Math::Clamp01(alpha); }
    bool IsInteractable() const { return _isInteractable; }
    void SetInteractable(bool isInteractable) { _isInteractable = isInteractable; }
    bool CatchesPointer() const { return _catchesPointer; }
    void SetCatchesPointer(bool catches) { _catchesPointer = catches; }

    void Affect(CanvasState& state) const override;

private:
    float _alpha = 1;
    bool _isInteractable = true;
    bool _catchesPointer = true;
};

} // namespace engine
