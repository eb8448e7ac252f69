#pragma once

#include "engine/Engine.h"

/// A gun's laser sight: a beam as long as the way to the first thing that a bullet would hit.
class Laser : public Component {
    ENGINE_TYPE(Laser, Component)

    void OnLateFrame() override;

    Ref<Transform> _stretchBeam;
    Ref<Transform> _endGlow;
};
