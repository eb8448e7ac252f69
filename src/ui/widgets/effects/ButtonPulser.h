#pragma once

#include "engine/Engine.h"

namespace engine {
class Button;
} // namespace engine

/// Makes its object breathe while a button can be pressed.
class ButtonPulser : public Component {
    ENGINE_TYPE(ButtonPulser, Component)

public:
    /// Lets a pulse of limited length start again.
    void ResetPulseCounter() { _counter = 0; }

private:
    void OnFirstFrame() override { ResetPulseCounter(); }
    void OnFrame() override;
    bool ShouldPulse() const;

    float _scaleAmount = 0;
    /// Radians a second.
    float _pulseSpeed = 0;
    Ref<Button> _button;
    /// Seconds; 0 for no end.
    float _pulseForTime = 0;

    float _scalePulse = 0;
    float _counter = 0;
};
