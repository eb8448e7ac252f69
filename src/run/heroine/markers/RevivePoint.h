#pragma once

#include "engine/Engine.h"

/// Marks where the heroine may be placed: at the start of a run, after a revive, or to retry a part of the tutorial.
class RevivePoint : public Component {
    ENGINE_TYPE(RevivePoint, Component)

public:
    /// In the middle of the nearest lane.
    Vector3 _pPosition() const;
};
