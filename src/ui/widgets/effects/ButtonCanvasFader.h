#pragma once

#include "engine/Engine.h"

namespace engine {
class Button;
class CanvasGroup;
} // namespace engine

/// Fades the button beside it, with all below it, to the alpha of its disabled colour while it is not interactable.
class ButtonCanvasFader : public Component {
    ENGINE_TYPE(ButtonCanvasFader, Component)

private:
    void OnFirstFrame() override;
    void OnFrame() override;
    float TargetAlpha() const;

    Ref<Button> _btnParent;
    Ref<CanvasGroup> _canvasGroup;
    float _alpha = 1;
};
