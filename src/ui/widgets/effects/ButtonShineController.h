#pragma once

#include "engine/Engine.h"

/// Sweeps its rectangle from left to right, over and over. All shines with the same settings move in step.
class ButtonShineController : public Component {
    ENGINE_TYPE(ButtonShineController, Component)

public:
    void Reset() { _shinePos = _shineStartPos; }

private:
    void OnFrame() override;

    float _shineMinPos = -1000;
    float _shineMaxPos = 1000;
    float _shineSpeed = 800;
    float _shineStartPos = 0;

    float _shinePos = 0;
};
