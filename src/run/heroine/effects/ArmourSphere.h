#pragma once

#include "engine/Engine.h"

/// A throbbing, turning bubble that can show how much of an armour is left.
class ArmourSphere : public Component {
    ENGINE_TYPE(ArmourSphere, Component)

public:
    /// 0 hides it.
    void SetEffectTime(float normalisedAmount);

private:
    void OnCreate() override;

    Vector3 _baseScale{1};
};
